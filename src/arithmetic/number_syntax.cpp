#include "arithmetic/number_syntax.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "arithmetic/big_unsigned.h"

namespace meridane {
namespace {

constexpr int kSignificandBits = Real::kSignificandBits;
constexpr std::uint32_t kSignificandLimit = std::uint32_t{1} << kSignificandBits;
constexpr int kSmallestExponent = Real::kSmallestExponent;
constexpr int kLargestExponent = Real::kLargestExponent;

// Every Real and every halfway point between two of them is an odd multiple of a power of two no
// smaller than 2^-153, and so has at most about 115 significant decimal digits. Digits beyond the
// first 200 therefore never decide a rounding, as long as it is remembered whether any of them
// was non-zero.
constexpr std::size_t kKeptDigits = 200;
// Beyond these powers of ten a value is an overflow (at or above 10^39) or becomes 0 (below
// 10^-50) whatever its digits; bounding the power keeps the exact arithmetic small.
constexpr std::int64_t kOverflowDecade = 40;
constexpr std::int64_t kVanishingDecade = -50;
// A written exponent is counted no further than this, so that no count can overflow.
constexpr std::int64_t kExponentCeiling = 1000000;

constexpr std::uint32_t kWholeNumberLimit = 0x10000;  // the &H and &O forms hold 16 bits
constexpr std::uint32_t kNegativeWholeNumbers = 0x8000;

// Walks the text, skipping blanks before every character.
class Reader {
 public:
  Reader(std::string_view text, std::size_t start) : text_(text), position_(start) {}

  // The next character that is not a blank, or nothing at the end of the text.
  std::optional<char> peek() {
    while (position_ < text_.size() && is_blank(text_[position_])) ++position_;
    if (position_ >= text_.size()) return std::nullopt;
    return text_[position_];
  }
  bool take_if(char wanted) {
    const std::optional<char> next = peek();
    if (!next || upper(*next) != wanted) return false;
    ++position_;
    return true;
  }
  // The value of the next character as a digit of the radix, taken; nothing if it is none.
  std::optional<std::uint32_t> take_digit(std::uint32_t radix) {
    const std::optional<char> next = peek();
    if (!next) return std::nullopt;
    const std::optional<std::uint32_t> value = digit_value(*next);
    if (!value || *value >= radix) return std::nullopt;
    ++position_;
    return value;
  }
  std::size_t end() {
    peek();
    return position_;
  }

