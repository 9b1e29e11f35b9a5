// A refused command line: one line for standard error that names the argument and what is wrong
// with it ("--place: latitude 95 is beyond 90"). The program then ends with status 2 and writes
// nothing on standard output.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace meridane::cli {

class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& line) : std::runtime_error(line) {}
  Refusal(std::string_view argument, std::string_view what_is_wrong)
      : std::runtime_error(std::string(argument) + ": " + std::string(what_is_wrong)) {}
};

}  // namespace meridane::cli
