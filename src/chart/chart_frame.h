// The chart's frame: which bearing the horizontal axis starts from, and the parts of a track of
// the sun that the chart shows (above the horizon, cut where the axis wraps around).
#pragma once

#include <vector>

#include "meridane/types.hpp"

namespace meridane::chart {

inline constexpr double kFullTurn = 360.0;

// The axes of both drawings: elevation from the horizon up to the zenith, a tick every 30 degrees
// of bearing and every 10 of elevation.
inline constexpr double kTopElevation = 90.0;
inline constexpr double kBearingTickStep = 30.0;
inline constexpr double kElevationTickStep = 10.0;

// The horizontal axis runs a full turn of bearing from `start`, so that the sun's noon falls in
// the middle: from north (0) for places north of the equator, where the noon sun is mostly in
// the south, and from south (180) for places south of it, where the paths arc through the north.
struct BearingAxis {
  double start;  // degrees, 0 or 180
};

// Given the chart's place. Returns the axis centred on the equator's side of the sky; the
// equator itself counts as north.
BearingAxis bearing_axis_for(const Place& place);

// Given a bearing in degrees (any turn). Returns its place along the axis in degrees from the
// axis's start, [0, 360).
double axis_position(BearingAxis axis, double bearing);

// A point of the chart: degrees along the bearing axis [0, 360] and elevation [0, 90].
struct PlotPoint {
  double x;
  double elevation;
};

using PlotRun = std::vector<PlotPoint>;

// Given a track of the sun (consecutive points close together) and the axis; `closed` when the
// track's last point leads back to its first.
// Returns the pieces of the track at or above the horizon, in order, each a line to draw: a piece
// ends where the track goes below the horizon (at the horizon, by straight interpolation) and
// where it crosses the axis's edge (at x = 360, going on from x = 0, or the reverse). A step of
// more than half a turn along the axis is taken as crossing the edge; a step of less (the sun
// passing close to the zenith) stays inside the chart. A track wholly below gives no piece; one
// wholly above that never meets the edge gives one.
std::vector<PlotRun> visible_runs(const std::vector<Direction>& track, BearingAxis axis,
                                  bool closed = false);

}  // namespace meridane::chart
