// The library's value types: a place on the Earth, a direction in the sky, sunlight on a surface,
// and the sun's declination and equation of time for a day. Plain structs of doubles, in degrees.
#pragma once

namespace meridane {

// A place on the Earth, in degrees: latitude north positive [-90, 90], longitude EAST positive
// [-180, 180] (ISO 6709, as maps give it).
struct Place {
  double latitude;
  double longitude;
};

// A direction in the sky, in degrees: elevation above the horizon [-90, 90] (negative below),
// bearing clockwise from true north [0, 360) (0 north, 90 east, 180 south, 270 west).
struct Direction {
  double elevation;
  double bearing;
};

// Sunlight on a surface: the angle in degrees between the sun's rays and the plane of the surface
// [0, 90], and the insolation factor in percent [0, 100]: 100 times the cosine of the angle
// between the rays and the surface's perpendicular.
struct Strike {
  double angle;
  double percent;
};

// The sun for a day: declination in degrees (north positive), and the equation of time in minutes
// of time, positive when the sundial is ahead of the clock.
struct SolarDay {
  double declination;
  double equation_of_time;
};

}  // namespace meridane
