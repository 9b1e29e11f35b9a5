// A heliostat's mirror: its cosine efficiency from the directions of the sun and the target, and
// its aim with that efficiency.
#include <algorithm>
#include <cmath>

#include "checks/arguments.h"
#include "meridane/geometry.hpp"
#include "meridane/tracking.hpp"
#include "tracking/sky_vector.h"

namespace meridane::tracking {

double cosine_efficiency(const Direction& sun, const Direction& target) {
  constexpr const char* kFunction = "meridane::tracking::cosine_efficiency";
  checks::require_direction(kFunction, checks::kSunNames, sun);
  checks::require_direction(kFunction, checks::kTargetNames, target);

  // The mirror's perpendicular bisects the two directions, so the sun meets it at half their
  // angle g; two unit vectors at an angle g sum to a vector of length 2 cos(g / 2).
  const SkyVector to_sun = unit_vector(sun.elevation, sun.bearing);
  const SkyVector to_target = unit_vector(target.elevation, target.bearing);
  const SkyVector sum{to_sun.east + to_target.east, to_sun.north + to_target.north,
                      to_sun.up + to_target.up};
  return std::min(length(sum) / 2, 1.0);
}

std::optional<HeliostatAim> heliostat_aim(const Direction& sun, const Direction& target) {
  const std::optional<Direction> mirror = geometry::mirror_aim(sun, target);
  if (!mirror) return std::nullopt;
  return HeliostatAim{*mirror, cosine_efficiency(sun, target)};
}

}  // namespace meridane::tracking
