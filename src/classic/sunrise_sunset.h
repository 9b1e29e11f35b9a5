// The clock times at which the centre of the sun's disk is at a chosen elevation, rising and
// setting, at a place on the day of the sun given.
#pragma once

#include <optional>

#include "arithmetic/real.h"
#include "arithmetic/step_numbers.h"
#include "classic/solar_values.h"

namespace meridane {

struct EventTimes {
  ClockTime sunrise;
  ClockTime sunset;
};

// Given the angle units, the place (its latitude), the sun of the day (its declination) and the
// elevation in degrees as typed: the hour angle in radians, 0 to pi, at which the sun's centre
// stands at that elevation. Empty when the sun stays above or below it all day, and at the poles.
// A cosine of the hour angle too small for the inverse cosine's quotient is a right angle, as
// a cosine of exactly 0 is.
std::optional<Real> event_hour_angle(const AngleUnits& units, const Location& place,
                                     const SunOfDay& sun, Real elevation_degrees);

// Given the angle units, the place (its longitude), the sun of the day (its equation of time), the
// offset in use (hours added to Greenwich time) and that hour angle: the times of sunrise and
// sunset rounded to the nearest minute, wrapped into one day. A longitude and offset of absurd size
// stop with "Overflow" at kEventClockTimeStep; any other offset wraps at once.
EventTimes event_times(const AngleUnits& units, const Location& place, const SunOfDay& sun,
                       Real offset_in_use, Real hour_angle);

}  // namespace meridane
