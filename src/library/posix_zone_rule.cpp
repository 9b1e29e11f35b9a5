#include "library/posix_zone_rule.h"

#include <algorithm>

#include "checks/text_cursor.h"

namespace meridane::library {
namespace {

using checks::is_digit;
using checks::TextCursor;

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr int kLargestRuleHours = 167;  // the widest hour field of a change time
constexpr int kLargestOffsetHours = 24;

bool is_letter(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// The fields of a rule, read in turn.
class RuleReader : public TextCursor {
 public:
  using TextCursor::TextCursor;

  // A zone abbreviation: three or more letters, or anything but '>' inside angle brackets.
  bool abbreviation() {
    std::size_t length = 0;
    if (take('<')) {
      for (; !at_end() && peek() != '>'; ++length) next();
      return take('>') && length >= 3;
    }
    for (; is_letter(peek()); ++length) next();
    return length >= 3;
  }

  std::optional<int> number(int largest) {
    if (!is_digit(peek())) return std::nullopt;
    int value = 0;
    while (is_digit(peek())) {
      value = value * 10 + (next() - '0');
      if (value > largest) return std::nullopt;
    }
    return value;
  }

  // [+-]hh[:mm[:ss]] in seconds, positive unless the sign is '-'.
  std::optional<int> signed_time(int largest_hours) {
    const bool negative = peek() == '-';
    if (!take('-')) take('+');
    const std::optional<int> hours = number(largest_hours);
    if (!hours) return std::nullopt;
    int total = *hours * 3600;
    for (const int scale : {60, 1}) {
      if (!take(':')) break;
      const std::optional<int> part = number(59);
      if (!part) return std::nullopt;
      total += *part * scale;
    }
    return negative ? -total : total;
  }

  std::optional<PosixZoneRule::ChangeDay> change_day() {
    using Form = PosixZoneRule::ChangeDay::Form;
    PosixZoneRule::ChangeDay day;
    if (take('M')) {
      day.form = Form::month_week_weekday;
      const std::optional<int> month = number(12);
      if (!month || *month < 1 || !take('.')) return std::nullopt;
      const std::optional<int> week = number(5);
      if (!week || *week < 1 || !take('.')) return std::nullopt;
      const std::optional<int> weekday = number(6);
      if (!weekday) return std::nullopt;
      day.month = *month;
      day.week = *week;
      day.weekday = *weekday;
    } else if (take('J')) {
      day.form = Form::julian_without_leap_day;
      const std::optional<int> julian = number(365);
      if (!julian || *julian < 1) return std::nullopt;
      day.day = *julian;
    } else {
      day.form = Form::day_of_year;
      const std::optional<int> ordinal = number(365);
      if (!ordinal) return std::nullopt;
      day.day = *ordinal;
    }
    if (take('/')) {
      const std::optional<int> time = signed_time(kLargestRuleHours);
      if (!time) return std::nullopt;
      day.time = *time;
    }
    return day;
  }
};

// The local date of a change day in a year.
sys_days change_date(const PosixZoneRule::ChangeDay& day, int year) {
  using Form = PosixZoneRule::ChangeDay::Form;
  const sys_days new_year = sys_days(std::chrono::year(year) / 1 / 1);
  switch (day.form) {
    case Form::julian_without_leap_day: {
      const int leap_day_passed = std::chrono::year(year).is_leap() && day.day >= 60 ? 1 : 0;
      return new_year + days(day.day - 1 + leap_day_passed);
    }
    case Form::day_of_year: return new_year + days(day.day);
    case Form::month_week_weekday: break;
  }
  const std::chrono::year_month month =
      std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(day.month));
  const sys_days first = sys_days(month / 1);
  const int first_weekday = static_cast<int>(std::chrono::weekday(first).c_encoding());
  sys_days date = first + days((day.weekday - first_weekday + 7) % 7 + 7 * (day.week - 1));
  const sys_days last = sys_days(month / std::chrono::last);
  while (date > last) date -= days(7);
  return date;
}

}  // namespace

std::optional<PosixZoneRule> posix_zone_rule(std::string_view text) {
  RuleReader reader(text);
  PosixZoneRule rule;
  if (!reader.abbreviation()) return std::nullopt;
  const std::optional<int> standard_west = reader.signed_time(kLargestOffsetHours);
  if (!standard_west) return std::nullopt;
  rule.standard_offset = -*standard_west;
  if (reader.at_end()) return rule;
  if (!reader.abbreviation()) return std::nullopt;
  rule.has_daylight_saving = true;
  rule.daylight_offset = rule.standard_offset + 3600;
  if (reader.peek() != ',' && !reader.at_end()) {
    const std::optional<int> daylight_west = reader.signed_time(kLargestOffsetHours);
    if (!daylight_west) return std::nullopt;
    rule.daylight_offset = -*daylight_west;
  }
  if (reader.at_end()) {
    rule.daylight_start.month = 3;
    rule.daylight_start.week = 2;
    rule.daylight_end.month = 11;
    rule.daylight_end.week = 1;
    return rule;
  }
  if (!reader.take(',')) return std::nullopt;
  const std::optional<PosixZoneRule::ChangeDay> start = reader.change_day();
  if (!start || !reader.take(',')) return std::nullopt;
  const std::optional<PosixZoneRule::ChangeDay> end = reader.change_day();
  if (!end || !reader.at_end()) return std::nullopt;
  rule.daylight_start = *start;
  rule.daylight_end = *end;
  return rule;
}

seconds offset_at(const PosixZoneRule& rule, sys_seconds instant) {
  if (!rule.has_daylight_saving) return seconds(rule.standard_offset);
  // The year of the instant on the standard clock; the change times are local times, the start
  // on the standard clock and the end on the daylight-saving one.
  // Beyond the calendar's years (std::chrono::year's range) the rule of its first or last year
  // holds.
  constexpr sys_days kFirstDay = std::chrono::year::min() / 1 / 1;
  constexpr sys_days kLastDay = std::chrono::year::max() / 12 / 31;
  const sys_days standard_day = std::clamp(
      std::chrono::floor<days>(instant + seconds(rule.standard_offset)), kFirstDay, kLastDay);
  const int year = static_cast<int>(std::chrono::year_month_day(standard_day).year());
  const sys_seconds start = change_date(rule.daylight_start, year) +
                            seconds(rule.daylight_start.time - rule.standard_offset);
  const sys_seconds end =
      change_date(rule.daylight_end, year) + seconds(rule.daylight_end.time - rule.daylight_offset);
  // In the southern hemisphere daylight-saving time spans the new year: it starts late in the
  // year and ends early in it.
  const bool daylight =
      start < end ? (instant >= start && instant < end) : !(instant >= end && instant < start);
  return seconds(daylight ? rule.daylight_offset : rule.standard_offset);
}

}  // namespace meridane::library
