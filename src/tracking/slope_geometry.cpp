// A tracker's axis laid on sloping ground: its tilt, and the ground's slope across the rows.
#include <cmath>

#include "checks/arguments.h"
#include "meridane/tracking.hpp"
#include "tracking/degree_trig.h"
#include "tracking/tracker_frame.h"

namespace meridane::tracking {
namespace {

constexpr double kRightAngle = 90.0;
// Below this length the ground's parts square to the axis are rounding noise: the axis stands
// square to the ground (to within about 1e-10 degrees) and no line of it runs across the axis.
constexpr double kSquareToTheGround = 1e-12;

void require_slope(double slope_tilt, double slope_azimuth, const char* function) {
  checks::require_within(function, "slope_tilt", slope_tilt, kSlopeTilts);
  checks::require_finite(function, "slope_azimuth", slope_azimuth);
}

}  // namespace

double axis_tilt_on_slope(double slope_tilt, double slope_azimuth, double axis_azimuth) {
  constexpr const char* kFunction = "meridane::tracking::axis_tilt_on_slope";
  require_slope(slope_tilt, slope_azimuth, kFunction);
  checks::require_finite(kFunction, "axis_azimuth", axis_azimuth);

  // Per unit of horizontal run the ground falls by tan(slope_tilt) along its fall line, and by
  // tan(slope_tilt) cos(axis_azimuth - slope_azimuth) toward the axis azimuth: the axis lying on
  // it rises by the negative of that.
  const SineCosine slope = sine_cosine(slope_tilt);
  const double downhill = sine_cosine(bearing_difference(axis_azimuth, slope_azimuth)).cosine;
  return degrees_of(std::atan2(-slope.sine * downhill, slope.cosine)) + 0.0;
}

double cross_axis_tilt(double slope_tilt, double slope_azimuth, double axis_azimuth,
                       double axis_tilt) {
  constexpr const char* kFunction = "meridane::tracking::cross_axis_tilt";
  require_slope(slope_tilt, slope_azimuth, kFunction);
  checks::require_finite(kFunction, "axis_azimuth", axis_azimuth);
  checks::require_within(kFunction, "axis_tilt", axis_tilt, kAxisTiltsOnSlope);

  // The ground's upward perpendicular leans from the zenith by the slope, toward its fall line.
  const FrameParts ground =
      in_frame(tracker_frame(axis_azimuth, axis_tilt), kRightAngle - slope_tilt, slope_azimuth);
  if (std::hypot(ground.x, ground.z) < kSquareToTheGround) return 0.0;
  // The ground's line square to the axis is y cross ground = (ground.z) x - (ground.x) z: it
  // lies at the angle atan2(ground.x, ground.z) about the axis from x, as a panel does at that
  // rotation, whose perpendicular then is the ground's own.
  return degrees_of(std::atan2(ground.x, ground.z)) + 0.0;
}

}  // namespace meridane::tracking
