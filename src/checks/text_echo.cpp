#include "checks/text_echo.h"

namespace meridane::checks {
namespace {

constexpr char kUnshown = '?';
constexpr std::string_view kCut = "...";
constexpr char32_t kTab = U'\t';

}  // namespace

std::optional<Decoded> decode_utf8(std::string_view text) {
  const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // the shortest form's smallest code point for this length
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t index = 1; index < length; ++index) {
    if ((byte(index) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(index) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < smallest || surrogate || code > 0x10FFFF) return std::nullopt;
  return Decoded{code, length};
}

bool is_control(char32_t code) {
  return (code < 0x20 && code != kTab) || (code >= 0x7F && code <= 0x9F);
}

std::string printable(std::string_view text) {
  std::string shown;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::optional<Decoded> character = decode_utf8(text.substr(offset));
    if (!character) {
      shown += kUnshown;
      ++offset;
      continue;
    }
    if (is_control(character->code) || character->code == kTab) {
      shown += kUnshown;
    } else {
      shown += text.substr(offset, character->length);
    }
    offset += character->length;
  }
  return shown;
}

std::string cut(std::string_view text) {
  // Cut by characters, not bytes, so that no character is split.
  std::size_t characters = 0;
  std::size_t end = 0;
  while (end < text.size() && characters < kLongestEcho) {
    const std::optional<Decoded> character = decode_utf8(text.substr(end));
    end += character ? character->length : 1;
    ++characters;
  }
  const bool is_cut = end < text.size();
  return printable(text.substr(0, end)) + (is_cut ? std::string(kCut) : std::string());
}

std::string echoed(std::string_view text) { return "'" + cut(text) + "'"; }

}  // namespace meridane::checks
