// format_number against an independent reference, over dense runs of neighbouring Reals and over
// random Reals from the whole range.
//
// The reference takes the exact decimal expansion of each value from the C library, which prints
// every digit of a double exactly (and a Real is a double exactly), and rounds it as the shown
// text is defined: first to the eight or nine digits that the scale 10^k gives, the smallest
// power of ten with 10^k >= 2^(25 - E) for a value f * 2^E (0.5 <= f < 1), ties to even on the
// exact value; then to seven digits on the first dropped digit; then lays the digits out.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/number_format.h"

namespace meridane {
namespace {

constexpr int kSignificandBits = 24;
constexpr std::uint32_t kSmallestSignificand = 1U << (kSignificandBits - 1);
constexpr std::uint32_t kSignificandLimit = 1U << kSignificandBits;
// Every Real is significand * 2^exponent with a 24-bit significand and an exponent in this range.
constexpr int kSmallestExponent = -151;
constexpr int kLargestExponent = 103;
// Digits after the first that make an expansion exact: a whole number below 2^160 has at most 49
// digits; m * 2^-n (m < 2^24, n > 0) has at most n after the point and 8 before it.
constexpr int kWholeNumberPrecision = 48;
constexpr int kDigitsBeforePointBelow2To24 = 8;
constexpr int kShownDigits = 7;
constexpr int kPlainDigits = 7;  // the plain form's limit before the point and after it

Real real_from_parts(std::uint32_t significand, int exponent, bool negative = false) {
  const double magnitude = std::ldexp(static_cast<double>(significand), exponent);
  return Real(negative ? -magnitude : magnitude);
}

// A positive Real as significand * 2^exponent, and its neighbours.
struct BinaryParts {
  std::uint32_t significand;
  int exponent;

  Real real() const { return real_from_parts(significand, exponent); }
  BinaryParts above() const {
    if (significand + 1 == kSignificandLimit) return {kSmallestSignificand, exponent + 1};
    return {significand + 1, exponent};
  }
  BinaryParts below() const {
    if (significand == kSmallestSignificand) return {kSignificandLimit - 1, exponent - 1};
    return {significand - 1, exponent};
  }
};

// The parts of the Real at or just below a positive value.
BinaryParts binary_parts(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  return {static_cast<std::uint32_t>(std::ldexp(fraction, kSignificandBits)),
          exponent - kSignificandBits};
}

// magnitude = d1.d2d3... * 10^exponent exactly, with the digits d1 d2 d3 ... in the text.
class DecimalExpansion {
 public:
  explicit DecimalExpansion(double magnitude) {
    int binary_exponent = 0;
    std::frexp(magnitude, &binary_exponent);
    const int binary_places = kSignificandBits - binary_exponent;  // n for a 24-bit significand
    const int precision =
        binary_places > 0 ? kDigitsBeforePointBelow2To24 + binary_places : kWholeNumberPrecision;
    std::snprintf(text_.data(), text_.size(), "%.*e", precision, magnitude);
    // "d.ddd...e+XX": the first digit moves onto the point, so that the digits run on.
    text_[1] = text_[0];
    const std::string_view printed(text_.data());
    const std::size_t e = printed.find('e');
    digits_ = printed.substr(1, e - 1);
    std::from_chars(printed.data() + e + 2, printed.data() + printed.size(), exponent_);
    if (printed[e + 1] == '-') exponent_ = -exponent_;
  }
  DecimalExpansion(const DecimalExpansion&) = delete;
  DecimalExpansion& operator=(const DecimalExpansion&) = delete;

  std::string_view digits() const { return digits_; }
  int exponent() const { return exponent_; }

 private:
  static constexpr std::size_t kTextRoom = 256;  // the longest, of 2^-128, takes 166 characters
  std::array<char, kTextRoom> text_{};
  std::string_view digits_;
  int exponent_ = 0;
};

// The smallest k with 10^k >= 2^j: one above the decimal exponent of 2^j, which is no power of
// ten but for j = 0.
int smallest_power_of_ten_reaching(int j) {
  if (j == 0) return 0;
  return DecimalExpansion(std::ldexp(1.0, j)).exponent() + 1;
}

std::string laid_out(bool negative, std::string digits, int exponent) {
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  const auto count = static_cast<int>(digits.size());
  const int before_point = count + exponent;
  std::string text = negative ? "-" : " ";
  if (exponent < -kPlainDigits || before_point > kPlainDigits) {
    text += digits.substr(0, 1);
    if (count > 1) text += "." + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "E%+03d", before_point - 1);
    return text + power;
  }
  if (before_point <= 0) {
    return text + "." + std::string(static_cast<std::size_t>(-before_point), '0') + digits;
  }
  if (before_point >= count) {
    return text + digits + std::string(static_cast<std::size_t>(before_point - count), '0');
  }
  const auto point = static_cast<std::size_t>(before_point);
  return text + digits.substr(0, point) + "." + digits.substr(point);
}

class ReferenceFormat {
 public:
  ReferenceFormat() {
    for (int e = kSmallestExponent; e <= kLargestExponent; ++e) {
      // A value m * 2^e has E = e + 24, and its scale reaches 2^(25 - E) = 2^(1 - e).
      scale_.push_back(smallest_power_of_ten_reaching(1 - e));
    }
  }

