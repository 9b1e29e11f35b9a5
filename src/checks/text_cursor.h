// A reader over an argument's text, one character or field at a time, for the command line's
// hand-read forms (ISO 8601 times, POSIX time-zone rules).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace meridane::checks {

inline bool is_digit(char character) { return character >= '0' && character <= '9'; }

class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : text_(text) {}

  bool at_end() const { return position_ == text_.size(); }

  // The next character, or '\0' at the end.
  char peek() const { return at_end() ? '\0' : text_[position_]; }

  // Passes over the next character; only when there is one.
  char next() { return at_end() ? '\0' : text_[position_++]; }

  // Passes over `character` when it comes next; says whether it did.
  bool take(char character) {
    if (peek() != character) return false;
    ++position_;
    return true;
  }

  // Exactly `count` digits as a number, or nothing (and nothing passed over).
  std::optional<int> digits(std::size_t count) {
    if (text_.size() - position_ < count) return std::nullopt;
    int value = 0;
    for (std::size_t index = 0; index < count; ++index) {
      const char character = text_[position_ + index];
      if (!is_digit(character)) return std::nullopt;
      value = value * 10 + (character - '0');
    }
    position_ += count;
    return value;
  }

  // How many digits come next.
  std::size_t digit_run() const {
    std::size_t end = position_;
    while (end < text_.size() && is_digit(text_[end])) ++end;
    return end - position_;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace meridane::checks
