// The frame of a single-axis tracker, as <meridane/tracking.hpp> describes it: x horizontal, 90
// degrees clockwise from the axis azimuth; y the axis, toward its azimuth and falling by its tilt
// (pvlib's convention); z = x cross y, the panel's perpendicular at rotation 0. Shared by the
// tracker's aim, the cross-axis tilt of an axis on a slope and the equatorial mount (whose polar
// axis is the axis of a frame heading north and rising by the latitude), which must agree on it.
// Inline, as the aim's inner steps.
//
// On the horizon's frame turned to the axis azimuth (right, ahead, up), lowering the axis by the
// tilt t turns y to (0, cos t, -sin t) and z = x cross y to (0, sin t, cos t); x stays (1, 0, 0).
#pragma once

#include "tracking/degree_trig.h"

namespace meridane::tracking {

struct TrackerFrame {
  double axis_azimuth;  // degrees, as given
  SineCosine tilt;      // of the axis, downward toward its azimuth
};

// For any finite angles in degrees; a negative tilt rises toward the azimuth.
[[nodiscard]] inline TrackerFrame tracker_frame(double axis_azimuth, double axis_tilt) {
  return TrackerFrame{axis_azimuth, sine_cosine(axis_tilt)};
}

// A unit vector's parts along x, y and z: each [-1, 1], their squares summing to 1.
struct FrameParts {
  double x, y, z;
};

// The parts of the direction of that elevation and bearing (degrees, any finite values).
[[nodiscard]] inline FrameParts in_frame(const TrackerFrame& frame, double elevation,
                                         double bearing) {
  const SineCosine height = sine_cosine(elevation);
  // Off the axis azimuth by d, the direction is (cos e sin d, cos e cos d, sin e) on the horizon.
  const SineCosine off_axis = sine_cosine(bearing_difference(bearing, frame.axis_azimuth));
  const double right = height.cosine * off_axis.sine;
  const double ahead = height.cosine * off_axis.cosine;
  return FrameParts{right, ahead * frame.tilt.cosine - height.sine * frame.tilt.sine,
                    ahead * frame.tilt.sine + height.sine * frame.tilt.cosine};
}

// A unit vector's parts on the horizon's frame turned to the axis azimuth: to its right (x),
// ahead along the azimuth, and up.
struct HorizonParts {
  double right, ahead, up;
};

[[nodiscard]] inline HorizonParts on_horizon(const TrackerFrame& frame, const FrameParts& parts) {
  return HorizonParts{parts.x, parts.y * frame.tilt.cosine + parts.z * frame.tilt.sine,
                      parts.z * frame.tilt.cosine - parts.y * frame.tilt.sine};
}

}  // namespace meridane::tracking
