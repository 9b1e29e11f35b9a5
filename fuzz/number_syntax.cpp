// The number syntax on arbitrary text. Rules checked for every scan:
// - the scan ends within the text, at a character that is not a blank, or at the end;
// - a value that is not an overflow is a Real: within the range, 24 significant bits, no -0;
// - the characters it took, without their blanks and in capitals, read as the same number;
// - plain decimal text ("-12.5e3") reads as the nearest Real, which the standard conversion to a
//   float finds as well wherever float and Real have the same 24-bit values.
#include "arithmetic/number_syntax.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "arithmetic/real.h"
#include "fuzz_cases.h"

namespace meridane::fuzz {
namespace {

// A float and a Real agree from the float's smallest full-precision value up to 2^127, above
// which a Real overflows. A value just below that smallest one has no float of full precision
// nearby, so its conversion may round up onto it: only conversions above it are compared.
const double kSharedLow = std::ldexp(1.0, -126);
const double kRealCeiling = std::ldexp(1.0, 127);
// Conversions whose power of ten lies further out than this may give a neighbour of the nearest
// Real.
constexpr std::int64_t kExactDecades = 10;
constexpr std::int64_t kExponentCap = 1000000;

bool is_blank(char character) { return character == ' ' || character == '\t' || character == '\n'; }
bool is_digit(char character) { return character >= '0' && character <= '9'; }

char upper(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

std::string shown(std::string_view text) {
  std::string result = "\"";
  for (const char character : text) {
    const auto code = static_cast<unsigned char>(character);
    if (code >= ' ' && code <= '~' && character != '"' && character != '\\') {
      result += character;
    } else {
      constexpr const char* kHex = "0123456789abcdef";
      result += "\\x";
      result += kHex[code >> 4];
      result += kHex[code & 0xf];
    }
  }
  return result + "\"";
}

void check_is_real(Real value, std::string_view text) {
  const double number = value.to_double();
  require(std::isfinite(number) && std::fabs(number) <= Real::largest().to_double(),
          "value within the range of Real for " + shown(text));
  require(!(number == 0.0 && std::signbit(number)), "a zero without sign for " + shown(text));
  require(Real(number) == value, "a value of 24 significant bits for " + shown(text));
}

// The power of ten of the last written digit when the text is a plain decimal number that the
// standard conversion reads the same way: a sign, digits with at most one point (at least one
// digit), and an exponent "E" or "e" with a sign and at least one digit. Nothing else, not even
// a blank.
std::optional<std::int64_t> plain_decimal_power(std::string_view text) {
  std::size_t position = 0;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) ++position;
  std::size_t digits = 0;
  std::int64_t fraction_digits = 0;
  bool after_point = false;
  for (; position < text.size(); ++position) {
    if (is_digit(text[position])) {
      ++digits;
      if (after_point) ++fraction_digits;
    } else if (text[position] == '.' && !after_point) {
      after_point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  std::int64_t exponent = 0;
  if (position < text.size() && upper(text[position]) == 'E') {
    ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
      negative = text[position] == '-';
      ++position;
    }
    const std::size_t exponent_start = position;
    for (; position < text.size() && is_digit(text[position]); ++position) {
      exponent = std::min(exponent * 10 + (text[position] - '0'), kExponentCap);
    }
    if (position == exponent_start) return std::nullopt;
    if (negative) exponent = -exponent;
  }
  if (position != text.size()) return std::nullopt;
  return exponent - fraction_digits;
}

// The scan of text from start, when the rest of the text is a plain decimal number.
void compare_with_float_conversion(std::string_view whole, std::size_t start,
                                   const ScannedNumber& scanned) {
  const std::string_view text = whole.substr(start);
  const std::optional<std::int64_t> power = plain_decimal_power(text);
  if (!power) return;
  require(scanned.end == whole.size(), "a plain decimal number read to its end: " + shown(text));
  const bool exact = *power >= -kExactDecades && *power <= kExactDecades;
  const std::string copy(text);
  errno = 0;
  const float converted = std::strtof(copy.c_str(), nullptr);
  const double magnitude = std::fabs(static_cast<double>(converted));
  if (std::isinf(converted)) {
    require(scanned.overflow, "an overflow for " + shown(text));
    return;
  }
  if (magnitude >= kRealCeiling) {
    if (exact) require(scanned.overflow, "an overflow for " + shown(text));
    return;
  }
  if (converted == 0.0F) {
    require(!scanned.overflow && scanned.value.is_zero(), "0 for the tiny " + shown(text));
    return;
  }
  if (magnitude <= kSharedLow) return;
  require(!scanned.overflow, "no overflow for " + shown(text));
  const double value = scanned.value.to_double();
  if (exact) {
    require(value == static_cast<double>(converted), "the nearest Real for " + shown(text));
  } else {
    const bool neighbour = value == static_cast<double>(converted) ||
                           value == static_cast<double>(std::nextafter(converted, HUGE_VALF)) ||
                           value == static_cast<double>(std::nextafter(converted, -HUGE_VALF));
    require(neighbour, "the nearest Real or a neighbour for " + shown(text));
  }
}

void check_scan(std::string_view text, std::size_t start) {
  const ScannedNumber scanned = scan_number(text, start);
  require(scanned.end >= start && scanned.end <= text.size(),
          "the scan ends within the text for " + shown(text));
  require(scanned.end == text.size() || !is_blank(text[scanned.end]),
          "the scan ends on a character that is not a blank for " + shown(text));
  if (!scanned.overflow) check_is_real(scanned.value, text);

  std::string taken;
  for (std::size_t index = start; index < scanned.end; ++index) {
    if (!is_blank(text[index])) taken += upper(text[index]);
  }
  const ScannedNumber again = scan_number(taken, 0);
  require(again.end == taken.size() && again.overflow == scanned.overflow &&
              (scanned.overflow || again.value == scanned.value),
          "the same number without blanks and in capitals for " + shown(text));

  compare_with_float_conversion(text, start, scanned);
}

}  // namespace

void number_syntax_case(std::string_view input) {
  check_scan(input, 0);
  if (const std::size_t comma = input.find(','); comma != std::string_view::npos) {
    check_scan(input, comma + 1);
  }
}

}  // namespace meridane::fuzz
