#include "cli/time_forms.h"

#include <cstdint>
#include <string>

#include "checks/text_cursor.h"
#include "cli/argument_text.h"
#include "cli/number_text.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

using std::chrono::microseconds;
using std::chrono::nanoseconds;

constexpr std::size_t kMostDecimals = 9;  // nanoseconds
constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

// The decimals after a point, as nanoseconds; the cursor stands after the point.
std::optional<std::int64_t> fraction_of(checks::TextCursor& cursor, std::string_view argument) {
  const std::size_t count = cursor.digit_run();
  if (count == 0) return std::nullopt;
  if (count > kMostDecimals) throw Refusal(argument, "at most 9 decimals of a second");
  std::int64_t billionths = *cursor.digits(count);
  for (std::size_t place = count; place < kMostDecimals; ++place) billionths *= 10;
  return billionths;
}

}  // namespace

std::optional<Instant> epoch_argument(std::string_view argument, std::string_view text) {
  if (!text.starts_with('@')) return std::nullopt;
  const std::string form =
      echoed(text) + " is not a time in seconds since 1970: give one such as @1782043200";
  std::string_view number = text.substr(1);
  const bool negative = number.starts_with('-');
  if (negative || number.starts_with('+')) number.remove_prefix(1);
  const std::size_t point = number.find('.');
  const std::optional<long long> seconds = whole_number(number.substr(0, point));
  if (!seconds) throw Refusal(argument, form);
  std::int64_t billionths = 0;
  if (point != std::string_view::npos) {
    checks::TextCursor cursor(number.substr(point + 1));
    const std::optional<std::int64_t> fraction = fraction_of(cursor, argument);
    if (!fraction || !cursor.at_end()) throw Refusal(argument, form);
    billionths = *fraction;
  }
  const long long signed_seconds = negative ? -*seconds : *seconds;
  if (signed_seconds < kEarliestEpochSeconds || signed_seconds > kLatestEpochSeconds ||
      (signed_seconds == kLatestEpochSeconds && billionths > 0 && !negative)) {
    throw Refusal(argument, echoed(text) + " lies beyond the years 1 to 9999");
  }
  // In microseconds, which hold the years 1 to 9999 (nanoseconds would not): the digits beyond the
  // microsecond are dropped toward the past, so up from a negative count's magnitude.
  constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;
  const std::int64_t whole = *seconds * (kNanosecondsPerSecond / kNanosecondsPerMicrosecond);
  const std::int64_t below =
      negative ? (billionths + kNanosecondsPerMicrosecond - 1) / kNanosecondsPerMicrosecond
               : billionths / kNanosecondsPerMicrosecond;
  const microseconds magnitude(whole + below);
  return Instant(negative ? -magnitude : magnitude);
}

std::optional<microseconds> clock_time_argument(std::string_view argument, std::string_view text) {
  checks::TextCursor cursor(text);
  const std::optional<int> hour = cursor.digits(2);
  if (!hour || !cursor.take(':')) return std::nullopt;
  const std::string form =
      echoed(text) + " is not a clock time: give one such as 12:00 or 12:00:30";
  const std::optional<int> minute = cursor.digits(2);
  if (!minute) throw Refusal(argument, form);
  int second = 0;
  std::int64_t billionths = 0;
  if (cursor.take(':')) {
    const std::optional<int> written = cursor.digits(2);
    if (!written) throw Refusal(argument, form);
    second = *written;
    if (cursor.take('.') || cursor.take(',')) {
      const std::optional<std::int64_t> fraction = fraction_of(cursor, argument);
      if (!fraction) throw Refusal(argument, form);
      billionths = *fraction;
    }
  }
  if (!cursor.at_end()) throw Refusal(argument, form);
  if (*hour > 23 || *minute > 59 || second > 59) {
    throw Refusal(argument, "no such time of day: " + echoed(text));
  }
  return std::chrono::floor<microseconds>(std::chrono::hours(*hour) +
                                          std::chrono::minutes(*minute) +
                                          std::chrono::seconds(second) + nanoseconds(billionths));
}

}  // namespace meridane::cli
