// Figures for the solar calculations: the time of one sun position, one pair of sunrise and
// sunset times, and one wrap of a huge hour angle (which must return at once).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "console/program_state.h"
#include "geometry/angle_helpers.h"
#include "geometry/sun_position.h"
#include "geometry/sunrise_sunset.h"

namespace {

using meridane::ProgramState;
using meridane::Real;

ProgramState toronto_in_june() {
  ProgramState state;
  state.pi = meridane::atan(Real(1)) * 4;
  state.deg_to_rad = state.pi / 180;
  state.latitude_rad = Real(43.6) * state.deg_to_rad;
  state.longitude = 79.3;
  state.declination = Real(23.4) * state.deg_to_rad;
  state.equation_of_time = -0.4;
  state.offset_in_use = -5;
  return state;
}

template <typename Work>
void report(const char* what, int repetitions, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  double sink = 0;
  for (int i = 0; i < repetitions; ++i) sink += work(i);
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%-44s %10.0f ns each  (%d runs, checksum %g)\n", what, elapsed.count() / repetitions,
              repetitions, sink);
}

}  // namespace

int main() {
  const ProgramState state = toronto_in_june();
  constexpr int kRuns = 200000;
  report("sun position at a clock time", kRuns, [&](int i) {
    return meridane::sun_direction(state, Real(i % 24), Real(i % 60)).bearing_degrees.to_double();
  });
  report("sunrise and sunset", kRuns, [&](int i) {
    const auto hour_angle = meridane::event_hour_angle(state, Real(-(i % 19)));
    return meridane::event_times(state, *hour_angle).sunset.minutes.to_double();
  });
  std::mt19937 generator(7);
  std::uniform_real_distribution<double> exponent(9, 38);
  report("wrap of an hour angle of 1e9 to 1e38 degrees", kRuns, [&](int) {
    const Real huge = std::pow(10.0, exponent(generator));
    return meridane::normalize_bearing(huge).to_double();
  });
  report("wrap of an ordinary hour angle (-720..1440)", kRuns, [&](int i) {
    return meridane::normalize_bearing(Real(i % 2160 - 720) + 0.25).to_double();
  });
  return 0;
}
