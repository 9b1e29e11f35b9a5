#include "chart/chart_frame.h"

#include <cmath>

namespace meridane::chart {
namespace {

constexpr double kHalfTurn = 180.0;

PlotPoint between(PlotPoint a, PlotPoint b, double t) {
  return {a.x + t * (b.x - a.x), a.elevation + t * (b.elevation - a.elevation)};
}

// Collects the pieces: a point at a time, a break where the line stops.
class RunCollector {
 public:
  void add(PlotPoint point) {
    if (!open_) runs_.emplace_back();
    open_ = true;
    runs_.back().push_back(point);
  }
  void stop() { open_ = false; }
  std::vector<PlotRun> take() && { return std::move(runs_); }

 private:
  std::vector<PlotRun> runs_;
  bool open_ = false;
};

// The step from a to b (both at or above the horizon), with b.x unwrapped so that the step along
// the axis is at most half a turn: crossing the edge adds the end of one side and the start of
// the other.
void add_step_within_sky(RunCollector& runs, PlotPoint a, PlotPoint b) {
  double unwrapped = b.x;
  if (b.x - a.x > kHalfTurn) unwrapped -= kFullTurn;
  if (a.x - b.x > kHalfTurn) unwrapped += kFullTurn;
  if (unwrapped == b.x) {
    runs.add(b);
    return;
  }
  const double edge = unwrapped > b.x ? kFullTurn : 0.0;  // the edge the step leaves by
  const PlotPoint target{unwrapped, b.elevation};
  const double t = (edge - a.x) / (unwrapped - a.x);
  runs.add({edge, between(a, target, t).elevation});
  runs.stop();
  runs.add({kFullTurn - edge, between(a, target, t).elevation});
  runs.add(b);
}

}  // namespace

BearingAxis bearing_axis_for(const Place& place) {
  return {place.latitude < 0.0 ? kHalfTurn : 0.0};
}

double axis_position(BearingAxis axis, double bearing) {
  const double x = std::fmod(bearing - axis.start, kFullTurn);
  const double wrapped = x < 0.0 ? x + kFullTurn : x;
  return wrapped >= kFullTurn ? 0.0 : wrapped;
}

std::vector<PlotRun> visible_runs(const std::vector<Direction>& track, BearingAxis axis,
                                  bool closed) {
  RunCollector runs;
  const auto plot = [axis](const Direction& d) {
    return PlotPoint{axis_position(axis, d.bearing), d.elevation};
  };
  const std::size_t steps = track.empty() ? 0 : track.size() - (closed ? 0 : 1);
  if (!track.empty() && track.front().elevation >= 0.0) runs.add(plot(track.front()));
  for (std::size_t i = 0; i < steps; ++i) {
    const PlotPoint a = plot(track[i]);
    const PlotPoint b = plot(track[(i + 1) % track.size()]);
    const bool a_up = a.elevation >= 0.0;
    const bool b_up = b.elevation >= 0.0;
    if (!a_up && !b_up) continue;
    if (a_up && b_up) {
      add_step_within_sky(runs, a, b);
      continue;
    }
    // One end below: the step meets the horizon in between. The bearing there is interpolated
    // the short way round, as the sun moves.
    double unwrapped = b.x;
    if (b.x - a.x > kHalfTurn) unwrapped -= kFullTurn;
    if (a.x - b.x > kHalfTurn) unwrapped += kFullTurn;
    const double t = a.elevation / (a.elevation - b.elevation);
    double x = a.x + t * (unwrapped - a.x);
    if (x < 0.0) x += kFullTurn;
    if (x >= kFullTurn) x -= kFullTurn;
    const PlotPoint on_horizon{x, 0.0};
    if (a_up) {
      add_step_within_sky(runs, a, on_horizon);
      runs.stop();
    } else {
      runs.add(on_horizon);
      add_step_within_sky(runs, on_horizon, b);
    }
  }
  return std::move(runs).take();
}

}  // namespace meridane::chart
