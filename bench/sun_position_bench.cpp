// Figures for one sun position from each engine and from the libraries a tracker author would
// pick instead: the precise engine stateless and through a Site (a day at one-minute steps,
// its node evaluations included), the classic engine (its sun of the day taken once a day, as the
// calculator does, outside the loop), libnova (the sun's equatorial place and its horizontal
// transform), PyEphem (one Python process timing its own loop) and astronomy-engine (one Node
// process timing its own loop, from the folder `make bench` installs it in); with their ratios.
#include <erfa.h>
#include <libnova/solar.h>
#include <libnova/transform.h>
#include <libnova/utility.h>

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
using std::chrono::microseconds;

constexpr int kPositions = 20000;
constexpr int kTrackedDays = 30;
constexpr int kMinutesADay = 1440;

// The Unix epoch as a Julian date, for libnova.
constexpr double kUnixEpochJulianDate = 2440587.5;

struct Request {
  Place place;
  Instant instant;
};

// Random places and instants of 2000 to 2049, the same for every engine.
std::vector<Request> requests() {
  std::mt19937 generator(2026);
  std::uniform_real_distribution<double> latitude(-66, 66);
  std::uniform_real_distribution<double> longitude(-180, 180);
  const auto first = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};
  const auto last = std::chrono::sys_days{std::chrono::year{2050} / 1 / 1};
  std::uniform_int_distribution<long long> offset(0, microseconds{last - first}.count());
  std::vector<Request> result;
  for (int i = 0; i < kPositions; ++i) {
    result.push_back({{latitude(generator), longitude(generator)},
                      Instant{first} + microseconds{offset(generator)}});
  }
  return result;
}

template <typename Work>
double microseconds_each(int positions, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  const double checksum = work();
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  std::printf("  (checksum %.6g)\n", checksum);
  return elapsed.count() / positions;
}

double precise_sun(const std::vector<Request>& all) {
  return microseconds_each(kPositions, [&] {
    double sum = 0;
    for (const Request& request : all) sum += precise::sun(request.place, request.instant).bearing;
    return sum;
  });
}

// ERFA's Earth ephemeris alone at the same instants (TT taken as UTC here): the routine the
// engine's fitted series stand in for.
double earth_ephemeris(const std::vector<Request>& all) {
  return microseconds_each(kPositions, [&] {
    double sum = 0;
    for (const Request& request : all) {
      double heliocentric[2][3];
      double barycentric[2][3];
      eraEpv00(kUnixEpochJulianDate,
               static_cast<double>(request.instant.time_since_epoch().count()) / 86400e6,
               heliocentric, barycentric);
      sum += heliocentric[0][0];
    }
    return sum;
  });
}

double site_days(const std::vector<Request>& all) {
  return microseconds_each(kTrackedDays * kMinutesADay, [&] {
    double sum = 0;
    for (int day = 0; day < kTrackedDays; ++day) {
      precise::Site site(all[static_cast<std::size_t>(day)].place);
      const auto midnight =
          std::chrono::floor<std::chrono::days>(all[static_cast<std::size_t>(day)].instant);
      for (int minute = 0; minute < kMinutesADay; ++minute) {
        sum += site.sun(midnight + std::chrono::minutes{minute}).bearing;
      }
    }
    return sum;
  });
}

double classic_sun(const std::vector<Request>& all) {
  struct ClassicRequest {
    Place place;
    SolarDay day;
    double hours, minutes;
  };
  std::vector<ClassicRequest> classic_requests;
  for (const Request& request : all) {
    const auto midnight = std::chrono::floor<std::chrono::days>(request.instant);
    const std::chrono::year_month_day date{midnight};
    const std::chrono::duration<double, std::ratio<60>> minutes = request.instant - midnight;
    classic_requests.push_back(
        {request.place,
         classic::solar_day(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())),
         std::floor(minutes.count() / 60), std::fmod(minutes.count(), 60.0)});
  }
  return microseconds_each(kPositions, [&] {
    double sum = 0;
    for (const ClassicRequest& request : classic_requests) {
      sum += classic::sun(request.place, request.day, {request.hours, request.minutes},
                          std::chrono::seconds(0))
                 .bearing;
    }
    return sum;
  });
}

