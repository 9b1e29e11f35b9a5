#include "console/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/big_unsigned.h"

namespace meridane {
namespace {

constexpr int kSignificandBits = 24;
constexpr int kShownDigits = 7;
// The plain form shows at most this many digits before the point and after it.
constexpr int kPlainDigitsBeforePoint = 7;
constexpr int kPlainDigitsAfterPoint = 7;

// The exact binary parts of a non-zero magnitude: magnitude = significand * 2^exponent, with a
// significand of exactly 24 bits.
struct BinaryParts {
  std::uint64_t significand;
  int exponent;
};

BinaryParts binary_parts(Real magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude.to_double(), &exponent);
  return {static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits)),
          exponent - kSignificandBits};
}

// 10^k >= 2^j, decided exactly.
bool power_of_ten_reaches_power_of_two(int k, int j) {
  if (k >= 0 && j <= 0) return true;
  if (k < 0 && j >= 0) return false;
  const BigUnsigned power_of_ten = BigUnsigned::power_of_ten(std::abs(k));
  BigUnsigned power_of_two(1);
  power_of_two.shift_left(std::abs(j));
  if (k >= 0) return compare(power_of_ten, power_of_two) >= 0;
  return compare(power_of_two, power_of_ten) >= 0;  // both negative: 2^|j| >= 10^|k|
}

// The smallest k with 10^k >= 2^j.
int smallest_power_of_ten_reaching(int j) {
  int k = static_cast<int>(std::ceil(j * std::log10(2.0)));
  while (!power_of_ten_reaches_power_of_two(k, j)) ++k;
  while (power_of_ten_reaches_power_of_two(k - 1, j)) --k;
  return k;
}

// The magnitude times 10^k, rounded to a whole number with ties to even.
std::uint32_t scaled_and_rounded(BinaryParts parts, int k) {
  BigUnsigned numerator(parts.significand);
  BigUnsigned denominator(1);
  if (parts.exponent >= 0) {
    numerator.shift_left(parts.exponent);
  } else {
    denominator.shift_left(-parts.exponent);
  }
  if (k >= 0) {
    numerator.multiply(BigUnsigned::power_of_ten(k));
  } else {
    denominator.multiply(BigUnsigned::power_of_ten(-k));
  }
  return divide_rounding_to_even(numerator, denominator);
}

// The decimal digits D and exponent e of a non-zero magnitude: seven significant digits at most,
// no trailing zero, and magnitude close to D * 10^e.
struct DecimalDigits {
  std::string digits;
  int exponent;
};

DecimalDigits decimal_digits(Real magnitude) {
  const BinaryParts parts = binary_parts(magnitude);
  // With magnitude = f * 2^E (0.5 <= f < 1), the scale 10^k is the first power of ten reaching
  // 2^(25 - E), so that the scaled value has eight or nine digits.
  const int binary_exponent = parts.exponent + kSignificandBits;
  const int k = smallest_power_of_ten_reaching(kSignificandBits + 1 - binary_exponent);
  std::string digits = std::to_string(scaled_and_rounded(parts, k));
  int exponent = -k;

  // Second rounding, to seven digits, on the first dropped digit alone.
  const auto dropped = static_cast<int>(digits.size()) - kShownDigits;
  const bool round_up = digits[kShownDigits] >= '5';
  std::uint32_t kept = static_cast<std::uint32_t>(std::stoul(digits.substr(0, kShownDigits)));
  if (round_up) ++kept;  // 9999999 becomes 10000000: its trailing zeros go below
  digits = std::to_string(kept);
  exponent += dropped;

  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return {digits, exponent};
}

std::string exponent_form(const std::string& digits, int digits_before_point) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const int power = digits_before_point - 1;
  text += power >= 0 ? "E+" : "E-";
  const int shown_power = std::abs(power);
  if (shown_power < 10) text += '0';
  text += std::to_string(shown_power);
  return text;
}

}  // namespace

std::string format_number(Real value) {
  if (value.is_zero()) return " 0";
  const std::string sign = value.is_negative() ? "-" : " ";
  const auto [digits, exponent] = decimal_digits(abs(value));
  const auto count = static_cast<int>(digits.size());
  const int before_point = count + exponent;

  if (exponent < -kPlainDigitsAfterPoint || before_point > kPlainDigitsBeforePoint) {
    return sign + exponent_form(digits, before_point);
  }
  if (before_point <= 0) {
    return sign + "." + std::string(static_cast<std::size_t>(-before_point), '0') + digits;
  }
  if (exponent >= 0) return sign + digits + std::string(static_cast<std::size_t>(exponent), '0');
  const auto point = static_cast<std::size_t>(before_point);
  return sign + digits.substr(0, point) + "." + digits.substr(point);
}

}  // namespace meridane
