#include "precise/crossing_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace meridane::precise {
namespace {

// Ample for the Illinois method to reach any tolerance over a bracket of hours.
constexpr int kMostRefinements = 200;

bool above(double value) { return value > 0; }

// Given a bracket [low, high] with the function's values at its ends on either side of zero.
// Returns the crossing's time by the Illinois variant of regula falsi, which halves the value
// kept at a stale end so that both ends close in.
double refine_crossing(const std::function<double(double)>& function, double low, double low_value,
                       double high, double high_value, double tolerance) {
  int stale_end = 0;  // -1 when the low end was kept last time, +1 the high end
  for (int step = 0; step < kMostRefinements && high - low > tolerance; ++step) {
    double time = (low * high_value - high * low_value) / (high_value - low_value);
    if (!(time > low && time < high)) time = (low + high) / 2;
    const double value = function(time);
    if (above(value) == above(high_value)) {
      high = time;
      high_value = value;
      if (stale_end == -1) low_value /= 2;
      stale_end = -1;
    } else {
      low = time;
      low_value = value;
      if (stale_end == 1) high_value /= 2;
      stale_end = 1;
    }
  }
  return (low + high) / 2;
}

struct Extremum {
  double time;
  double value;
};

// Given a bracket holding one maximum (sign +1) or minimum (sign -1). Returns it, found by a
// golden-section search to within `tolerance` seconds.
Extremum refine_extremum(const std::function<double(double)>& function, double low, double high,
                         double sign, double tolerance) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double inner_low = high - ratio * (high - low);
  double inner_high = low + ratio * (high - low);
  double inner_low_value = sign * function(inner_low);
  double inner_high_value = sign * function(inner_high);
  while (high - low > tolerance) {
    if (inner_low_value > inner_high_value) {
      high = inner_high;
      inner_high = inner_low;
      inner_high_value = inner_low_value;
      inner_low = high - ratio * (high - low);
      inner_low_value = sign * function(inner_low);
    } else {
      low = inner_low;
      inner_low = inner_high;
      inner_low_value = inner_high_value;
      inner_high = low + ratio * (high - low);
      inner_high_value = sign * function(inner_high);
    }
  }
  return inner_low_value > inner_high_value ? Extremum{inner_low, sign * inner_low_value}
                                            : Extremum{inner_high, sign * inner_high_value};
}

}  // namespace

double refine_by_slope(const std::function<double(double)>& function,
                       const std::function<double(double)>& slope, double low, double high,
                       bool upward, double guess, double tolerance) {
  double time = guess > low && guess < high ? guess : (low + high) / 2;
  double last_step = high - low;
  for (int step = 0; step < kMostRefinements && high - low > tolerance; ++step) {
    const double value = function(time);
    if (above(value) == upward) {
      high = time;
    } else {
      low = time;
    }
    const double step_to = -value / slope(time);
    if (std::abs(step_to) <= tolerance) return std::clamp(time + step_to, low, high);
    double next = time + step_to;
    // Outside the bracket (or not a number), or no better than halving: halve instead.
    if (!(next > low && next < high) || std::abs(step_to) > last_step / 2) next = (low + high) / 2;
    last_step = std::abs(next - time);
    time = next;
  }
  return (low + high) / 2;
}

std::vector<Crossing> find_crossings(const std::function<double(double)>& function, double length,
                                     double step, double tolerance) {
  // Samples from one step before the start to one step past the end.
  const auto intervals = static_cast<std::size_t>(std::ceil(length / step)) + 2;
  std::vector<double> times(intervals + 1);
  std::vector<double> values(intervals + 1);
  for (std::size_t index = 0; index <= intervals; ++index) {
    times[index] = std::min(-step + static_cast<double>(index) * step, length + step);
    values[index] = function(times[index]);
  }

  std::vector<Crossing> crossings;
  const auto add_crossing = [&](double low, double low_value, double high, double high_value) {
    const double time = refine_crossing(function, low, low_value, high, high_value, tolerance);
    if (time >= 0 && time < length) crossings.push_back({time, above(high_value)});
  };
  for (std::size_t index = 0; index < intervals; ++index) {
    if (above(values[index]) != above(values[index + 1])) {
      add_crossing(times[index], values[index], times[index + 1], values[index + 1]);
    }
  }
  // A maximum below zero or a minimum above it among the samples may hide a pair of crossings.
  for (std::size_t index = 1; index < intervals; ++index) {
    const double before = values[index - 1];
    const double here = values[index];
    const double after = values[index + 1];
    if (above(before) != above(here) || above(here) != above(after)) continue;
    const bool hidden_peak = !above(here) && here > before && here >= after;
    const bool hidden_trough = above(here) && here < before && here <= after;
    if (!hidden_peak && !hidden_trough) continue;
    const Extremum extremum = refine_extremum(function, times[index - 1], times[index + 1],
                                              hidden_peak ? 1.0 : -1.0, tolerance);
    if (above(extremum.value) == above(here)) continue;
    add_crossing(times[index - 1], before, extremum.time, extremum.value);
    add_crossing(extremum.time, extremum.value, times[index + 1], after);
  }
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& a, const Crossing& b) { return a.time < b.time; });
  return crossings;
}

}  // namespace meridane::precise
