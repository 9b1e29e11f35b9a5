// Figures for the tracking geometry: the time of one single-axis aim (true tracking, and with
// slope-aware backtracking on sloping ground), beside the target of 0.2 microseconds a call and
// the library's own heliostat aim as a yardstick on the same machine; the other tracking calls;
// and `meridane tracker` for a year at one-minute steps on the precise engine (target: under
// 1 s) beside `meridane table` over the same year. The suns are drawn beforehand, so that the
// loops time the calls alone.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "loop_timing.h"
#include "meridane/engine.hpp"
#include "meridane/geometry.hpp"
#include "meridane/tracking.hpp"
#include "program_run.h"

namespace {

using namespace meridane;

constexpr int kSuns = 4096;  // a power of two: the loops pick suns with a mask
constexpr double kTargetNanoseconds = 200;

// Suns above the horizon, from low in the morning to high at noon, at random.
std::vector<Direction> suns() {
  std::mt19937 generator(2020);
  std::uniform_real_distribution<double> elevation(0, 90), bearing(0, 360);
  std::vector<Direction> result;
  for (int i = 0; i < kSuns; ++i) result.push_back({elevation(generator), bearing(generator)});
  return result;
}

// The sun above the horizon at Albuquerque on 1 January 2026, minute by minute.
std::vector<Direction> sun_path() {
  Sun sun(Engine::precise, {35.1, -106.6});
  const Instant midnight{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}};
  std::vector<Direction> path;
  for (int minute = 0; minute < 24 * 60; ++minute) {
    const Direction seen = sun(midnight + std::chrono::minutes(minute));
    if (seen.elevation >= 0) path.push_back(seen);
  }
  return path;
}

// The best of a few loops: other work on the machine only ever slows one down.
constexpr int kLoops = 5;

template <typename Work>
void report(const char* what, int repetitions, Work&& work) {
  LoopTiming best = time_loop(repetitions, work);
  for (int loop = 1; loop < kLoops; ++loop) {
    const LoopTiming timing = time_loop(repetitions, work);
    if (timing.nanoseconds_each < best.nanoseconds_each) best = timing;
  }
  std::printf("%-52s %8.1f ns each  (best of %d x %d runs, checksum %g)\n", what,
              best.nanoseconds_each, kLoops, repetitions, best.checksum);
}

// A year of one-minute rows written as CSV by the precise engine, the whole run timed.
void report_year(const char* what, const std::vector<std::string>& arguments) {
  constexpr long kYearRows = 525600;
  const ProgramRun run = run_program(arguments);
  if (run.seconds < 0) {
    std::printf("%-52s failed\n", what);
    return;
  }
  std::printf("%-52s %7.3f s  %ld rows  %5.2f us/row  peak %.1f MB\n", what, run.seconds,
              run.lines - 1, run.seconds * 1e6 / static_cast<double>(kYearRows),
              static_cast<double>(run.peak_kilobytes) / 1024.0);
}

}  // namespace

int main() {
  constexpr int kRuns = 1000000;
  const std::vector<Direction> sky = suns();
  const auto sun = [&](int i) { return sky[static_cast<std::size_t>(i) & (kSuns - 1)]; };

  std::printf("target for single_axis: under %.0f ns a call\n", kTargetNanoseconds);
  const tracking::SingleAxis level{0, 180, -60, 60, false, 0.4, 0};
  report("single_axis, level axis, true tracking", kRuns, [&](int i) {
    const auto aim = tracking::single_axis(sun(i), level);
    return aim ? aim->rotation : 0.0;
  });
  // The report's validation field: an axis on ground falling 10 degrees toward 180.
  const tracking::SingleAxis sloped{9.666, 15, -90, 90, true, 0.5, 2.576};
  report("single_axis, tilted axis on a slope, backtracking", kRuns, [&](int i) {
    const auto aim = tracking::single_axis(sun(i), sloped);
    return aim ? aim->rotation : 0.0;
  });
  // The same field along the sun's own path by day, as a tracker meets it: minute after minute,
  // so that each aim takes the branches of the one before.
  const std::vector<Direction> day_path = sun_path();
  report("single_axis, the same field, the sun's path by day", kRuns, [&](int i) {
    const auto aim =
        tracking::single_axis(day_path[static_cast<std::size_t>(i) % day_path.size()], sloped);
    return aim ? aim->rotation : 0.0;
  });
  const Direction target{20, 0};
  report("mirror_aim (the heliostat's aim, for scale)", kRuns, [&](int i) {
    const auto aim = geometry::mirror_aim(sun(i), target);
    return aim ? aim->elevation : 0.0;
  });
  report("cosine_efficiency", kRuns,
         [&](int i) { return tracking::cosine_efficiency(sun(i), target); });
  report("polar_mount", kRuns,
         [&](int i) { return tracking::polar_mount(sun(i), 43.6).hour_angle; });
  report("target_direction", kRuns, [&](int i) {
    return tracking::target_direction({static_cast<double>(i % 500), 100, 2}, {0, 0, 150}).bearing;
  });
  report("axis_tilt_on_slope and cross_axis_tilt", kRuns, [&](int i) {
    const double azimuth = sun(i).bearing;
    const double tilt = tracking::axis_tilt_on_slope({10, 180}, azimuth);
    return tracking::cross_axis_tilt({10, 180}, azimuth, tilt);
  });

  const std::vector<std::string> year = {
      "--place",           "35.1N,106.6W", "--from", "2026-01-01T00:00Z", "--to",
      "2026-12-31T23:59Z", "--step",       "1m",     "--format",          "csv"};
  std::vector<std::string> tracker = {"tracker", "--slope", "10,180", "--axis-azimuth",
                                      "195",     "--gcr",   "0.5"};
  tracker.insert(tracker.end(), year.begin(), year.end());
  std::vector<std::string> table = {"table"};
  table.insert(table.end(), year.begin(), year.end());
  std::printf("a year at one-minute steps, CSV through a pipe, precise engine:\n");
  report_year("meridane tracker, sloped ground (target: under 1 s)", tracker);
  report_year("meridane table, the sun alone, for scale", table);
  return 0;
}
