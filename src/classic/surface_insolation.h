// The angle at which sunlight strikes a tilted surface, and the insolation on it.
#pragma once

#include <optional>

#include "arithmetic/real.h"
#include "classic/solar_values.h"

namespace meridane {

struct SurfaceStrike {
  Real strike_angle_degrees;  // the sun's elevation above the plane of the surface
  Real percentage;            // 100 times the cosine of the angle of incidence
};

// Given the angle units, the sun's elevation and bearing in radians (the bearing need not be
// wrapped), the tilt of the surface from the horizontal and the bearing of its downward slope (the
// way a ball would roll, which is also the bearing of its upward perpendicular) in degrees as
// typed.
//
// The cosine of incidence comes from the cosine rule on the sun's elevation, the elevation of the
// surface's perpendicular and the difference of their bearings. Empty when it is negative: the sun
// is behind the surface. A cosine that rounding carried beyond 1 is a strike angle of 90, as 1
// itself is; the percentage still comes from the cosine as computed.
std::optional<SurfaceStrike> surface_strike(const AngleUnits& units, Real sun_elevation,
                                            Real sun_bearing, Real tilt_degrees,
                                            Real slope_bearing_degrees);

}  // namespace meridane
