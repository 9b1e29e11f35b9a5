// The options of a command as a table: each option's name, the name of its value in the help
// (none for a flag) and its help, registered on the parser in the table's order, which is the
// order the help lists them in. What was typed for each is kept by its name.
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace meridane::cli {

struct OptionEntry {
  std::string_view name;        // "--place"
  std::string_view value_name;  // "PLACE"; empty for a flag, which takes no value
  std::string help;             // one paragraph, wrapped to the help's width when registered
};

// The options of several groups, one after the other ("the place", "the clock", "the air").
[[nodiscard]] std::vector<OptionEntry> joined(
    std::initializer_list<std::span<const OptionEntry>> groups);

// The texts of the options as typed, by name. Only one command is read, so commands that share an
// option's name share its text.
class OptionTexts {
 public:
  // The text given for a registered option; empty when it was not given, and for a flag.
  [[nodiscard]] const std::string& operator[](std::string_view name) const;
  // Whether a registered flag is set: given, and not given the value false ("--geometric=false").
  [[nodiscard]] bool flag(std::string_view name) const;

  // Registers each option on the command, its help wrapped to the width the help gives it.
  void add(CLI::App& command, std::span<const OptionEntry> options);

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, bool, std::less<>> flags_;
};

// The help's text broken into lines of at most `width` characters, at blanks.
[[nodiscard]] std::string wrapped(std::string_view text, std::size_t width);

// Whether the option was given on the command line (the count of its uses is not 0).
[[nodiscard]] bool given(const CLI::App& command, std::string_view option);

// Throws Refusal ("--place: missing") for the first of the options not given.
void require(const CLI::App& command, std::initializer_list<const char*> options);

}  // namespace meridane::cli
