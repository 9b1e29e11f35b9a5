// A heliostat's mirror: its cosine efficiency from the directions of the sun and the target, and
// its aim with that efficiency.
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
  // angle.
  return half_angle_cosine(unit_vector(sun.elevation, sun.bearing),
                           unit_vector(target.elevation, target.bearing));
}

std::optional<HeliostatAim> heliostat_aim(const Direction& sun, const Direction& target) {
  const std::optional<MirrorAim> aim = geometry::mirror_aim(sun, target);
  if (!aim) return std::nullopt;
  return HeliostatAim{*aim, aim->cosine_efficiency};
}

}  // namespace meridane::tracking
