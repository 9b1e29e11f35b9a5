// The built-in data as one ordered stream of items: data lines of comma-separated items, quoted
// or not, read strictly in order as numbers or as text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/real.h"

namespace meridane {

class DataStream {
 public:
  explicit DataStream(std::vector<std::string> lines);

  // The next read takes the first item of the first line.
  void rewind();
  // The next item as a number. "Out of DATA" past the last item, "Syntax error" when the item
  // is not followed by a comma or the end of its line, "Overflow" beyond the largest Real: each
  // a RunTimeError.
  Real read_number();
  // The next item as text, with the same failures as read_number.
  std::string read_text();

 private:
  std::vector<std::string> lines_;
  bool position_set_ = false;
  std::size_t line_ = 0;
  std::size_t column_ = 0;
};

}  // namespace meridane
