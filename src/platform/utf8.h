// The shape of a character in UTF-8, the encoding in which terminals send typed characters beyond
// ASCII: a lead byte that gives the length, then continuation bytes.
#pragma once

#include <cstddef>

namespace meridane {

// The length in bytes (2 to 4) of the character that `lead` starts, or 0 when `lead` starts no
// character of several bytes: an ASCII byte, a continuation byte, or one that UTF-8 never uses
// (0xC0, 0xC1, 0xF5 to 0xFF).
constexpr std::size_t utf8_character_length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xc2 && byte <= 0xdf) return 2;
  if (byte >= 0xe0 && byte <= 0xef) return 3;
  if (byte >= 0xf0 && byte <= 0xf4) return 4;
  return 0;
}

// True for the bytes 0x80 to 0xBF, which continue a character of several bytes.
constexpr bool is_utf8_continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

}  // namespace meridane
