// The drive angles of an equatorial mount: the sun's hour angle and declination from its direction.
#include <cmath>

#include "checks/arguments.h"
#include "meridane/tracking.hpp"
#include "tracking/degree_trig.h"
#include "tracking/tracker_frame.h"

namespace meridane::tracking {
namespace {

// Below this length the sun's part on the equator's plane is rounding noise: the sun stands at a
// celestial pole (to within about 1e-10 degrees) and its hour angle cannot be told.
constexpr double kAtAPole = 1e-12;
constexpr double kHalfTurn = 180.0;
constexpr double kNorth = 0.0;

}  // namespace

PolarAim polar_mount(const Direction& sun, double latitude) {
  constexpr const char* kFunction = "meridane::tracking::polar_mount";
  checks::require_direction(kFunction, checks::kSunNames, sun);
  checks::require_within(kFunction, "latitude", latitude, kLatitudes);

  // The polar axis is a tracker's axis heading north and rising by the latitude (its tilt, down
  // toward its azimuth, is minus the latitude): y points at the north celestial pole, x due east,
  // and z = x cross y at the equator's point on the upper meridian, hour angle 0. Hour angles
  // grow toward the west, -x.
  const FrameParts to_sun = in_frame(tracker_frame(kNorth, -latitude), sun.elevation, sun.bearing);
  const double on_equator =
      std::sqrt(to_sun.x * to_sun.x + to_sun.z * to_sun.z);  // cos(declination)
  const double declination = degrees_of(std::atan2(to_sun.y, on_equator));
  if (on_equator < kAtAPole) return PolarAim{0.0, declination};
  double hour_angle = degrees_of(std::atan2(-to_sun.x, to_sun.z)) + 0.0;
  if (hour_angle == -kHalfTurn) hour_angle = kHalfTurn;  // the lower meridian, from the east
  return PolarAim{hour_angle, declination};
}

}  // namespace meridane::tracking
