// The heliostat and surface geometry of the library, in double precision.
#include "meridane/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/arguments.h"
#include "vectors/sky_vector.h"

namespace meridane::geometry {
namespace {

using vectors::SkyVector;

// Below this length the sum of the two unit vectors is rounding noise: the target lies opposite
// the sun to within about 1e-10 degrees, and no bisector can be told.
constexpr double kOppositeSumLength = 1e-12;
constexpr double kRightAngle = 90.0;
constexpr double kPercent = 100.0;

}  // namespace

std::optional<MirrorAim> mirror_aim(const Direction& sun, const Direction& target) {
  constexpr const char* kFunction = "meridane::geometry::mirror_aim";
  checks::require_direction(kFunction, checks::kSunNames, sun);
  checks::require_direction(kFunction, checks::kTargetNames, target);

  const SkyVector to_sun = vectors::unit_vector(sun.elevation, sun.bearing);
  const SkyVector to_target = vectors::unit_vector(target.elevation, target.bearing);
  // The sum of two unit vectors points along the bisector of their angle.
  const SkyVector bisector = vectors::sum(to_sun, to_target);
  if (vectors::length(bisector) < kOppositeSumLength) return std::nullopt;
  // The sun meets the bisecting perpendicular at half the angle between the two directions.
  return MirrorAim{vectors::direction_of(bisector), vectors::half_angle_cosine(to_sun, to_target)};
}

std::optional<Strike> surface_strike(const Direction& sun, const Surface& surface) {
  constexpr const char* kFunction = "meridane::geometry::surface_strike";
  checks::require_direction(kFunction, checks::kSunNames, sun);
  checks::require_finite(kFunction, "surface.tilt", surface.tilt);
  checks::require_finite(kFunction, "surface.azimuth", surface.azimuth);

  const SkyVector to_sun = vectors::unit_vector(sun.elevation, sun.bearing);
  // The upward perpendicular leans from the zenith by the tilt, toward the azimuth.
  const SkyVector perpendicular =
      vectors::unit_vector(kRightAngle - std::fmod(surface.tilt, 360.0), surface.azimuth);
  const double cosine_of_incidence = std::min(vectors::dot(to_sun, perpendicular), 1.0);
  if (cosine_of_incidence < 0.0) return std::nullopt;  // the sun lights the other face
  // The sun's elevation above the plane, from its sine and cosine: accurate at 0 and 90 alike.
  const double sine_to_plane = cosine_of_incidence;
  const double cosine_to_plane = vectors::cross_length(to_sun, perpendicular);
  const double angle = std::atan2(sine_to_plane, cosine_to_plane) * 180.0 / std::numbers::pi;
  const double incidence = std::atan2(cosine_to_plane, sine_to_plane) * 180.0 / std::numbers::pi;
  return Strike{angle, kPercent * cosine_of_incidence, incidence};
}

}  // namespace meridane::geometry
