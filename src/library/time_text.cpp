#include "library/time_text.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "checks/text_cursor.h"
#include "checks/text_echo.h"

namespace meridane::library {
namespace {

using checks::echoed;
using checks::TextCursor;

using std::chrono::days;
using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::size_t kMostDecimals = 9;  // nanoseconds
constexpr std::string_view kTimeForm = " is not a time: give one such as 2026-06-21T12:00-05:00";
constexpr std::int64_t kMicrosecondsPerSecond = 1000000;

[[noreturn]] void refuse(const std::string& reason) {
  throw std::invalid_argument(std::string(kParseFunction) + ": " + reason);
}

[[noreturn]] void refuse_form(std::string_view text) {
  refuse(echoed(text) + std::string(kTimeForm));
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

// A date of the proleptic Gregorian calendar from its days since 1970, for any year an instant
// reaches (std::chrono's calendar ends at 32767): H. Hinnant's civil_from_days, in 64 bits.
struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

CivilDate civil_date(std::int64_t days_since_1970) {
  constexpr std::int64_t kDaysFrom0000March1 = 719468;
  constexpr std::int64_t kDaysPerEra = 146097;  // 400 years
  const std::int64_t z = days_since_1970 + kDaysFrom0000March1;
  const std::int64_t era = (z >= 0 ? z : z - (kDaysPerEra - 1)) / kDaysPerEra;
  const auto day_of_era = static_cast<unsigned>(z - era * kDaysPerEra);
  const unsigned year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned month_from_march = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
  const unsigned month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
  const std::int64_t year =
      static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

char* put_date(char* out, std::int64_t year, unsigned month, unsigned day) {
  out = put_number(out, year, 4);
  *out++ = '-';
  out = put_number(out, month, 2);
  *out++ = '-';
  return put_number(out, day, 2);
}

}  // namespace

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

TimeText read_time_text(std::string_view text) {
  TextCursor cursor(text);
  const std::optional<std::chrono::year_month_day> date = read_date(cursor);
  if (!date || !(cursor.take('T') || cursor.take('t') || cursor.take(' '))) refuse_form(text);
  const std::optional<int> hour = cursor.digits(2);
  if (!hour || !cursor.take(':')) refuse_form(text);
  const std::optional<int> minute = cursor.digits(2);
  if (!minute) refuse_form(text);
  int second = 0;
  microseconds fraction{0};
  if (cursor.take(':')) {
    const std::optional<int> written = cursor.digits(2);
    if (!written) refuse_form(text);
    second = *written;
    if (cursor.take('.') || cursor.take(',')) {
      const std::size_t count = cursor.digit_run();
      if (count == 0) refuse_form(text);
      if (count > kMostDecimals) refuse("at most 9 decimals of a second");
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
    if (!result.offset) refuse_form(text);
  }
  if (!cursor.at_end()) refuse_form(text);
  if (!date->ok()) refuse("no such date in " + echoed(text));
  if (*hour > 23 || *minute > 59 || second > 59) refuse("no such time of day in " + echoed(text));
  if (result.offset && abs(*result.offset) > Zone::kWidestFixedOffset) {
    refuse("offset " + echoed(text) + " is beyond 18 hours");
  }
  result.local =
      std::chrono::local_days(*date) + hours(*hour) + minutes(*minute) + seconds(second) + fraction;
  return result;
}

Instant instant_on(const Zone& zone, LocalTime reading) {
  const std::vector<Instant> instants = zone.instants_of(reading);
  if (instants.empty()) {
    const TimeString shown = iso_time(Instant{reading.time_since_epoch()}, seconds(0), false);
    constexpr std::size_t kOffsetLength = 6;  // "+00:00"
    refuse("the clocks skip " + std::string(shown.view().substr(0, shown.length - kOffsetLength)) +
           " in that zone (a change to daylight-saving time)");
  }
  return instants.front();
}

TimeString iso_time(Instant instant, seconds offset, bool utc) {
  TimeString result{};
  char* out = result.characters.data();
  const Instant local = instant + offset;  // the clock's reading, counted as if it showed UTC
  const std::chrono::sys_days day = std::chrono::floor<days>(local);
  const std::int64_t time_of_day = (local - day).count();
  const CivilDate date = civil_date(day.time_since_epoch().count());
  out = put_date(out, date.year, date.month, date.day);
  const std::int64_t whole_seconds = time_of_day / kMicrosecondsPerSecond;
  const std::int64_t fraction = time_of_day % kMicrosecondsPerSecond;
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

TimeString zone_time(Instant instant, const Zone& zone) {
  // The reading's checks: an instant too near the ends of its type is refused.
  const LocalTime reading = zone.local_time(instant);
  const seconds offset =
      std::chrono::duration_cast<seconds>(reading - LocalTime{instant.time_since_epoch()});
  // "Z" whenever the clock is UTC itself, "+00:00" on a zone at UTC only for now.
  return iso_time(instant, offset, zone.is_utc());
}

TimeString iso_date(std::chrono::year_month_day date) {
  TimeString result{};
  char* out = put_date(result.characters.data(), static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  result.length = static_cast<std::size_t>(out - result.characters.data());
  return result;
}

}  // namespace meridane::library

namespace meridane {

std::string format_instant(Instant instant, const Zone& zone) {
  return std::string(library::zone_time(instant, zone).view());
}

Instant parse_instant(std::string_view text, const Zone& zone) {
  const library::TimeText written = library::read_time_text(text);
  if (written.offset) return Instant{written.local.time_since_epoch()} - *written.offset;
  return library::instant_on(zone, written.local);
}

}  // namespace meridane
