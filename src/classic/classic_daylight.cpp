// The classic engine's sunrise, sunset and noon of a local date: the calculator's clock times,
// each read on the calendar of the date that computed it, then chosen by the daylight rule.
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "checks/arguments.h"
#include "meridane/classic.hpp"

namespace meridane::classic {
namespace {

// "2011-12-30", for messages.
std::string iso_date(std::chrono::year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

using std::chrono::days;
using std::chrono::hours;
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

// One date's daylight as the calculator computes it: its own solar day and clock.
struct ComputedDate {
  SolarDay day;
  seconds offset{0};
  Instant midnight{};  // 00:00 of the date at that offset
  double noon_hours = 0;
  std::optional<double> sunrise_hours, sunset_hours;  // unwrapped, from that midnight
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

std::optional<ComputedDate> computed(const Place& place, year_month_day date, const Zone& zone,
                                     double elevation) {
  const std::optional<LocalDay> span = zone.day(date);
  if (!span) return std::nullopt;
  ComputedDate result;
  result.span = *span;
  // The clock's offset at the date's 12:00 (or, on a day whose noon is skipped, its middle).
  const std::vector<Instant> noons =
      zone.instants_of(LocalTime{std::chrono::local_days{date} + hours{12}});
  const Instant noon = noons.empty() ? span->start + (span->end - span->start) / 2 : noons.front();
  result.offset = zone.offset_at(noon);
  result.midnight = Instant{sys_days{date}} - result.offset;
  result.day = solar_day(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  result.noon_hours = solar_noon(place, result.day, result.offset);
  const std::optional<RiseSet> times = sunrise_sunset(place, result.day, result.offset, elevation);
  if (times) {
    result.sunrise_hours =
        unwrapped(hours_of(times->sunrise), result.noon_hours - kQuarterDayHours);
    result.sunset_hours = unwrapped(hours_of(times->sunset), result.noon_hours + kQuarterDayHours);
  } else {
    const double noon_wrapped =
        result.noon_hours - kHoursPerDay * std::floor(result.noon_hours / kHoursPerDay);
    result.above = sun(place, result.day, {noon_wrapped, 0}, result.offset).elevation > elevation;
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
    throw OutOfSpan(std::string(kFunction) + ": local_date " + iso_date(local_date) +
                        " lies outside the years 1 to 9999",
                    kFirstYear, kLastYear);
  }
  const std::optional<ComputedDate> today = computed(place, local_date, zone, elevation);
  if (!today) {
    std::ostringstream message;
    message << kFunction << ": local_date " << iso_date(local_date) << " is a date that "
            << zone.name() << " skipped";
    throw std::invalid_argument(message.str());
  }
  // The neighbours, whose daylights may reach into this date; none beyond the calendar's years.
  const auto neighbour = [&](int offset_days) -> std::optional<ComputedDate> {
    const year_month_day date{sys_days{local_date} + days{offset_days}};
    const int its_year = static_cast<int>(date.year());
    if (its_year < kFirstYear || its_year > kLastYear) return std::nullopt;
    return computed(place, date, zone, elevation);
  };
  const std::array<std::optional<ComputedDate>, 3> dates = {neighbour(-1), today, neighbour(1)};
  const LocalDay& span = today->span;
  const auto within = [&span](Instant instant) {
    return instant >= span.start && instant < span.end;
  };

  RiseSetDay result;
  const double noon_whole = today->noon_hours;
  result.noon = event_of(place, *today, noon_whole);

  // The sunrise within the date, and the sunset of its daylight.
  const ComputedDate* rising = nullptr;
  for (const std::optional<ComputedDate>& date : dates) {
    if (!date || !date->sunrise_hours) continue;
    const Instant rise = at_hours(date->midnight, *date->sunrise_hours);
    if (within(rise) &&
        (rising == nullptr || rise < at_hours(rising->midnight, *rising->sunrise_hours))) {
      rising = &*date;
    }
  }
  if (rising != nullptr) {
    result.kind = Daylight::rises_and_sets;
    result.sunrise = event_of(place, *rising, *rising->sunrise_hours);
    result.sunset = event_of(place, *rising, *rising->sunset_hours);
    return result;
  }
  // No sunrise: a daylight that began before the date, and the sunset that ends it, or none.
  for (const std::optional<ComputedDate>& date : dates) {
    if (!date || !date->sunrise_hours) continue;
    const Instant rise = at_hours(date->midnight, *date->sunrise_hours);
    const Instant set = at_hours(date->midnight, *date->sunset_hours);
    if (rise < span.start && set >= span.start) {
      result.kind = Daylight::sets_only;
      result.sunset = event_of(place, *date, *date->sunset_hours);
      return result;
    }
  }
  result.kind =
      !today->sunrise_hours && today->above ? Daylight::up_all_day : Daylight::down_all_day;
  return result;
}

}  // namespace meridane::classic
