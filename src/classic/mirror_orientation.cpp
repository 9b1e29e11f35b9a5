/*
 * Adds the unit vectors toward the sun and the target, then turns the sum into a bearing and an
 * elevation. Sums without horizontal length are settled first and those due east or west next, so
 * neither quotient is taken with a zero divisor. What remains is an arctangent whose quadrant
 * comes from the sign of y.
 */
#include "classic/mirror_orientation.h"

#include "arithmetic/fault.h"
#include "classic/angle_helpers.h"

namespace meridane {
namespace {

constexpr double kStraightUp = 90.0;
constexpr double kDueEast = 90.0;
constexpr double kDueWest = 270.0;
constexpr double kNorth = 0.0;

}  // namespace

std::optional<MirrorOrientation> mirror_aim(const AngleUnits& units, Real sun_elevation,
                                            Real sun_bearing, Real target_bearing_degrees,
                                            Real target_elevation_degrees) {
  const Real e = sun_elevation;
  const Real b = sun_bearing;
  const Real tb = target_bearing_degrees * units.deg_to_rad;
  const Real te = target_elevation_degrees * units.deg_to_rad;

  Real sun_part = cos(e) * sin(b);
  Real target_part = cos(te) * sin(tb);
  const Real x = sun_part + target_part;
  sun_part = cos(e) * cos(b);
  target_part = cos(te) * cos(tb);
  const Real y = sun_part + target_part;
  const Real z = sin(e) + sin(te);
  const Real xx = x * x;
  const Real yy = y * y;
  const Real r = sqrt(xx + yy);

  if (r.is_zero()) {
    if (z.is_zero()) return std::nullopt;
    return MirrorOrientation{kNorth, z.is_negative() ? -kStraightUp : kStraightUp};
  }

  // r is positive here, so the angle takes the sign of z.
  const Real elevation = atan(at_step(kMirrorElevationStep, [&] { return z / r; }));
  const Real elevation_degrees = elevation / units.deg_to_rad;
  if (y.is_zero()) {
    return MirrorOrientation{x.is_negative() ? kDueWest : kDueEast, elevation_degrees};
  }
  Real bearing = atan(at_step(kMirrorBearingStep, [&] { return x / y; }));
  // The arctangent alone covers the northern half: x = 1, y = -1 gives -45 degrees, and adding pi
  // makes it 135.
  if (y.is_negative()) bearing = units.pi + bearing;
  Real bearing_degrees = bearing / units.deg_to_rad;
  // A northwest sum is still negative: x = -1, y = 1 gives -45, which wraps to 315.
  bearing_degrees = normalize_bearing(bearing_degrees);
  return MirrorOrientation{bearing_degrees, elevation_degrees};
}

}  // namespace meridane
