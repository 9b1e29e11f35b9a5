// The engines' numbers for the accuracy script: one request a line on standard input, one answer
// a line on standard output, so that one process serves a whole comparison.
//
//   sun ENGINE LATITUDE LONGITUDE UNIX_SECONDS HEIGHT [DUT1]   ->  ELEVATION BEARING
//   day ENGINE UNIX_SECONDS                                    ->  DECLINATION EQUATION_OF_TIME
//   riseset ENGINE LATITUDE LONGITUDE YEAR MONTH DAY OFFSET_MINUTES RULE [DUT1]
//       ->  SUNRISE SUNSET NOON NOON_ELEVATION SUNRISE_BEARING SUNSET_BEARING KIND
//
// ENGINE is "precise" or "classic"; degrees, minutes of time and Unix seconds (UTC) throughout;
// the longitude east positive. RULE is "default" (the engine's sunrise rule: the precise engine's
// upper limb in the standard air, the classic preset) or the centre's geometric elevation. The
// answer is the date's daylight (meridane::RiseSetDay): each value a number or "none", KIND the
// Daylight kind's name. DUT1, UT1 - UTC in seconds for the precise engine, is the IERS's when it
// is left out. A request the engine refuses is answered "error MESSAGE".
//
// The classic engine takes a day of the month and a clock time: it is given the UTC date's month
// and day with the UTC clock time (offset 0) for "sun" and "day", the local date and its offset
// for "riseset". It takes no height.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "meridane/meridane.hpp"

namespace {

using namespace meridane;

Instant instant_of(double unix_seconds) {
  return Instant{std::chrono::microseconds{std::llround(unix_seconds * 1e6)}};
}

std::string unix_seconds_of(const std::optional<Instant>& instant) {
  if (!instant) return "none";
  char text[32];
  std::snprintf(text, sizeof text, "%.6f",
                static_cast<double>(instant->time_since_epoch().count()) / 1e6);
  return text;
}

std::string pair_of(double first, double second) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12g %.12g", first, second);
  return text;
}

void require_engine(const std::string& engine) {
  if (engine != "precise" && engine != "classic")
    throw std::invalid_argument("no engine " + engine);
}

// The classic engine's sun of the day for a civil date.
SolarDay classic_day(const std::chrono::year_month_day& date) {
  return classic::solar_day(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

// The precise engine's UT1 - UTC: the request's last field when it has one, else the IERS's.
std::optional<double> dut1_of(std::istream& request) {
  double dut1 = 0;
  if (request >> dut1) return dut1;
  return std::nullopt;
}

std::string sun_answer(std::istream& request, const std::string& engine) {
  double latitude = 0, longitude = 0, unix_seconds = 0, height = 0;
  request >> latitude >> longitude >> unix_seconds >> height;
  const std::optional<double> dut1 = dut1_of(request);
  require_engine(engine);
  const Instant instant = instant_of(unix_seconds);
  if (engine == "precise") {
    const Direction sun =
        precise::sun({latitude, longitude}, instant,
                     {.height = height, .dut1 = dut1, .refraction = precise::Refraction::off});
    return pair_of(sun.elevation, sun.bearing);
  }
  const auto midnight = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::duration<double, std::ratio<60>> minutes = instant - midnight;
  const Direction sun =
      classic::sun({latitude, longitude}, classic_day(std::chrono::year_month_day{midnight}),
                   {std::floor(minutes.count() / 60), std::fmod(minutes.count(), 60.0)},
                   std::chrono::seconds(0));
  return pair_of(sun.elevation, sun.bearing);
}

std::string day_answer(std::istream& request, const std::string& engine) {
  double unix_seconds = 0;
  request >> unix_seconds;
  require_engine(engine);
  const Instant instant = instant_of(unix_seconds);
  const SolarDay day = engine == "precise" ? precise::solar_day(instant)
                                           : classic_day(std::chrono::year_month_day{
                                                 std::chrono::floor<std::chrono::days>(instant)});
  return pair_of(day.declination, day.equation_of_time);
}

std::string number_of(const std::optional<double>& value) {
  if (!value) return "none";
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", *value);
  return text;
}

const char* kind_name(Daylight kind) {
  switch (kind) {
    case Daylight::rises_and_sets: return "rises_and_sets";
    case Daylight::sets_only: return "sets_only";
    case Daylight::sets_for_day_before: return "sets_for_day_before";
    case Daylight::rises_only: return "rises_only";
    case Daylight::up_all_day: return "up_all_day";
    case Daylight::down_all_day: return "down_all_day";
  }
  return "?";
}

std::string rise_set_answer(std::istream& request, const std::string& engine) {
  double latitude = 0, longitude = 0;
  int year = 0;
  unsigned month = 0, day = 0;
  long offset_minutes = 0;
  std::string rule;
  request >> latitude >> longitude >> year >> month >> day >> offset_minutes >> rule;
  const std::optional<double> dut1 = dut1_of(request);
  require_engine(engine);
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                         std::chrono::day{day}};
  const Zone clock = Zone::fixed(std::chrono::minutes{offset_minutes});
  const Place place{latitude, longitude};
  RiseSetDay result;
  if (engine == "classic") {
    result = rule == "default" ? classic::sunrise_sunset(place, date, clock)
                               : classic::sunrise_sunset(place, date, clock, std::stod(rule));
  } else if (rule == "default") {
    result = precise::sunrise_sunset(place, date, clock, {.dut1 = dut1});
  } else {
    // An explicit elevation is geometric; so are the noon elevation and the bearings compared.
    result = precise::sunrise_sunset(place, date, clock, std::stod(rule),
                                     {.dut1 = dut1, .refraction = precise::Refraction::off});
  }
  const auto instant = [](const std::optional<SkyEvent>& event) -> std::optional<Instant> {
    if (!event) return std::nullopt;
    return event->instant;
  };
  const auto bearing = [](const std::optional<SkyEvent>& event) -> std::optional<double> {
    if (!event) return std::nullopt;
    return event->sun.bearing;
  };
  return unix_seconds_of(instant(result.sunrise)) + " " + unix_seconds_of(instant(result.sunset)) +
         " " + unix_seconds_of(instant(result.noon)) + " " +
         number_of(result.noon ? std::optional<double>(result.noon->sun.elevation) : std::nullopt) +
         " " + number_of(bearing(result.sunrise)) + " " + number_of(bearing(result.sunset)) + " " +
         kind_name(result.kind);
}

std::string answer(const std::string& line) {
  std::istringstream request(line);
  std::string kind, engine;
  request >> kind >> engine;
  if (kind == "sun") return sun_answer(request, engine);
  if (kind == "day") return day_answer(request, engine);
  if (kind == "riseset") return rise_set_answer(request, engine);
  throw std::invalid_argument("no request " + kind);
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    try {
      std::cout << answer(line) << '\n';
    } catch (const std::exception& error) {
      std::cout << "error " << error.what() << '\n';
    }
  }
  return 0;
}
