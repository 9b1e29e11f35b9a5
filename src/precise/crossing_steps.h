// The steps of the precise engine's searches for the sun's crossings of an elevation, the same
// for the sunrise search (CrossingTrack) and the calculator's crossings of one local day
// (day_crossings): how often the sun is sampled where its elevation is not known to be
// monotonic, how closely each crossing is found, and the instant a search's seconds stand for.
#pragma once

#include <chrono>
#include <cmath>

#include "meridane/types.hpp"

namespace meridane::precise {

// Half an hour brackets every extremum of the sun's elevation between its neighbours.
inline constexpr double kCrossingSampleSeconds = 1800;
// A tenth of a millisecond: far inside the second shown, and cheap, since the refinements
// converge faster than linearly.
inline constexpr double kCrossingToleranceSeconds = 1e-4;

// The instant some seconds (any sign) after another, to the nearest microsecond.
[[nodiscard]] inline Instant after(Instant start, double seconds) {
  return start + std::chrono::microseconds{std::llround(seconds * 1e6)};
}

}  // namespace meridane::precise
