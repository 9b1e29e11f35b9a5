#include "cli/civil_time.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "checks/text_cursor.h"
#include "cli/argument_text.h"
#include "cli/number_text.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

using checks::is_digit;
using checks::TextCursor;

using std::chrono::days;
using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr int kLargestOffsetHours = 18;
constexpr std::size_t kMostDecimals = 9;  // nanoseconds
constexpr std::string_view kTimeForm = " is not a time: give one such as 2026-06-21T12:00-05:00";
constexpr std::string_view kDateForm = " is not a date: give one such as 2026-06-21";

std::optional<std::chrono::year_month_day> read_date(TextCursor& cursor) {
  const std::optional<int> year = cursor.digits(4);
  if (!year || !cursor.take('-')) return std::nullopt;
  const std::optional<int> month = cursor.digits(2);
  if (!month || !cursor.take('-')) return std::nullopt;
  const std::optional<int> day = cursor.digits(2);
  if (!day) return std::nullopt;
  return std::chrono::year_month_day(std::chrono::year(*year),
                                     std::chrono::month(static_cast<unsigned>(*month)),
                                     std::chrono::day(static_cast<unsigned>(*day)));
}

// "+05:30", "+0530", "+05" after the sign; the offset east positive.
std::optional<seconds> read_offset(TextCursor& cursor) {
  const bool negative = cursor.peek() == '-';
  if (!cursor.take('+') && !cursor.take('-')) return std::nullopt;
  const std::optional<int> offset_hours = cursor.digits(2);
  if (!offset_hours) return std::nullopt;
  int offset_minutes = 0;
  if (!cursor.at_end()) {
    cursor.take(':');
    const std::optional<int> written = cursor.digits(2);
    if (!written) return std::nullopt;
    offset_minutes = *written;
  }
  const seconds offset = hours(*offset_hours) + minutes(offset_minutes);
  return negative ? -offset : offset;
}

std::string quoted(std::string_view text) { return echoed(text); }

void check_offset_range(std::string_view argument, std::string_view text, seconds offset) {
  if (std::chrono::abs(offset) > hours(kLargestOffsetHours)) {
    throw Refusal(argument, "offset " + quoted(text) + " is beyond 18 hours");
  }
}

// Writes `value` with at least `width` digits at `out`; returns the end.
char* put_number(char* out, std::int64_t value, int width) {
  if (value < 0) {
    *out++ = '-';
    value = -value;
  }
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (; count < width; --width) *out++ = '0';
  while (count > 0) *out++ = reversed[--count];
  return out;
}

char* put_date(char* out, std::chrono::year_month_day date) {
  out = put_number(out, static_cast<int>(date.year()), 4);
  *out++ = '-';
  out = put_number(out, static_cast<unsigned>(date.month()), 2);
  *out++ = '-';
  return put_number(out, static_cast<unsigned>(date.day()), 2);
}

}  // namespace

TimeText time_argument(std::string_view argument, std::string_view text) {
  TextCursor cursor(text);
  const std::optional<std::chrono::year_month_day> date = read_date(cursor);
  if (!date || !(cursor.take('T') || cursor.take('t') || cursor.take(' '))) {
    throw Refusal(argument, echoed(text) + std::string(kTimeForm));
  }
  const std::optional<int> hour = cursor.digits(2);
  if (!hour || !cursor.take(':')) throw Refusal(argument, echoed(text) + std::string(kTimeForm));
  const std::optional<int> minute = cursor.digits(2);
  if (!minute) throw Refusal(argument, echoed(text) + std::string(kTimeForm));
  int second = 0;
  microseconds fraction{0};
  if (cursor.take(':')) {
    const std::optional<int> written = cursor.digits(2);
    if (!written) throw Refusal(argument, echoed(text) + std::string(kTimeForm));
    second = *written;
    if (cursor.take('.') || cursor.take(',')) {
      const std::size_t count = cursor.digit_run();
      if (count == 0) throw Refusal(argument, echoed(text) + std::string(kTimeForm));
      if (count > kMostDecimals) throw Refusal(argument, "at most 9 decimals of a second");
      // Nanoseconds as date -Ins writes them are taken to the microsecond below.
      std::int64_t billionths = *cursor.digits(count);
      for (std::size_t place = count; place < kMostDecimals; ++place) billionths *= 10;
      fraction = std::chrono::floor<microseconds>(std::chrono::nanoseconds(billionths));
    }
  }
  TimeText result{};
  if (cursor.take('Z') || cursor.take('z')) {
    result.offset = seconds(0);
  } else if (!cursor.at_end()) {
    result.offset = read_offset(cursor);
    if (!result.offset) throw Refusal(argument, echoed(text) + std::string(kTimeForm));
  }
  if (!cursor.at_end()) throw Refusal(argument, echoed(text) + std::string(kTimeForm));
  if (!date->ok()) throw Refusal(argument, "no such date in " + quoted(text));
  if (*hour > 23 || *minute > 59 || second > 59) {
    throw Refusal(argument, "no such time of day in " + quoted(text));
  }
  if (result.offset) check_offset_range(argument, text, *result.offset);
  result.local =
      std::chrono::local_days(*date) + hours(*hour) + minutes(*minute) + seconds(second) + fraction;
  return result;
}

