#include "calculator/precise_values.h"

#include <cmath>
#include <stdexcept>

#include "arithmetic/fault.h"
#include "arithmetic/step_numbers.h"
#include "meridane/precise.hpp"
#include "precise/day_crossings.h"

namespace meridane {
namespace {

using std::chrono::microseconds;
using std::chrono::minutes;

constexpr double kSecondsPerHour = 3600;
constexpr double kPole = 90;
// Beyond this many seconds from the date a clock time or offset leaves every year the engine
// covers: the instant is refused before it is counted in microseconds.
constexpr double kFarthestSeconds = 1e10;
constexpr long long kMinutesPerDay = 1440;

Place engine_place(const TypedPlace& place, int step) {
  const double latitude = place.latitude.to_double();
  if (!(std::fabs(latitude) <= kPole)) throw RunTimeError("Illegal function call", step);
  // The engine counts longitude east positive within [-180, 180]; the calculator takes any.
  return Place{latitude, std::remainder(-place.west_longitude.to_double(), 360.0) + 0.0};
}

std::optional<ClockTime> clock_time(const std::optional<Instant>& instant,
                                    std::chrono::year_month_day date, minutes offset) {
  if (!instant) return std::nullopt;
  const long long since_midnight =
      std::chrono::round<minutes>(*instant + offset - std::chrono::sys_days(date)).count();
  // Wrapped into one day, as the calculator's clock times are.
  const long long wrapped = (since_midnight % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
  return ClockTime{Real(static_cast<double>(wrapped / 60)),
                   Real(static_cast<double>(wrapped % 60))};
}

}  // namespace

std::optional<std::chrono::year_month_day> precise_date(int year, Real month, Real day) {
  const double month_number = month.to_double();
  const double day_number = day.to_double();
  if (month_number != std::floor(month_number) || day_number != std::floor(day_number) ||
      month_number < 1 || month_number > 12 || day_number < 1 || day_number > 31) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date(std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month_number)),
                                         std::chrono::day(static_cast<unsigned>(day_number)));
  if (!date.ok()) return std::nullopt;
  return date;
}

SolarDay precise_solar_day(std::chrono::year_month_day date) {
  return precise::solar_day(std::chrono::sys_days(date) + std::chrono::hours(12));
}

Direction precise_sun_direction(std::chrono::year_month_day date, const TypedPlace& place,
                                Real offset_in_use, ClockTime time) {
  const Place engine = engine_place(place, kGreenwichHourAngleStep);
  const double seconds = time.hours.to_double() * kSecondsPerHour + time.minutes.to_double() * 60 -
                         offset_in_use.to_double() * kSecondsPerHour;
  if (!(std::fabs(seconds) <= kFarthestSeconds)) {
    throw RunTimeError("Overflow", kGreenwichHourAngleStep);
  }
  const Instant instant = std::chrono::sys_days(date) + microseconds(std::llround(seconds * 1e6));
  try {
    // The calculator's elevations are geometric, on either engine.
    return precise::sun(engine, instant, {.refraction = precise::Refraction::off});
  } catch (const OutOfSpan&) {
    throw RunTimeError("Overflow", kGreenwichHourAngleStep);
  }
}

bool precise_sun_crosses(std::chrono::year_month_day date, const TypedPlace& place,
                         Real elevation) {
  if (!(std::fabs(elevation.to_double()) <= kPole)) return false;
  return precise::day_crossings(engine_place(place, kEventClockTimeStep), date, minutes(0),
                                elevation.to_double())
      .crosses;
}

std::optional<EventTimes> precise_event_times(std::chrono::year_month_day date,
                                              const TypedPlace& place, Real offset_in_use,
                                              Real elevation) {
  const Place engine = engine_place(place, kEventClockTimeStep);
  if (!(std::fabs(elevation.to_double()) <= kPole)) return std::nullopt;
  const double offset_hours = offset_in_use.to_double();
  if (!(std::fabs(offset_hours * kSecondsPerHour) <= kFarthestSeconds)) {
    throw RunTimeError("Overflow", kEventClockTimeStep);
  }
  // The engine takes offsets within 18 hours; the calculator any. A whole number of days more
  // in the offset is the local day of a date as many days earlier, with the same clock times.
  const minutes typed_offset(std::llround(offset_hours * 60));
  const long long shifted = typed_offset.count() + kMinutesPerDay / 2;
  long long days_in_offset = shifted / kMinutesPerDay;  // the nearest whole number of days
  if (shifted % kMinutesPerDay < 0) --days_in_offset;
  const minutes offset = typed_offset - minutes(days_in_offset * kMinutesPerDay);
  const std::chrono::year_month_day local_date(std::chrono::sys_days(date) -
                                               std::chrono::days(days_in_offset));
  precise::DayCrossings day;
  try {
    day = precise::day_crossings(engine, local_date, offset, elevation.to_double());
  } catch (const OutOfSpan&) {
    // A date the offset's whole days moved beyond the engine's years.
    throw RunTimeError("Overflow", kEventClockTimeStep);
  }
  const std::optional<ClockTime> sunrise = clock_time(day.upward, local_date, offset);
  const std::optional<ClockTime> sunset = clock_time(day.downward, local_date, offset);
  if (!sunrise || !sunset) return std::nullopt;
  return EventTimes{*sunrise, *sunset};
}

}  // namespace meridane
