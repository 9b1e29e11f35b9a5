// Figures for the sun from many places at one instant, as a field of heliostats or a map asks
// for it: the precise engine through one Sky (its construction included), the stateless
// precise::sun at each place, and PyEphem's Sun.compute at each place (one Python process timing
// its own loop, the observer's date set once); with their ratios and the Sky's agreement with
// precise::sun. Each figure is the best of several rounds over all the places, so that another
// process's burst on a shared machine does not decide a ratio.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "meridane/meridane.hpp"
#include "python_timing.h"

namespace {

using namespace meridane;

constexpr int kPlaces = 10000;
// Rounds over all the places: a round through a Sky makes a fresh one; a stateless round takes
// half a second.
constexpr int kSkyRounds = 20;
constexpr int kStatelessRounds = 3;
constexpr int kPyEphemRounds = 5;

constexpr double kDegree = 3.14159265358979323846 / 180;

const Instant kInstant = std::chrono::sys_days{std::chrono::year{2026} / 3 / 20} +
                         std::chrono::hours{14} + std::chrono::minutes{46};

// Random places over the whole Earth, poles included, uniform by area.
std::vector<Place> places() {
  std::mt19937 generator(2026);
  std::uniform_real_distribution<double> sine_of_latitude(-1, 1);
  std::uniform_real_distribution<double> longitude(-180, 180);
  std::vector<Place> result;
  for (int i = 0; i < kPlaces; ++i) {
    result.push_back({std::asin(sine_of_latitude(generator)) / kDegree, longitude(generator)});
  }
  return result;
}

// The angle between two directions, in degrees, from their unit vectors.
double degrees_apart(const Direction& a, const Direction& b) {
  const auto unit = [](const Direction& d) {
    return std::array<double, 3>{std::cos(d.elevation * kDegree) * std::cos(d.bearing * kDegree),
                                 std::cos(d.elevation * kDegree) * std::sin(d.bearing * kDegree),
                                 std::sin(d.elevation * kDegree)};
  };
  const std::array<double, 3> u = unit(a);
  const std::array<double, 3> v = unit(b);
  const double cross =
      std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
  const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  return std::atan2(cross, dot) / kDegree;
}

// The best of `rounds` runs of work(), which computes `positions` positions and returns a
// checksum of them, in microseconds per position.
template <typename Work>
double best_microseconds_each(int rounds, int positions, Work&& work) {
  double best = 0;
  double checksum = 0;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    checksum += work();
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    if (round == 0 || elapsed.count() < best) best = elapsed.count();
  }
  std::printf("  (checksum %.6g)\n", checksum);
  return best / positions;
}

double through_sky(const std::vector<Place>& all) {
  return best_microseconds_each(kSkyRounds, kPlaces, [&] {
    const precise::Sky sky(kInstant);
    double sum = 0;
    for (const Place& place : all) sum += sky.sun(place).bearing;
    return sum;
  });
}

double sky_construction() {
  int round = 0;
  return best_microseconds_each(kSkyRounds, 1, [&] {
    return precise::Sky(kInstant + std::chrono::seconds{++round}).sun({0, 0}).bearing;
  });
}

double stateless(const std::vector<Place>& all) {
  return best_microseconds_each(kStatelessRounds, kPlaces, [&] {
    double sum = 0;
    for (const Place& place : all) sum += precise::sun(place, kInstant).bearing;
    return sum;
  });
}

// PyEphem's own loop over as many places at the same instant, without refraction, as the
// engines compute here; negative when the module cannot be run.
double pyephem() {
  const std::string script =
      "/usr/bin/python3 -c '\n"
      "import ephem, math, random, time\n"
      "random.seed(2026)\n"
      "places = [(math.asin(random.uniform(-1, 1)), math.radians(random.uniform(-180, 180)))\n"
      "          for _ in range(" +
      std::to_string(kPlaces) +
      ")]\n"
      "observer = ephem.Observer(); observer.pressure = 0\n"
      "observer.date = ephem.Date(\"2026/3/20 14:46\"); sun = ephem.Sun()\n"
      "best = None; total = 0.0\n"
      "for _ in range(" +
      std::to_string(kPyEphemRounds) +
      "):\n"
      "    start = time.perf_counter()\n"
      "    for latitude, longitude in places:\n"
      "        observer.lat = latitude; observer.lon = longitude\n"
      "        sun.compute(observer); total += sun.az\n"
      "    elapsed = time.perf_counter() - start\n"
      "    best = elapsed if best is None else min(best, elapsed)\n"
      "print(best / len(places) * 1e6, total)\n"
      "'";
  return peer_time(script, 6);
}

double worst_disagreement(const std::vector<Place>& all, const precise::Conditions& conditions) {
  const precise::Sky sky(kInstant);
  double worst = 0;
  for (const Place& place : all) {
    worst = std::max(worst, degrees_apart(sky.sun(place, conditions),
                                          precise::sun(place, kInstant, conditions)));
  }
  return worst;
}

void row(const char* engine, double each) {
  std::printf("%-52s %9.3f us per place\n", engine, each);
}

void ratio(const char* what, double slower, double faster) {
  std::printf("%-52s %9.1f x\n", what, slower / faster);
}

}  // namespace

int main() {
  const std::vector<Place> all = places();
  std::printf(
      "Sun from %d random places over the whole Earth at 2026-03-20 14:46 UTC, no refraction;\n"
      "the best of %d rounds through a Sky, %d stateless, %d of PyEphem\n",
      kPlaces, kSkyRounds, kStatelessRounds, kPyEphemRounds);
  const double sky = through_sky(all);
  const double construction = sky_construction();
  const double each_stateless = stateless(all);
  const double each_pyephem = pyephem();
  row("precise::Sky::sun (one Sky for all the places)", sky);
  std::printf("%-52s %9.3f us once\n", "  of which the Sky's construction", construction);
  row("precise::sun (stateless, at each place)", each_stateless);
  if (each_pyephem > 0) {
    row("PyEphem (Sun.compute at each place, its own loop)", each_pyephem);
  } else {
    std::printf("PyEphem: /usr/bin/python3 with the ephem module could not be run\n");
  }
  ratio("precise::sun against the Sky", each_stateless, sky);
  if (each_pyephem > 0) ratio("PyEphem against the Sky", each_pyephem, sky);
  std::printf("%-52s %9.2g degrees\n", "the Sky against precise::sun, worst of the places",
              worst_disagreement(all, {}));
  std::printf(
      "%-52s %9.2g degrees\n", "  the same at 2000 m, 1013 hPa, 15 C, dut1 0.3 s",
      worst_disagreement(all, {.height = 2000, .pressure = 1013, .temperature = 15, .dut1 = 0.3}));
  return 0;
}
