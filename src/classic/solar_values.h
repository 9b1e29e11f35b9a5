// The small values the solar calculations are given, each as start-up, location entry and date
// entry leave it: the angle units, the place, the sun of the day, a clock time. The dialogues take
// them from the program state; a calculation takes the ones it reads and nothing else.
#pragma once

#include "arithmetic/real.h"

namespace meridane {

// The units as start-up computes them: pi = 4 * atan(1), deg_to_rad = pi / 180. Degrees become
// radians by multiplying by deg_to_rad and radians become degrees by dividing by it.
struct AngleUnits {
  Real pi;
  Real deg_to_rad;
};

// The place of the observer.
struct Location {
  Real latitude_rad;       // radians, north positive: the latitude in degrees times deg_to_rad
  Real longitude_degrees;  // degrees, WEST positive, as typed
};

// The sun on the date in use, as date entry leaves it.
struct SunOfDay {
  Real declination;       // radians, north positive
  Real equation_of_time;  // degrees of arc (4 minutes of time each), positive: sundial ahead
};

// A time on the clock. A typed time is taken as it stands (neither part range-checked: minutes of
// 60 or more carry into the hour); a computed one has whole hours 0 to 23 and minutes 0 to 59.
struct ClockTime {
  Real hours;
  Real minutes;
};

}  // namespace meridane
