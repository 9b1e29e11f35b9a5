// Text from a caller as a message shows it back: UTF-8 read one character at a time, control
// characters and bytes that are not UTF-8 shown as '?', and a long text cut to what fits a line.
// The library's messages and the command line's echo a caller's text through these, in the same
// words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace meridane::checks {

// The longest part of a text that a message echoes, in characters; a longer one is cut and ends
// in "...".
inline constexpr std::size_t kLongestEcho = 40;

// One character read from UTF-8 text: its code point and its length in bytes.
struct Decoded {
  char32_t code;
  std::size_t length;
};

// Given non-empty text. Returns its first character, or nothing for a byte that does not start a
// well-formed sequence: one in its shortest form, no surrogate, nothing beyond U+10FFFF.
std::optional<Decoded> decode_utf8(std::string_view text);

// Whether the code point is a control character: U+0000 to U+001F but the tab, U+007F, or U+0080
// to U+009F.
bool is_control(char32_t code);

// The text with each control character (the tab included) and each byte that is not part of
// UTF-8 text shown as '?'.
std::string printable(std::string_view text);

// The text printable and at most kLongestEcho characters, a longer one cut and ended in "...".
std::string cut(std::string_view text);

// The text as a message echoes it: cut, in single quotes ("'43.6N,79.3W'", "'xxxxxxxx...'").
std::string echoed(std::string_view text);

}  // namespace meridane::checks
