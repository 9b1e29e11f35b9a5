// The aim of a flat mirror that reflects the sun's rays toward a target, as for a heliostat.
#pragma once

#include <optional>

#include "arithmetic/real.h"
#include "arithmetic/step_numbers.h"
#include "classic/solar_values.h"

namespace meridane {

struct MirrorOrientation {
  Real bearing_degrees;    // the mirror's perpendicular, clockwise from north, in [0, 360)
  Real elevation_degrees;  // the mirror's perpendicular above the horizon
};

// Given the angle units, the sun's elevation and bearing in radians (the bearing need not be
// wrapped) and the target's bearing and elevation in degrees as typed.
//
// The aim is the bisector of the unit vectors toward the sun and toward the target: their sum
// (x east, y north, z up). A sum due east or west (y exactly 0) aims at bearing 90 or 270; a sum
// straight up or down (no horizontal length) aims at elevation 90 or -90 with bearing 0. When the
// sum is the zero vector the target lies exactly opposite the sun and no mirror can reach it:
// the result is empty.
std::optional<MirrorOrientation> mirror_aim(const AngleUnits& units, Real sun_elevation,
                                            Real sun_bearing, Real target_bearing_degrees,
                                            Real target_elevation_degrees);

}  // namespace meridane
