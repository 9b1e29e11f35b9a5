#include "classic/surface_insolation.h"

#include "classic/angle_helpers.h"

namespace meridane {
namespace {

constexpr double kPercent = 100.0;

}  // namespace

std::optional<SurfaceStrike> surface_strike(const AngleUnits& units, Real sun_elevation,
                                            Real sun_bearing, Real tilt_degrees,
                                            Real slope_bearing_degrees) {
  const Real right_angle = units.pi * 0.5;
  const Real perpendicular_elevation = right_angle - tilt_degrees * units.deg_to_rad;
  const Real bearing_difference = sun_bearing - slope_bearing_degrees * units.deg_to_rad;
  const Real c = cosine_formula(sun_elevation, perpendicular_elevation, bearing_difference);
  if (c.is_negative()) return std::nullopt;

  Real strike_angle = c >= Real(1) ? right_angle : arcsine(c);
  strike_angle = strike_angle / units.deg_to_rad;
  return SurfaceStrike{strike_angle, c * kPercent};
}

}  // namespace meridane
