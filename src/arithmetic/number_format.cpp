#include "arithmetic/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "arithmetic/decimal_scale.h"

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

BinaryParts binary_parts(Real magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude.to_double(), &exponent);
  return {static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits)),
          exponent - kSignificandBits};
}

// The decimal digits D and exponent e of a non-zero magnitude: seven significant digits at most,
// no trailing zero, and magnitude close to D * 10^e.
struct DecimalDigits {
  std::uint32_t digits;
  int exponent;
};

DecimalDigits decimal_digits(Real magnitude) {
  const BinaryParts parts = binary_parts(magnitude);
  // With magnitude = f * 2^E (0.5 <= f < 1), the scale 10^k is the first power of ten reaching
  // 2^(25 - E), so that the scaled value has eight or nine digits.
  const int binary_exponent = parts.exponent + kSignificandBits;
  const int k = smallest_power_of_ten_reaching(kSignificandBits + 1 - binary_exponent);
  std::uint32_t digits = scaled_and_rounded(parts, k);
  int exponent = -k;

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
