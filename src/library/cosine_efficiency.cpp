// A heliostat's mirror: its cosine efficiency from the directions of the sun and the target, and
// its aim with that efficiency.
#include "library/arguments.h"
#include "library/sky_vector.h"
#include "meridane/geometry.hpp"
#include "meridane/tracking.hpp"

namespace meridane::tracking {

double cosine_efficiency(const Direction& sun, const Direction& target) {
  constexpr const char* kFunction = "meridane::tracking::cosine_efficiency";
  library::require_direction(sun, kFunction, library::kSunNames);
  library::require_direction(target, kFunction, library::kTargetNames);

  // The mirror's perpendicular bisects the two directions, so the sun meets it at half their
  // angle.
  return library::half_angle_cosine(library::unit_vector(sun.elevation, sun.bearing),
                                    library::unit_vector(target.elevation, target.bearing));
}

std::optional<HeliostatAim> heliostat_aim(const Direction& sun, const Direction& target) {
  const std::optional<MirrorAim> aim = geometry::mirror_aim(sun, target);
  if (!aim) return std::nullopt;
  return HeliostatAim{*aim, aim->cosine_efficiency};
}

}  // namespace meridane::tracking
