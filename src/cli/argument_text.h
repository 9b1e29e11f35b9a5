// The bytes of the arguments as the command line shows them back: every argument is checked once,
// before it is read, for bytes that a terminal, a CSV file or an SVG picture cannot show (control
// characters, text that is not UTF-8), and any argument echoed in a message is quoted, made
// printable and cut to a length that fits a line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace meridane::cli {

// The longest part of an argument that a message echoes, in characters; a longer one is cut and
// ends in "...".
inline constexpr std::size_t kLongestEcho = 40;

// What is wrong with an argument's bytes, if anything.
enum class ByteFault { control_character, not_utf8 };

// Given an argument's bytes. Returns the first fault and where it lies (a byte offset), or
// nothing when the text is UTF-8 (shortest forms, no surrogates) with no control character: none
// of U+0000 to U+001F but the tab, U+007F, or U+0080 to U+009F.
struct FoundFault {
  ByteFault fault;
  std::size_t offset;
};
std::optional<FoundFault> byte_fault(std::string_view text);

// The words for a fault: "holds a control character", "is not UTF-8 text".
std::string_view fault_words(ByteFault fault);

// The text with each control character and each byte that is not part of UTF-8 text shown as
// '?'.
std::string printable(std::string_view text);

// The text printable and at most kLongestEcho characters, a longer one cut and ended in "...".
std::string cut(std::string_view text);

// The argument as a message echoes it: cut, in single quotes ("'43.6N,79.3W'", "'xxxxxxxx...'").
std::string echoed(std::string_view text);

// A message that quotes the argument whole ("no time zone 'Mars/Base' in ..."), as the library's
// messages do, with the argument echoed in its place; any other message made printable as it is.
std::string with_echo(std::string_view message, std::string_view argument);

}  // namespace meridane::cli
