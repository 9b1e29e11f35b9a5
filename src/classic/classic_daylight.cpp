// The classic engine's sunrise, sunset and noon of a local date: the calculator's clock times,
// each read on the calendar of the date that computed it, then placed by the daylight rule that
// the precise engine follows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks/arguments.h"
#include "daylight/daylight_rule.h"
#include "daylight/local_date.h"
#include "meridane/classic.hpp"

namespace meridane::classic {
namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr const char* kFunction = "meridane::classic::sunrise_sunset";
constexpr double kSecondsPerHour = 3600;
constexpr double kHoursPerDay = 24;
constexpr double kDegreesPerHour = 15;
constexpr double kMinutesPerHour = 60;
// A sunrise lies within half a day before noon and a sunset within half a day after it; each
// clock time, wrapped into one day, is unwrapped to the one of its values nearest to a quarter of
// a day from noon on its side.
constexpr double kQuarterDayHours = 6;

// One date's daylight as the calculator computes it: its own solar day and clock, the times in
// hours from the date's midnight at that clock's offset. The method's transit recurs each day at
// the same clock time; the date's is the one nearest its 12:00, and its sunrise and sunset are
// the ones around that transit.
struct ComputedDate {
  SolarDay day;
  seconds offset{0};
  Instant midnight{};  // 00:00 of the date at that offset
  double noon_hours = 0;
  std::optional<double> sunrise_hours, sunset_hours;
  bool above = false;  // without crossings: whether the sun stays above the elevation
  LocalDay span{};
};

Instant at_hours(Instant midnight, double clock_hours) {
  return midnight + seconds(std::llround(clock_hours * kSecondsPerHour));
}

// A clock time as hours and their fraction: 4:36 is 4.6.
double hours_of(const ClockTime& time) { return time.hours + time.minutes / kMinutesPerHour; }

// Wrapped clock hours unwrapped to the value nearest `near`.
double unwrapped(double wrapped_hours, double near) {
  return wrapped_hours + kHoursPerDay * std::round((near - wrapped_hours) / kHoursPerDay);
}

ComputedDate computed(const Place& place, year_month_day date, const LocalDay& span,
                      const Zone& zone, double elevation) {
  ComputedDate result;
  result.span = span;
  // The clock's offset at the date's noon.
  result.offset = zone.offset_at(daylight::clock_noon(date, span, zone));
  result.midnight = Instant{sys_days{date}} - result.offset;
  result.day = solar_day(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  result.noon_hours = unwrapped(solar_noon(place, result.day, result.offset), kHoursPerDay / 2);
  const std::optional<RiseSet> times = sunrise_sunset(place, result.day, result.offset, elevation);
  if (times) {
    result.sunrise_hours =
        unwrapped(hours_of(times->sunrise), result.noon_hours - kQuarterDayHours);
    result.sunset_hours = unwrapped(hours_of(times->sunset), result.noon_hours + kQuarterDayHours);
  } else {
    result.above =
        sun(place, result.day, {result.noon_hours, 0}, result.offset).elevation > elevation;
  }
  return result;
}

SkyEvent event_of(const Place& place, const ComputedDate& date, double clock_hours) {
  const double whole = std::floor(clock_hours);
  return SkyEvent{
      at_hours(date.midnight, clock_hours),
      sun(place, date.day, {whole, (clock_hours - whole) * kMinutesPerHour}, date.offset)};
}

}  // namespace

double solar_noon(const Place& place, const SolarDay& day, seconds utc_offset) {
  constexpr const char* kNoonFunction = "meridane::classic::solar_noon";
  checks::require_place(kNoonFunction, place);
  checks::require_finite(kNoonFunction, "day.equation_of_time", day.equation_of_time);
  return 12 - day.equation_of_time / kMinutesPerHour - place.longitude / kDegreesPerHour +
         static_cast<double>(utc_offset.count()) / kSecondsPerHour;
}

RiseSetDay sunrise_sunset(const Place& place, year_month_day local_date, const Zone& zone,
                          double elevation) {
  checks::require_place(kFunction, place);
  checks::require_finite(kFunction, "elevation", elevation);
  if (!local_date.ok()) {
    throw std::invalid_argument(std::string(kFunction) + ": local_date must be a valid date");
  }
  const int year = static_cast<int>(local_date.year());
  if (year < kFirstYear || year > kLastYear) {
    throw OutOfSpan(std::string(kFunction) + ": local_date " + checks::date_text(local_date) +
                        " lies outside the years " + std::to_string(kFirstYear) + " to " +
                        std::to_string(kLastYear),
                    kFirstYear, kLastYear);
  }
  const ComputedDate today = computed(
      place, local_date, daylight::date_span(local_date, zone, kFunction), zone, elevation);
  // The neighbours, whose daylights may reach into this date or the date before it; none beyond
  // the calendar's years.
  const auto neighbour = [&](int offset_days) -> std::optional<ComputedDate> {
    const year_month_day date{sys_days{local_date} + days{offset_days}};
    const int its_year = static_cast<int>(date.year());
    if (its_year < kFirstYear || its_year > kLastYear) return std::nullopt;
    const std::optional<LocalDay> span = zone.day(date);
    if (!span) return std::nullopt;
    return computed(place, date, *span, zone, elevation);
  };
  const std::array<std::optional<ComputedDate>, 4> dates = {neighbour(-2), neighbour(-1), today,
                                                            neighbour(1)};
  // Each computed daylight a spell, as the precise engine's crossings make them.
  std::vector<daylight::Spell> spells;
  std::vector<const ComputedDate*> spell_dates;
  for (const std::optional<ComputedDate>& date : dates) {
    if (!date || !date->sunrise_hours) continue;
    spells.push_back({at_hours(date->midnight, *date->sunrise_hours),
                      at_hours(date->midnight, *date->sunset_hours)});
    spell_dates.push_back(&*date);
  }
  // The row before: the date before's, or the one before that where the zone skipped it.
  const std::optional<LocalDay> day_before =
      dates[1] ? std::optional<LocalDay>(dates[1]->span)
               : (dates[0] ? std::optional<LocalDay>(dates[0]->span) : std::nullopt);
  // The method works out each date's sun on its own, so that neighbouring dates may disagree:
  // a sunset past midnight by one date's sun may fall on a date whose own sun never sets (or
  // never rises). The daylight rule keeps that sunset with the daylight it ends (the date then
  // has none of its own); a date with nothing crossing within it is up or down all day as the
  // daylight over its start, else its own sun, says.
  const Instant start = today.span.start;
  const bool up_at_start = std::any_of(spells.begin(), spells.end(),
                                       [&](const daylight::Spell& spell) {
                                         return *spell.rise < start && *spell.set >= start;
                                       }) ||
                           today.above;
  const daylight::Choice choice = daylight::choose(spells, today.span, day_before, up_at_start);
  const auto date_of = [&](const daylight::Spell* spell) {
    return spell_dates[static_cast<std::size_t>(spell - spells.data())];
  };

  RiseSetDay result;
  result.kind = choice.kind;
  result.noon = event_of(place, today, today.noon_hours);
  if (choice.sunrise != nullptr) {
    result.sunrise =
        event_of(place, *date_of(choice.sunrise), *date_of(choice.sunrise)->sunrise_hours);
  }
  if (choice.sunset != nullptr) {
    result.sunset = event_of(place, *date_of(choice.sunset), *date_of(choice.sunset)->sunset_hours);
  }
  return result;
}

}  // namespace meridane::classic
