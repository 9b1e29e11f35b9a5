// The bytes of the arguments as the command line shows them back: every argument is checked once,
// before it is read, for bytes that a terminal, a CSV file or an SVG picture cannot show (control
// characters, text that is not UTF-8), and any argument echoed in a message is quoted, made
// printable and cut to a length that fits a line (as the library's messages echo text).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "checks/text_echo.h"

namespace meridane::cli {

using checks::cut;
using checks::echoed;
using checks::kLongestEcho;
using checks::printable;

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

// A message that quotes the argument whole ("no time zone 'Mars/Base' in ..."), as the library's
// messages do, with the argument echoed in its place; any other message made printable as it is.
std::string with_echo(std::string_view message, std::string_view argument);

}  // namespace meridane::cli
