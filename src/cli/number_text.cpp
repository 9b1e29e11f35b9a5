#include "cli/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "checks/text_cursor.h"

namespace meridane::cli {
namespace {

using checks::is_digit;

// Digits with at most one point, at least one digit, then an optional exponent: the shapes that
// the standard conversion reads the same way everywhere, and none of its words ("nan", "inf").
bool is_plain_decimal(std::string_view text) {
  std::size_t position = 0;
  std::size_t digits = 0;
  bool point = false;
  for (; position < text.size(); ++position) {
    if (is_digit(text[position])) {
      ++digits;
    } else if (text[position] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (position == text.size()) return true;
  if (text[position] != 'e' && text[position] != 'E') return false;
  ++position;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) ++position;
  const std::size_t exponent_start = position;
  while (position < text.size() && is_digit(text[position])) ++position;
  return position > exponent_start && position == text.size();
}

}  // namespace

std::optional<double> decimal_number(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!is_plain_decimal(text)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<long long> whole_number(std::string_view text) {
  if (text.empty() || !is_digit(text.front())) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string shown_number(double value) {
  // Plain digits for the sizes people type (100000, not 1e+05); exponents beyond them.
  constexpr double kPlainLimit = 1e15;
  char text[64];
  const auto format =
      std::fabs(value) < kPlainLimit ? std::chars_format::fixed : std::chars_format::scientific;
  const auto result = std::to_chars(text, text + sizeof text, value, format);
  return std::string(text, result.ptr);
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace meridane::cli
