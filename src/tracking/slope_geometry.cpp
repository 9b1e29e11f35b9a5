// A tracker's axis laid on sloping ground: its tilt, and the ground's slope across the rows.
#include <cmath>

#include "checks/arguments.h"
#include "meridane/tracking.hpp"
#include "tracking/degree_trig.h"
#include "tracking/tracker_frame.h"

namespace meridane::tracking {
namespace {

constexpr double kRightAngle = 90.0;
constexpr double kHalfTurn = 180.0;
// Below this length the ground's parts square to the axis are rounding noise: the axis stands
// square to the ground (to within about 1e-10 degrees) and no line of it runs across the axis.
constexpr double kSquareToTheGround = 1e-12;

void require_ground(const Ground& ground, const char* function) {
  checks::require_within(function, "ground.tilt", ground.tilt, kSlopeTilts);
  checks::require_finite(function, "ground.azimuth", ground.azimuth);
}

}  // namespace

double axis_tilt_on_slope(const Ground& ground, double axis_azimuth) {
  constexpr const char* kFunction = "meridane::tracking::axis_tilt_on_slope";
  require_ground(ground, kFunction);
  checks::require_finite(kFunction, "axis_azimuth", axis_azimuth);

  // Per unit of horizontal run the ground falls by tan(tilt) along its fall line, and by
  // tan(tilt) cos(axis_azimuth - ground.azimuth) toward the axis azimuth: the axis lying on it
  // falls by that much toward its azimuth.
  const SineCosine slope = sine_cosine(ground.tilt);
  const double downhill = sine_cosine(bearing_difference(axis_azimuth, ground.azimuth)).cosine;
  return degrees_of(std::atan2(slope.sine * downhill, slope.cosine)) + 0.0;
}

double cross_axis_tilt(const Ground& ground, double axis_azimuth, double axis_tilt) {
  constexpr const char* kFunction = "meridane::tracking::cross_axis_tilt";
  require_ground(ground, kFunction);
  checks::require_finite(kFunction, "axis_azimuth", axis_azimuth);
  checks::require_within(kFunction, "axis_tilt", axis_tilt, kAxisTilts);

  // The ground's upward perpendicular leans from the zenith by the slope, toward its fall line.
  const FrameParts normal =
      in_frame(tracker_frame(axis_azimuth, axis_tilt), kRightAngle - ground.tilt, ground.azimuth);
  if (std::hypot(normal.x, normal.z) < kSquareToTheGround) return 0.0;
  // The ground's line square to the axis is y cross normal = (normal.z) x - (normal.x) z: it
  // lies at the angle atan2(normal.x, normal.z) about the axis from x, as a panel does at that
  // rotation, whose perpendicular then is the ground's own. Taken as a line's slope from x, that
  // angle is folded into [-90, 90] (the arcsine of its sine), as the modelling toolkits give it:
  // only an axis that does not lie on the ground, its perpendicular below the ground's plane,
  // reaches beyond 90.
  const double angle = degrees_of(std::atan2(normal.x, normal.z));
  if (angle > kRightAngle) return kHalfTurn - angle;
  if (angle < -kRightAngle) return -kHalfTurn - angle;
  return angle + 0.0;
}

}  // namespace meridane::tracking