  std::string text(Real value) const {
    if (value.is_zero()) return " 0";
    const double magnitude = std::fabs(value.to_double());
    int binary_exponent = 0;
    std::frexp(magnitude, &binary_exponent);
    const int k =
        scale_[static_cast<std::size_t>(binary_exponent - kSignificandBits - kSmallestExponent)];
    const DecimalExpansion exact(magnitude);

    // First rounding: the whole part of magnitude * 10^k, to nearest, ties to even.
    const auto whole_digits = static_cast<std::size_t>(exact.exponent() + k + 1);
    const std::string_view whole = exact.digits().substr(0, whole_digits);
    std::uint64_t scaled = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), scaled);
    const std::string_view rest = exact.digits().substr(whole_digits);
    const bool beyond_half = rest.find_first_not_of('0', 1) != std::string_view::npos;
    if (rest[0] > '5' || (rest[0] == '5' && (beyond_half || scaled % 2 != 0))) ++scaled;

    // Second rounding, to seven digits, on the first dropped digit.
    const std::string scaled_digits = std::to_string(scaled);
    std::uint64_t kept = std::stoull(scaled_digits.substr(0, kShownDigits));
    if (scaled_digits[kShownDigits] >= '5') ++kept;
    const int exponent = static_cast<int>(scaled_digits.size()) - kShownDigits - k;
    return laid_out(value.is_negative(), std::to_string(kept), exponent);
  }

 private:
  std::vector<int> scale_;  // k for each binary exponent from kSmallestExponent on
};

// Each value's text against the reference; the first few differences are shown.
void expect_exactly_rounded(const std::vector<Real>& values) {
  const ReferenceFormat reference;
  constexpr int kShownMismatches = 10;
  int mismatches = 0;
  for (const Real value : values) {
    const std::string expected = reference.text(value);
    const std::string text = format_number(value);
    if (text != expected && ++mismatches <= kShownMismatches) {
      ADD_FAILURE() << std::hexfloat << value.to_double() << " is shown as \"" << text
                    << "\", exactly rounded it is \"" << expected << "\"";
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << values.size() << " values";
}

TEST(NumberFormatSweepTest, NeighbouringRealsWhereScaleDigitsOrLayoutChange) {
  std::vector<Real> values;
  // Both ends of every binary exponent: each change of scale, the smallest and largest Reals and
  // the magnitudes where the exact arithmetic leaves 64 bits for longer integers.
  constexpr std::uint32_t kEndRun = 64;
  for (int e = kSmallestExponent; e <= kLargestExponent; ++e) {
    for (std::uint32_t step = 0; step < kEndRun; ++step) {
      values.push_back(real_from_parts(kSmallestSignificand + step, e));
      values.push_back(real_from_parts(kSignificandLimit - 1 - step, e, true));
    }
  }
  // Runs around values where the digits carry, the layout changes or the arithmetic widens.
  constexpr int kRun = 4000;
  const std::vector<double> centres = {1,    0.1,        0.01,      0.0000001, 0.00000001,
                                       1e6,  9999999.5,  1e7,       999999.95, 309.939148,
                                       1e-9, 2.3283e-10, 1.2089e24, 1e24,      1e38};
  for (const double centre : centres) {
    BinaryParts parts = binary_parts(centre);
    for (int step = 0; step < kRun / 2; ++step) parts = parts.below();
    for (int step = 0; step < kRun; ++step, parts = parts.above()) values.push_back(parts.real());
  }
  expect_exactly_rounded(values);
}

TEST(NumberFormatSweepTest, RandomRealsOverTheWholeRange) {
  constexpr int kRandomValues = 150000;
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<std::uint32_t> significand(kSmallestSignificand,
                                                           kSignificandLimit - 1);
  std::uniform_int_distribution<int> exponent(kSmallestExponent, kLargestExponent);
  std::bernoulli_distribution negative(0.5);
  std::vector<Real> values;
  for (int n = 0; n < kRandomValues; ++n) {
    values.push_back(real_from_parts(significand(random), exponent(random), negative(random)));
  }
  expect_exactly_rounded(values);
}

}  // namespace
}  // namespace meridane
