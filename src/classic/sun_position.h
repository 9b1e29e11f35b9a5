// The sun's elevation and true bearing at a clock time, for a place and the sun of a day.
#pragma once

#include "arithmetic/real.h"
#include "arithmetic/step_numbers.h"
#include "classic/solar_values.h"

namespace meridane {

struct SunDirection {
  Real elevation;          // radians, above the horizon
  Real bearing;            // radians clockwise from north, between -pi/2 and 3*pi/2, not wrapped
  Real elevation_degrees;  // elevation / deg_to_rad
  Real bearing_degrees;    // bearing / deg_to_rad, wrapped into [0, 360)
};

// Given the angle units, the place, the sun of the day, the offset in use (hours added to
// Greenwich time: 0 for Greenwich time, the typed offset for local time) and the clock time as
// typed (hours and minutes, neither range-checked: minutes of 60 or more carry into the hour).
//
// The elevation comes from the spherical cosine rule on latitude, declination and hour angle;
// the bearing from its sine and a quadrant test on the sun's northward component. Near the zenith
// or nadir rounding can carry a computed sine a hair beyond +-1; such a sine is taken as +-1, so
// that every sun position has an answer. An elevation of a right angle leaves the bearing on the
// side where the sun stands: 90 before apparent noon and 270 after, unless the sun is on the
// meridian itself. A clock time or offset beyond about 10^37 stops with "Overflow" at
// kGreenwichHourAngleStep; any smaller one wraps at once.
SunDirection sun_direction(const AngleUnits& units, const Location& place, const SunOfDay& sun,
                           Real offset_in_use, ClockTime time);

}  // namespace meridane