std::chrono::year_month_day date_argument(std::string_view argument, std::string_view text) {
  TextCursor cursor(text);
  const std::optional<std::chrono::year_month_day> date = read_date(cursor);
  if (!date || !cursor.at_end()) throw Refusal(argument, echoed(text) + std::string(kDateForm));
  if (!date->ok()) throw Refusal(argument, "no such date: " + quoted(text));
  return *date;
}

seconds offset_argument(std::string_view text) {
  constexpr std::string_view kArgument = "--offset";
  const std::string form =
      echoed(text) +
      " is not an offset: give hours from UTC, east positive, such as -5, 5.5 or 5:45";
  const std::string_view written = trimmed(text);
  seconds offset{0};
  if (const std::size_t colon = written.find(':'); colon != std::string_view::npos) {
    const std::string_view hour_text = written.substr(0, colon);
    TextCursor cursor(written.substr(colon + 1));
    const std::optional<int> minute = cursor.digits(2);
    const std::optional<double> hour = decimal_number(hour_text);
    if (!minute || !cursor.at_end() || !hour || *hour != static_cast<int>(*hour) ||
        hour_text.find_first_of(".eE") != std::string_view::npos || *minute > 59) {
      throw Refusal(kArgument, form);
    }
    if (std::abs(*hour) > kLargestOffsetHours) {
      throw Refusal(kArgument, "offset " + quoted(text) + " is beyond 18 hours");
    }
    const seconds magnitude = hours(std::abs(static_cast<int>(*hour))) + minutes(*minute);
    offset = hour_text.front() == '-' ? -magnitude : magnitude;
  } else {
    const std::optional<double> hour = decimal_number(written);
    if (!hour) throw Refusal(kArgument, form);
    if (*hour > kLargestOffsetHours || *hour < -kLargestOffsetHours) {
      throw Refusal(kArgument, "offset " + quoted(text) + " is beyond 18 hours");
    }
    const double total_minutes = *hour * 60;
    const double whole_minutes = std::round(total_minutes);
    if (std::abs(total_minutes - whole_minutes) > 1e-9 * 60) {
      throw Refusal(kArgument, "offset " + quoted(text) + " is not a whole number of minutes");
    }
    offset = minutes(static_cast<long>(whole_minutes));
  }
  check_offset_range(kArgument, text, offset);
  return offset;
}

TimeString iso_time(Instant instant, seconds offset, bool utc) {
  TimeString result{};
  char* out = result.characters.data();
  const Instant local = instant + offset;  // the clock's reading, counted as if it showed UTC
  const std::chrono::sys_days day = std::chrono::floor<days>(local);
  const microseconds time_of_day = local - day;
  out = put_date(out, std::chrono::year_month_day(day));
  const std::int64_t whole_seconds = time_of_day.count() / 1000000;
  const std::int64_t fraction = time_of_day.count() % 1000000;
  *out++ = 'T';
  out = put_number(out, whole_seconds / 3600, 2);
  *out++ = ':';
  out = put_number(out, whole_seconds / 60 % 60, 2);
  *out++ = ':';
  out = put_number(out, whole_seconds % 60, 2);
  if (fraction != 0) {
    *out++ = '.';
    out = put_number(out, fraction, 6);
  }
  if (utc) {
    *out++ = 'Z';
  } else {
    const std::int64_t magnitude = std::abs(offset.count());
    *out++ = offset.count() < 0 ? '-' : '+';
    out = put_number(out, magnitude / 3600, 2);
    *out++ = ':';
    out = put_number(out, magnitude / 60 % 60, 2);
    if (magnitude % 60 != 0) {
      *out++ = ':';
      out = put_number(out, magnitude % 60, 2);
    }
  }
  result.length = static_cast<std::size_t>(out - result.characters.data());
  return result;
}

TimeString iso_date(std::chrono::year_month_day date) {
  TimeString result{};
  char* out = put_date(result.characters.data(), date);
  result.length = static_cast<std::size_t>(out - result.characters.data());
  return result;
}

TimeString clock_duration(microseconds length) {
  TimeString result{};
  const std::int64_t total = std::chrono::round<seconds>(length).count();
  char* out = result.characters.data();
  out = put_number(out, total / 3600, 2);
  *out++ = ':';
  out = put_number(out, std::abs(total) / 60 % 60, 2);
  *out++ = ':';
  out = put_number(out, std::abs(total) % 60, 2);
  result.length = static_cast<std::size_t>(out - result.characters.data());
  return result;
}

}  // namespace meridane::cli
