#include "cli/duration_argument.h"

#include <cstdint>
#include <string>

#include "checks/text_cursor.h"
#include "cli/argument_text.h"
#include "cli/number_text.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

using checks::is_digit;

constexpr std::int64_t kMicrosecondsPerSecond = 1000000;
constexpr std::int64_t kLongest = 100LL * 366 * 86400 * kMicrosecondsPerSecond;
constexpr int kUnitDigits = 6;  // a microsecond is the finest instant

std::int64_t microseconds_per_unit(char unit) {
  switch (unit) {
    case 's': return kMicrosecondsPerSecond;
    case 'm': return 60 * kMicrosecondsPerSecond;
    case 'h': return 3600 * kMicrosecondsPerSecond;
    case 'd': return 86400 * kMicrosecondsPerSecond;
    default: return 0;
  }
}

}  // namespace

std::chrono::microseconds duration_argument(std::string_view argument, std::string_view text) {
  const std::string form = echoed(text) + " is not a length: give one such as 30s, 10m, 1h or 1d";
  std::string_view number = trimmed(text);
  std::int64_t unit = kMicrosecondsPerSecond;
  if (!number.empty() && !is_digit(number.back())) {
    unit = microseconds_per_unit(number.back());
    if (unit == 0) throw Refusal(argument, form);
    number.remove_suffix(1);
  }
  // Exact decimal arithmetic: the digits as a count of millionths of the unit.
  std::int64_t millionths = 0;
  int fraction_digits = -1;  // -1 before the point
  std::size_t digits = 0;
  for (const char character : number) {
    if (character == '.' && fraction_digits < 0) {
      fraction_digits = 0;
      continue;
    }
    if (!is_digit(character)) throw Refusal(argument, form);
    ++digits;
    if (fraction_digits >= 0 && ++fraction_digits > kUnitDigits) {
      if (character != '0') throw Refusal(argument, "at most 6 decimals");
      continue;
    }
    if (millionths > kLongest) throw Refusal(argument, "longer than 100 years");
    millionths = millionths * 10 + (character - '0');
  }
  if (digits == 0) throw Refusal(argument, form);
  for (int place = fraction_digits < 0 ? 0 : fraction_digits; place < kUnitDigits; ++place) {
    if (millionths > kLongest) throw Refusal(argument, "longer than 100 years");
    millionths *= 10;
  }
  if (millionths == 0) throw Refusal(argument, "a length of 0");
  // millionths * unit / 10^6, without overflow: unit is a whole number of seconds in microseconds.
  const std::int64_t unit_seconds = unit / kMicrosecondsPerSecond;
  if (millionths > kLongest / unit_seconds) throw Refusal(argument, "longer than 100 years");
  return std::chrono::microseconds(millionths * unit_seconds);
}

}  // namespace meridane::cli
