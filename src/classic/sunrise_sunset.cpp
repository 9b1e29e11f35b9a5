#include "classic/sunrise_sunset.h"

#include "arithmetic/fault.h"
#include "classic/angle_helpers.h"

namespace meridane {
namespace {

constexpr double kNoCosine = 2.0;  // beyond +-1: no hour angle
constexpr double kDegreesPerHour = 15.0;
// 12 hours and half a minute (the Real nearest to 12 + 1/120): the two floors below then round
// the time to the nearest minute, with a carry into the hour.
constexpr double kNoonAndHalfAMinute = 12.008333;
constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerHour = 60.0;

// The inverse cosine of c, for abs(c) <= 1, by the arctangent.
Real inverse_cosine(const AngleUnits& units, Real c) {
  const Real right_angle = units.pi * 0.5;
  if (c.is_zero()) return right_angle;
  Real u = c * c;
  u = Real(1) - u;
  u = sqrt(u);
  try {
    u = u / c;
  } catch (const Fault&) {
    return right_angle;  // only a c within a few units of 2^-128 gets here
  }
  Real h0 = atan(u);
  if (c.is_negative()) h0 = units.pi + h0;
  return h0;
}

ClockTime event_time(const AngleUnits& units, const Location& place, const SunOfDay& sun,
                     Real offset_in_use, Real hour_angle, Real sigma) {
  Real t = at_step(kEventClockTimeStep, [&] {
    Real x = place.longitude_degrees - sun.equation_of_time;
    x = x * units.deg_to_rad;
    const Real y = sigma * hour_angle;
    x = x - y;
    const Real d = units.deg_to_rad * kDegreesPerHour;
    Real time = x / d;
    time = time + offset_in_use;
    time = time + kNoonAndHalfAMinute;
    return time;
  });
  t = wrap_into_period(t, kHoursPerDay);
  const Real hours = floor(t);
  Real minutes = t - hours;
  minutes = minutes * kMinutesPerHour;
  minutes = floor(minutes);
  return ClockTime{hours, minutes};
}

}  // namespace

std::optional<Real> event_hour_angle(const AngleUnits& units, const Location& place,
                                     const SunOfDay& sun, Real elevation_degrees) {
  Real c = kNoCosine;
  const Real cos_latitude = cos(place.latitude_rad);
  if (!cos_latitude.is_zero()) {
    Real a = sin(elevation_degrees * units.deg_to_rad);
    const Real p = sin(place.latitude_rad) * sin(sun.declination);
    a = a - p;
    const Real d = cos(sun.declination) * cos_latitude;
    c = a / d;
  }
  if (abs(c) > Real(1)) return std::nullopt;
  return inverse_cosine(units, c);
}

EventTimes event_times(const AngleUnits& units, const Location& place, const SunOfDay& sun,
                       Real offset_in_use, Real hour_angle) {
  const ClockTime sunrise = event_time(units, place, sun, offset_in_use, hour_angle, 1);
  const ClockTime sunset = event_time(units, place, sun, offset_in_use, hour_angle, -1);
  return EventTimes{sunrise, sunset};
}

}  // namespace meridane
