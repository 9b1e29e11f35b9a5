// The clock times at which the centre of the sun's disk is at a chosen elevation, rising and
// setting, on the date and at the place of the state.
#pragma once

#include <optional>

#include "arithmetic/real.h"
#include "console/program_state.h"

namespace meridane {

// The clock time of one event, from the typed offset and the longitude.
inline constexpr int kEventClockTimeStep = 740;

struct ClockTime {
  Real hours;    // whole hours, 0 to 23
  Real minutes;  // whole minutes, 0 to 59
};

struct EventTimes {
  ClockTime sunrise;
  ClockTime sunset;
};

// Given the elevation in degrees as typed, with latitude_rad, declination (radians), pi and
// deg_to_rad from the state: the hour angle in radians, 0 to pi, at which the sun's centre
// stands at that elevation. Empty when the sun stays above or below it all day, and at the poles.
// A cosine of the hour angle too small for the inverse cosine's quotient is a right angle, as
// a cosine of exactly 0 is.
std::optional<Real> event_hour_angle(const ProgramState& state, Real elevation_degrees);

// Given that hour angle, with longitude (degrees west), equation_of_time (degrees of arc),
// offset_in_use (hours) and deg_to_rad from the state: the times of sunrise and sunset rounded to
// the nearest minute, wrapped into one day. A longitude and offset of absurd size stop with
// "Overflow" at kEventClockTimeStep; any other offset wraps at once.
EventTimes event_times(const ProgramState& state, Real hour_angle);

}  // namespace meridane
