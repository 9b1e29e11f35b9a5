// Figures for the solar calculations: the time of one sun position, one pair of sunrise and
// sunset times, and one wrap of a huge hour angle (which must return at once).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "classic/angle_helpers.h"
#include "classic/solar_values.h"
#include "classic/sun_position.h"
#include "classic/sunrise_sunset.h"
#include "loop_timing.h"

namespace {

using meridane::Real;

const Real kPi = meridane::atan(Real(1)) * 4;
const meridane::AngleUnits kUnits{kPi, kPi / 180};
// Toronto on 21 June, in local time.
const meridane::Location kToronto{Real(43.6) * kUnits.deg_to_rad, 79.3};
const meridane::SunOfDay kJune21{Real(23.4) * kUnits.deg_to_rad, -0.4};
const Real kOffset = -5;

template <typename Work>
void report(const char* what, int repetitions, Work&& work) {
  const LoopTiming timing = time_loop(repetitions, work);
  std::printf("%-44s %10.0f ns each  (%d runs, checksum %g)\n", what, timing.nanoseconds_each,
              repetitions, timing.checksum);
}

}  // namespace

int main() {
  constexpr int kRuns = 200000;
  report("sun position at a clock time", kRuns, [&](int i) {
    return meridane::sun_direction(kUnits, kToronto, kJune21, kOffset, {Real(i % 24), Real(i % 60)})
        .bearing_degrees.to_double();
  });
  report("sunrise and sunset", kRuns, [&](int i) {
    const auto hour_angle = meridane::event_hour_angle(kUnits, kToronto, kJune21, Real(-(i % 19)));
    return meridane::event_times(kUnits, kToronto, kJune21, kOffset, *hour_angle)
        .sunset.minutes.to_double();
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