 private:
  static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
  static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
  static std::optional<std::uint32_t> digit_value(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    const char letter = upper(c);
    if (letter >= 'A' && letter <= 'F') return static_cast<std::uint32_t>(letter - 'A' + 10);
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t position_;
};

// The &H (hexadecimal), &O and & (octal) forms: 16 bits in two's complement.
ScannedNumber scan_whole_number(Reader& reader) {
  constexpr std::uint32_t kHexadecimal = 16;
  constexpr std::uint32_t kOctal = 8;
  const std::uint32_t radix = reader.take_if('H') ? kHexadecimal : kOctal;
  if (radix == kOctal) reader.take_if('O');
  ScannedNumber result;
  std::uint32_t value = 0;
  while (const std::optional<std::uint32_t> digit = reader.take_digit(radix)) {
    value = value * radix + *digit;
    if (value >= kWholeNumberLimit) {
      result.overflow = true;
      value %= kWholeNumberLimit;  // keeps reading the digits without growing
    }
  }
  if (!result.overflow) {
    const auto whole =
        static_cast<std::int32_t>(value) -
        (value >= kNegativeWholeNumbers ? static_cast<std::int32_t>(kWholeNumberLimit) : 0);
    result.value = Real(whole);
  }
  result.end = reader.end();
  return result;
}

// The written decimal number: value = digits * 10^power, where only the first kKeptDigits
// significant digits are kept and one more digit 1 stands for any non-zero digit dropped.
struct DecimalNumber {
  bool negative = false;
  std::string digits;  // significant digits, no leading zero; empty for the value 0
  std::int64_t power = 0;
  bool dropped_non_zero = false;
};

void add_digit(DecimalNumber& number, std::uint32_t digit, bool after_point) {
  if (number.digits.empty() && digit == 0) {
    if (after_point) --number.power;
  } else if (number.digits.size() < kKeptDigits) {
    number.digits += static_cast<char>('0' + digit);
    if (after_point) --number.power;
  } else {
    if (!after_point) ++number.power;
    if (digit != 0) number.dropped_non_zero = true;
  }
}

constexpr std::uint32_t kDecimal = 10;

DecimalNumber read_decimal(Reader& reader) {
  DecimalNumber number;
  if (reader.take_if('-')) {
    number.negative = true;
  } else {
    reader.take_if('+');
  }
  bool after_point = false;
  for (;;) {
    if (const std::optional<std::uint32_t> digit = reader.take_digit(kDecimal)) {
      add_digit(number, *digit, after_point);
    } else if (!after_point && reader.take_if('.')) {
      after_point = true;
    } else {
      break;
    }
  }
  if (reader.take_if('E') || reader.take_if('D')) {
    bool negative_exponent = false;
    if (reader.take_if('-')) {
      negative_exponent = true;
    } else {
      reader.take_if('+');
    }
    std::int64_t exponent = 0;
    while (const std::optional<std::uint32_t> digit = reader.take_digit(kDecimal)) {
      exponent = std::min(exponent * kDecimal + *digit, kExponentCeiling);
    }
    number.power += negative_exponent ? -exponent : exponent;
  }
  if (!reader.take_if('!') && !reader.take_if('#')) reader.take_if('%');
  return number;
}

// The magnitude rounded to 24 bits, ties to even: significand * 2^exponent with
// 2^23 <= significand < 2^24.
struct RoundedBinary {
  std::uint32_t significand;
  int exponent;
};

RoundedBinary round_to_binary(const DecimalNumber& number) {
  BigUnsigned numerator;
  for (const char digit : number.digits) {
    numerator.multiply_add(kDecimal, static_cast<std::uint32_t>(digit - '0'));
  }
  std::int64_t power = number.power;
  if (number.dropped_non_zero) {
    numerator.multiply_add(kDecimal, 1);
    --power;
  }
  BigUnsigned denominator(1);
  if (power >= 0) {
    numerator.multiply(BigUnsigned::power_of_ten(static_cast<int>(power)));
  } else {
    denominator = BigUnsigned::power_of_ten(static_cast<int>(-power));
  }

  const auto rounded_at = [&](int exponent) {
    BigUnsigned scaled_numerator = numerator;
    BigUnsigned scaled_denominator = denominator;
    if (exponent >= 0) {
      scaled_denominator.shift_left(exponent);
    } else {
      scaled_numerator.shift_left(-exponent);
    }
    return divide_rounding_to_even(scaled_numerator, scaled_denominator);
  };
  // The ratio lies between 2^(b-1) and 2^(b+1), so at this exponent the quotient has 24 or 25
  // bits; with 25 the rounding is done again one bit higher.
  int exponent = numerator.bit_length() - denominator.bit_length() - kSignificandBits;
  std::uint32_t significand = rounded_at(exponent);
  if (significand >= kSignificandLimit) significand = rounded_at(++exponent);
  if (significand >= kSignificandLimit) {  // rounded up to the next power of two
    significand /= 2;
    ++exponent;
  }
  return {significand, exponent};
}

// The powers of ten that are Reals exactly: 10^10 is 2^10 * 5^10, and 5^10 < 2^24.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
constexpr auto kLargestExactPower = static_cast<std::int64_t>(std::size(kExactPowersOfTen)) - 1;
constexpr std::size_t kShortDigits = 8;

// Most numbers are short: up to eight digits whose value is below 2^24, and a power of ten that
// is a Real exactly. One Real product or quotient of the two, rounded once, is then the nearest
// Real, and it lies far inside the range. Nothing when the number is not of this kind.
std::optional<Real> short_magnitude(const DecimalNumber& number) {
  if (number.dropped_non_zero || number.digits.size() > kShortDigits ||
      std::abs(number.power) > kLargestExactPower) {
    return std::nullopt;
  }
  std::uint32_t significand = 0;
  for (const char digit : number.digits) {
    significand = significand * kDecimal + static_cast<std::uint32_t>(digit - '0');
  }
  if (significand >= kSignificandLimit) return std::nullopt;
  const Real digits = static_cast<double>(significand);
  const Real power_of_ten = kExactPowersOfTen[std::abs(number.power)];
  return number.power >= 0 ? digits * power_of_ten : digits / power_of_ten;
}

ScannedNumber to_scanned(const DecimalNumber& number) {
  ScannedNumber result;
  if (number.digits.empty()) return result;
  const auto decade = static_cast<std::int64_t>(number.digits.size()) + number.power;
  if (decade > kOverflowDecade) {
    result.overflow = true;
    return result;
  }
  if (decade < kVanishingDecade) return result;
  if (const std::optional<Real> magnitude = short_magnitude(number)) {
    result.value = number.negative ? -*magnitude : *magnitude;
    return result;
  }
  const RoundedBinary rounded = round_to_binary(number);
  if (rounded.exponent + kSignificandBits > kLargestExponent) {
    result.overflow = true;
    return result;
  }
  if (rounded.exponent + kSignificandBits - 1 < kSmallestExponent) return result;
  const Real magnitude(std::ldexp(static_cast<double>(rounded.significand), rounded.exponent));
  result.value = number.negative ? -magnitude : magnitude;
  return result;
}

}  // namespace

ScannedNumber scan_number(std::string_view text, std::size_t start) {
  Reader reader(text, start);
  if (reader.take_if('&')) return scan_whole_number(reader);
  const DecimalNumber number = read_decimal(reader);
  ScannedNumber result = to_scanned(number);
  result.end = reader.end();
  return result;
}

}  // namespace meridane
