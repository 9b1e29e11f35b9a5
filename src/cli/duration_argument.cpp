#include "cli/duration_argument.h"

#include <algorithm>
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

// The length of one part: the decimal digits of `number` (with at most one point) in `unit`
// (microseconds).
std::int64_t part_length(std::string_view argument, std::string_view number, std::int64_t unit,
                         const std::string& form) {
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
  // millionths * unit / 10^6, without overflow: unit is a whole number of seconds in microseconds.
  const std::int64_t unit_seconds = unit / kMicrosecondsPerSecond;
  if (millionths > kLongest / unit_seconds) throw Refusal(argument, "longer than 100 years");
  return millionths * unit_seconds;
}

}  // namespace

std::chrono::microseconds duration_argument(std::string_view argument, std::string_view text) {
  const std::string form = echoed(text) + " is not a length: give one such as 30s, 10m, 1h or 1d";
  std::string_view rest = trimmed(text);
  if (rest.empty()) throw Refusal(argument, form);
  std::int64_t total = 0;
  std::int64_t previous_unit = 0;  // the unit of the part before; 0 before the first
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && (is_digit(rest[end]) || rest[end] == '.')) ++end;
    std::int64_t unit = kMicrosecondsPerSecond;  // a number alone is seconds
    if (end < rest.size()) {
      unit = microseconds_per_unit(rest[end]);
    } else if (previous_unit != 0) {
      unit = 0;  // after another part, a number needs its unit
    }
    // Each part in a smaller unit than the one before: "1h30m", never "30m1h" or "1h1h".
    if (unit == 0 || (previous_unit != 0 && unit >= previous_unit)) throw Refusal(argument, form);
    total += part_length(argument, rest.substr(0, end), unit, form);
    if (total > kLongest) throw Refusal(argument, "longer than 100 years");
    previous_unit = unit;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  if (total == 0) throw Refusal(argument, "a length of 0");
  return std::chrono::microseconds(total);
}

}  // namespace meridane::cli
