#include "arithmetic/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace meridane {
namespace {

constexpr int kSignificandBits = Real::kSignificandBits;
constexpr std::uint32_t kDecimal = 10;
constexpr std::uint32_t kHalfDigit = 5;
// Seven significant digits are shown: every whole number below 10^7.
constexpr std::uint32_t kShownDigitsLimit = 10000000;
// The plain form shows at most this many digits before the point and after it.
constexpr int kPlainDigitsBeforePoint = 7;
constexpr int kPlainDigitsAfterPoint = 7;
// The first rounding keeps eight or nine significant digits.
constexpr int kFirstRoundingDigits = 9;
// Room for "d.dddddddde-XXX" and more.
constexpr std::size_t kScientificTextSize = 32;

// The decimal digits D and exponent e of a non-zero magnitude: D * 10^e.
struct DecimalDigits {
  std::uint32_t digits;
  int exponent;
};

// The power of ten 10^k of the first rounding, for a magnitude of binary exponent E
// (2^(E-1) <= magnitude < 2^E): the smallest one reaching 2^(25 - E), so that the magnitude
// times 10^k, from 2^24 to below 10 * 2^25, has eight or nine digits. j * log10(2) is a whole
// number only for j = 0, and for 0 < |j| < 196 no nearer to one than 0.004, so the product in
// double precision rounds up to the right k for every Real.
int first_rounding_power(int binary_exponent) {
  const int j = kSignificandBits + 1 - binary_exponent;
  return static_cast<int>(std::ceil(j * std::log10(2.0)));
}

// The magnitude rounded once, to nearest with ties to even, to `count` significant digits, by
// std::to_chars on the exact double (which holds every Real exactly).
DecimalDigits rounded_to_significant_digits(double magnitude, int count) {
  std::array<char, kScientificTextSize> text{};
  const char* const end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                        std::chars_format::scientific, count - 1)
                              .ptr;
  // "d.dddddddde+XX": the digits around the point, then the power of ten with its sign.
  std::uint32_t digits = 0;
  const char* position = text.data();
  for (; *position != 'e'; ++position) {
    if (*position != '.') digits = digits * kDecimal + static_cast<std::uint32_t>(*position - '0');
  }
  const bool negative_power = position[1] == '-';
  int power = 0;
  std::from_chars(position + 2, end, power);
  return {digits, (negative_power ? -power : power) - (count - 1)};
}

// Seven significant digits at most, no trailing zero, and magnitude close to D * 10^e: first
// rounded, ties to even, to a whole multiple of 10^-k (nine digits from 10^(8 - k) on, eight
// below), then to seven digits on the first dropped digit alone.
DecimalDigits decimal_digits(Real magnitude) {
  int binary_exponent = 0;
  std::frexp(magnitude.to_double(), &binary_exponent);
  const int k = first_rounding_power(binary_exponent);
  DecimalDigits rounded =
      rounded_to_significant_digits(magnitude.to_double(), kFirstRoundingDigits);
  if (rounded.exponent + k < 0) {
    rounded = rounded_to_significant_digits(magnitude.to_double(), kFirstRoundingDigits - 1);
  }
  std::uint32_t digits = rounded.digits;
  int exponent = rounded.exponent;

  // Second rounding, to seven digits, on the first dropped digit alone.
  std::uint32_t first_dropped = 0;
  while (digits >= kShownDigitsLimit) {
    first_dropped = digits % kDecimal;
    digits /= kDecimal;
    ++exponent;
  }
  if (first_dropped >= kHalfDigit) ++digits;  // 9999999 becomes 10000000: its zeros go below

  while (digits % kDecimal == 0) {
    digits /= kDecimal;
    ++exponent;
  }
  return {digits, exponent};
}

// Room for the decimal digits of any std::uint32_t.
using DigitBuffer = std::array<char, std::numeric_limits<std::uint32_t>::digits10 + 1>;

// The decimal text of a whole number, written into the buffer.
std::string_view decimal_text(std::uint32_t number, DigitBuffer& buffer) {
  const std::to_chars_result end = std::to_chars(buffer.begin(), buffer.end(), number);
  return {buffer.begin(), end.ptr};
}

void append_exponent_form(std::string& text, std::string_view digits, int digits_before_point) {
  text += digits[0];
  if (digits.size() > 1) {
    text += '.';
    text += digits.substr(1);
  }
  const int power = digits_before_point - 1;
  text += power >= 0 ? "E+" : "E-";
  const auto shown_power = static_cast<std::uint32_t>(std::abs(power));
  if (shown_power < kDecimal) text += '0';
  DigitBuffer buffer{};
  text += decimal_text(shown_power, buffer);
}

}  // namespace

std::string format_number(Real value) {
  if (value.is_zero()) return " 0";
  std::string text(1, value.is_negative() ? '-' : ' ');
  const auto [number, exponent] = decimal_digits(abs(value));
  DigitBuffer buffer{};
  const std::string_view digits = decimal_text(number, buffer);
  const auto count = static_cast<int>(digits.size());
  const int before_point = count + exponent;

  if (exponent < -kPlainDigitsAfterPoint || before_point > kPlainDigitsBeforePoint) {
    append_exponent_form(text, digits, before_point);
  } else if (before_point <= 0) {
    text += '.';
    text.append(static_cast<std::size_t>(-before_point), '0');
    text += digits;
  } else if (exponent >= 0) {
    text += digits;
    text.append(static_cast<std::size_t>(exponent), '0');
  } else {
    const auto point = static_cast<std::size_t>(before_point);
    text += digits.substr(0, point);
    text += '.';
    text += digits.substr(point);
  }
  return text;
}

}  // namespace meridane
