// Figures for one date's sunrise and sunset, side by side in one run: the precise engine for a
// single date (precise::sunrise_sunset, cold: its sunrise, sunset and noon with the sun's
// direction at each) and date after date at one place (SunriseSunset), the classic engine, and the
// libraries a user would pick instead, each from the date's local midnight: libnova
// (ln_get_solar_rst: rise, set and transit of the centre at -0.8333 degrees), PyEphem
// (next_rising and next_setting, the upper limb on its refracted horizon) and astronomy-engine
// (SearchRiseSet up and down, the upper limb on its refracted horizon), the last two in their own
// processes timing their own loops. The same 2,000 places and dates for all (latitudes within 60
// degrees, dates of 2000-2049, clocks on the nearest whole hour); each figure the median of five
// rounds.
#include <libnova/solar.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "meridane/meridane.hpp"
#include "python_timing.h"

namespace {

using namespace meridane;
using std::chrono::sys_days;

constexpr int kDates = 2000;
constexpr int kRounds = 5;
// SunriseSunset: this many places, a year of dates each.
constexpr int kRunPlaces = 10;
constexpr int kRunDays = 365;

constexpr double kJulianDateOf2000 = 2451544.5;  // 2000-01-01 0h UTC

// Date number i: the same formulae in the peers' scripts.
struct Request {
  Place place;
  int day;           // days from 2000-01-01
  int offset_hours;  // the clock's offset from UTC
};

std::vector<Request> requests() {
  std::vector<Request> result;
  for (int i = 0; i < kDates; ++i) {
    const Place place{-60.0 + (i * 37 % 121), -180.0 + (i * 97 % 360)};
    result.push_back({place, i * 13 % 18262, static_cast<int>(std::lround(place.longitude / 15))});
  }
  return result;
}

std::chrono::year_month_day date_of(const Request& request) {
  return std::chrono::year_month_day{sys_days{std::chrono::year{2000} / 1 / 1} +
                                     std::chrono::days{request.day}};
}

// The median of kRounds rounds of work(), in microseconds per date.
template <typename Work>
double median_microseconds(int dates, Work&& work) {
  std::vector<double> rounds;
  double checksum = 0;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    checksum = work();
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    rounds.push_back(elapsed.count() / dates);
  }
  std::sort(rounds.begin(), rounds.end());
  std::printf("  (checksum %.9g)\n", checksum);
  return rounds[rounds.size() / 2];
}

double seconds_of(const std::optional<SkyEvent>& event) {
  return event ? std::chrono::duration<double>(event->instant.time_since_epoch()).count() : 0;
}

double precise_one_date(const std::vector<Request>& all) {
  return median_microseconds(kDates, [&] {
    double sum = 0;
    for (const Request& request : all) {
      const RiseSetDay day = precise::sunrise_sunset(request.place, date_of(request),
                                                     std::chrono::hours{request.offset_hours});
      sum += seconds_of(day.sunrise) + seconds_of(day.sunset);
    }
    return sum;
  });
}

double precise_date_after_date(const std::vector<Request>& all) {
  return median_microseconds(kRunPlaces * kRunDays, [&] {
    double sum = 0;
    for (int place = 0; place < kRunPlaces; ++place) {
      const Request& request = all[static_cast<std::size_t>(place)];
      precise::SunriseSunset days(request.place,
                                  Zone::fixed(std::chrono::hours{request.offset_hours}));
      const sys_days first{date_of(request)};
      for (int day = 0; day < kRunDays; ++day) {
        const RiseSetDay found =
            days.day(std::chrono::year_month_day{first + std::chrono::days{day}});
        sum += seconds_of(found.sunrise) + seconds_of(found.sunset);
      }
    }
    return sum;
  });
}

double classic_one_date(const std::vector<Request>& all) {
  return median_microseconds(kDates, [&] {
    double sum = 0;
    for (const Request& request : all) {
      const RiseSetDay day = classic::sunrise_sunset(
          request.place, date_of(request), Zone::fixed(std::chrono::hours{request.offset_hours}));
      sum += seconds_of(day.sunrise) + seconds_of(day.sunset);
    }
    return sum;
  });
}

