// The classic engine's sun position beside libnova's, the C library that trackers often pick for
// the job: the time of one position each, for the same place and instants, and their ratio. Then
// the heliostat and surface geometry of both precisions, for a tracker's budget.
// libnova's position is the sun's apparent equatorial coordinates (its VSOP87 theory of the Earth,
// nutation and aberration) turned into the horizontal ones for the place and instant.
#include <libnova/julian_day.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <chrono>
#include <cstdio>

#include "loop_timing.h"
#include "meridane/classic.hpp"
#include "meridane/geometry.hpp"

namespace {

constexpr int kClassicRuns = 400000;
constexpr int kLibnovaRuns = 40000;
constexpr double kMinutesPerDay = 1440.0;

// Toronto on 21 June, minute after minute.
const meridane::Place kToronto{43.6, -79.3};
constexpr std::chrono::seconds kOffset = std::chrono::hours(-5);
constexpr double kJulianDayOfMidnightUtc = 2460482.5;  // 21 June 2024, 0h UTC

template <typename Work>
double nanoseconds_each(const char* what, int runs, Work&& work) {
  const LoopTiming timing = time_loop(runs, work);
  std::printf("%-52s %9.0f ns each  (%d runs, checksum %.6g)\n", what, timing.nanoseconds_each,
              runs, timing.checksum);
  return timing.nanoseconds_each;
}

}  // namespace

int main() {
  const meridane::SolarDay midsummer = meridane::classic::solar_day(6, 21);
  nanoseconds_each("classic::solar_day (once a day)", kClassicRuns / 10, [](int i) {
    return meridane::classic::solar_day(1 + i % 12, 1 + i % 28).declination;
  });
  const double classic = nanoseconds_each("classic::sun, one position", kClassicRuns, [&](int i) {
    const int minute = i % 1440;
    const meridane::Direction sun = meridane::classic::sun(
        kToronto, midsummer, {static_cast<double>(minute / 60), static_cast<double>(minute % 60)},
        kOffset);
    return sun.elevation + sun.bearing;
  });

  ln_lnlat_posn observer{kToronto.longitude, kToronto.latitude};  // libnova: east positive too
  const double libnova =
      nanoseconds_each("libnova equatorial + horizontal, one position", kLibnovaRuns, [&](int i) {
        const double julian_day = kJulianDayOfMidnightUtc + (i % 1440) / kMinutesPerDay;
        ln_equ_posn equatorial{};
        ln_get_solar_equ_coords(julian_day, &equatorial);
        ln_hrz_posn horizontal{};
        ln_get_hrz_from_equ(&equatorial, &observer, julian_day, &horizontal);
        return horizontal.alt + horizontal.az;
      });
  std::printf("%-52s %9.1f times faster (target: at least 20)\n", "classic::sun against libnova",
              libnova / classic);

  const meridane::Direction target{10, 0};
  const auto sun_at = [](int i) { return meridane::Direction{10.0 + i % 70, 7.0 * i}; };
  nanoseconds_each("mirror_aim (double precision)", kClassicRuns, [&](int i) {
    return meridane::geometry::mirror_aim(sun_at(i), target)->bearing;
  });
  nanoseconds_each("classic::mirror_aim", kClassicRuns, [&](int i) {
    return meridane::classic::mirror_aim(sun_at(i), target)->bearing;
  });
  nanoseconds_each("surface_strike (double precision)", kClassicRuns, [&](int i) {
    return meridane::geometry::surface_strike(sun_at(i), {30, 180})
        .value_or(meridane::Strike{})
        .percent;
  });
  nanoseconds_each("classic::surface_strike", kClassicRuns, [&](int i) {
    return meridane::classic::surface_strike(sun_at(i), {30, 180})
        .value_or(meridane::Strike{})
        .percent;
  });
  return 0;
}