double libnova_sun(const std::vector<Request>& all) {
  return microseconds_each(kPositions, [&] {
    double sum = 0;
    for (const Request& request : all) {
      const double julian_date =
          kUnixEpochJulianDate +
          static_cast<double>(request.instant.time_since_epoch().count()) / 86400e6;
      ln_equ_posn equatorial{};
      ln_get_solar_equ_coords(julian_date, &equatorial);
      ln_lnlat_posn observer{request.place.longitude, request.place.latitude};
      ln_hrz_posn horizontal{};
      ln_get_hrz_from_equ(&equatorial, &observer, julian_date, &horizontal);
      sum += horizontal.az;
    }
    return sum;
  });
}

// PyEphem's own loop over as many positions, timed inside the Python process; negative when the
// module cannot be run.
double pyephem_sun() {
  const std::string script =
      "/usr/bin/python3 -c '\n"
      "import ephem, random, time\n"
      "random.seed(2026)\n"
      "requests = [(random.uniform(-66, 66), random.uniform(-180, 180),\n"
      "             ephem.Date(\"2000/1/1\") + random.uniform(0, 18263)) for _ in range(" +
      std::to_string(kPositions) +
      ")]\n"
      "observer = ephem.Observer(); observer.pressure = 0; sun = ephem.Sun()\n"
      "start = time.perf_counter(); total = 0.0\n"
      "for latitude, longitude, date in requests:\n"
      "    observer.lat = str(latitude); observer.lon = str(longitude); observer.date = date\n"
      "    sun.compute(observer); total += sun.az\n"
      "print((time.perf_counter() - start) / len(requests) * 1e6, total)\n"
      "'";
  return peer_time(script, 6);
}

// astronomy-engine's own loop in Node, as many positions; negative when it cannot be run.
double astronomy_engine_sun() {
  const std::string command = "node " MERIDANE_SOURCE_DIR
                              "/bench/peers/astronomy_engine_sun.js " MERIDANE_BENCH_PEERS
                              "/node_modules/astronomy-engine " +
                              std::to_string(kPositions) + " 2>/dev/null";
  return peer_time(command, 6);
}

void row(const char* engine, double each) {
  std::printf("%-48s %9.3f us per position\n", engine, each);
}

void ratio(const char* what, double slower, double faster) {
  std::printf("%-48s %9.1f x\n", what, slower / faster);
}

}  // namespace

int main() {
  const std::vector<Request> all = requests();
  std::printf(
      "Sun positions: %d random places and instants of 2000-2049; the Site on %d days "
      "at one-minute steps\n",
      kPositions, kTrackedDays);
  const double stateless = precise_sun(all);
  const double ephemeris = earth_ephemeris(all);
  const double tracked = site_days(all);
  const double classic_each = classic_sun(all);
  const double libnova = libnova_sun(all);
  const double pyephem = pyephem_sun();
  const double astronomy_engine = astronomy_engine_sun();
  row("precise::sun", stateless);
  row("eraEpv00 alone (what the series are fitted to)", ephemeris);
  row("precise::Site::sun (a day, one-minute steps)", tracked);
  row("classic::sun (solar_day once a day)", classic_each);
  row("libnova (solar equatorial + horizontal)", libnova);
  if (pyephem > 0) {
    row("PyEphem (Sun.compute, in its own loop)", pyephem);
  } else {
    std::printf("PyEphem: /usr/bin/python3 with the ephem module could not be run\n");
  }
  if (astronomy_engine > 0) {
    row("astronomy-engine (Equator + Horizon, in Node)", astronomy_engine);
  } else {
    std::printf("astronomy-engine: node with the module in " MERIDANE_BENCH_PEERS
                " could not be run\n");
  }
  ratio("precise::sun against the Site", stateless, tracked);
  ratio("libnova against precise::sun", libnova, stateless);
  ratio("libnova against the Site", libnova, tracked);
  ratio("libnova against classic::sun", libnova, classic_each);
  if (astronomy_engine > 0) {
    ratio("astronomy-engine against precise::sun", astronomy_engine, stateless);
    ratio("astronomy-engine against the Site", astronomy_engine, tracked);
  }
  if (pyephem > 0) {
    ratio("PyEphem against precise::sun", pyephem, stateless);
    ratio("PyEphem against the Site", pyephem, tracked);
    ratio("PyEphem against classic::sun", pyephem, classic_each);
  }
  return 0;
}