double libnova_one_date(const std::vector<Request>& all) {
  return median_microseconds(kDates, [&] {
    double sum = 0;
    for (const Request& request : all) {
      ln_lnlat_posn observer{request.place.longitude, request.place.latitude};
      ln_rst_time times{};
      const double midnight = kJulianDateOf2000 + request.day - request.offset_hours / 24.0;
      if (ln_get_solar_rst(midnight, &observer, &times) == 0) sum += times.rise + times.set;
    }
    return sum;
  });
}

// PyEphem's own loop over the same dates; negative when it cannot be run.
double pyephem_one_date() {
  const std::string script =
      "/usr/bin/python3 -c '\n"
      "import ephem, statistics, time\n"
      "requests = []\n"
      "for i in range(" +
      std::to_string(kDates) +
      "):\n"
      "    latitude = -60 + i * 37 % 121; longitude = -180 + i * 97 % 360\n"
      "    midnight = ephem.Date(\"2000/1/1\") + i * 13 % 18262 - round(longitude / 15) / 24\n"
      "    requests.append((str(latitude), str(longitude), midnight))\n"
      "observer = ephem.Observer(); sun = ephem.Sun()\n"
      "def run():\n"
      "    total = 0.0\n"
      "    for latitude, longitude, midnight in requests:\n"
      "        observer.lat = latitude; observer.lon = longitude\n"
      "        for search in (observer.next_rising, observer.next_setting):\n"
      "            observer.date = midnight\n"
      "            try: total += search(sun)\n"
      "            except ephem.CircumpolarError: pass\n"
      "    return total\n"
      "rounds = []\n"
      "for _ in range(" +
      std::to_string(kRounds) +
      "):\n"
      "    start = time.perf_counter(); total = run()\n"
      "    rounds.append((time.perf_counter() - start) / len(requests) * 1e6)\n"
      "print(statistics.median(rounds), total)\n'";
  return peer_time(script, 9);
}

// astronomy-engine's own loop in Node; negative when it cannot be run.
double astronomy_engine_one_date() {
  const std::string command =
      "node " MERIDANE_SOURCE_DIR "/bench/peers/astronomy_engine_sunrise.js " MERIDANE_BENCH_PEERS
      "/node_modules/astronomy-engine dates " +
      std::to_string(kDates) + " " + std::to_string(kRounds) + " 2>/dev/null";
  return peer_time(command, 9);
}

void row(const char* what, double each) {
  if (each < 0) {
    std::printf("%-62s could not be run\n", what);
    return;
  }
  std::printf("%-62s %8.2f us per date\n", what, each);
}

}  // namespace

int main() {
  const std::vector<Request> all = requests();
  std::printf("Sunrise and sunset of one date: %d places and dates, medians of %d rounds\n", kDates,
              kRounds);
  const double one_date = precise_one_date(all);
  const double date_after_date = precise_date_after_date(all);
  const double classic_each = classic_one_date(all);
  const double libnova = libnova_one_date(all);
  const double pyephem = pyephem_one_date();
  const double astronomy_engine = astronomy_engine_one_date();
  row("precise::sunrise_sunset, one date (rise, set, noon, directions)", one_date);
  row("precise::SunriseSunset, date after date (a year each place)", date_after_date);
  row("classic::sunrise_sunset, one date", classic_each);
  row("libnova ln_get_solar_rst (rise, set, transit)", libnova);
  row("PyEphem next_rising + next_setting", pyephem);
  row("astronomy-engine SearchRiseSet up + down (Node)", astronomy_engine);
  double fastest = libnova;
  for (const double peer : {pyephem, astronomy_engine}) {
    if (peer > 0) fastest = std::min(fastest, peer);
  }
  std::printf("%-62s %8.1f x (target: at least 4)\n",
              "the fastest peer against precise::sunrise_sunset", fastest / one_date);
  std::printf("%-62s %8.1f x\n", "the fastest peer against SunriseSunset",
              fastest / date_after_date);
  return 0;
}
