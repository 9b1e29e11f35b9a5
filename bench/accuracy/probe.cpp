// The engines' numbers for the accuracy script: one request a line on standard input, one answer
// a line on standard output, so that one process serves a whole comparison.
//
//   sun ENGINE LATITUDE LONGITUDE UNIX_SECONDS HEIGHT   ->  ELEVATION BEARING
//   day ENGINE UNIX_SECONDS                             ->  DECLINATION EQUATION_OF_TIME
//   riseset ENGINE LATITUDE LONGITUDE YEAR MONTH DAY OFFSET_MINUTES ELEVATION
//                                                       ->  SUNRISE SUNSET STATE
//
// ENGINE is "precise"; degrees, minutes of time and Unix seconds (UTC) throughout; the longitude
// east positive. SUNRISE and SUNSET are Unix seconds or "none"; STATE is "up" (all day), "down"
// (all day) or "crosses". A request the engine refuses is answered "error MESSAGE".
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

precise::Instant instant_of(double unix_seconds) {
  return precise::Instant{std::chrono::microseconds{std::llround(unix_seconds * 1e6)}};
}

std::string unix_seconds_of(const std::optional<precise::Instant>& instant) {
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

std::string sun_answer(std::istream& request, const std::string& engine) {
  double latitude = 0, longitude = 0, unix_seconds = 0, height = 0;
  request >> latitude >> longitude >> unix_seconds >> height;
  if (engine != "precise") throw std::invalid_argument("no engine " + engine);
  const Direction sun =
      precise::sun({latitude, longitude}, instant_of(unix_seconds), {.height = height});
  return pair_of(sun.elevation, sun.bearing);
}

std::string day_answer(std::istream& request, const std::string& engine) {
  double unix_seconds = 0;
  request >> unix_seconds;
  if (engine != "precise") throw std::invalid_argument("no engine " + engine);
  const SolarDay day = precise::solar_day(instant_of(unix_seconds));
  return pair_of(day.declination, day.equation_of_time);
}

std::string rise_set_answer(std::istream& request, const std::string& engine) {
  double latitude = 0, longitude = 0, elevation = 0;
  int year = 0;
  unsigned month = 0, day = 0;
  long offset_minutes = 0;
  request >> latitude >> longitude >> year >> month >> day >> offset_minutes >> elevation;
  if (engine != "precise") throw std::invalid_argument("no engine " + engine);
  const precise::RiseSetDay result = precise::sunrise_sunset(
      {latitude, longitude},
      std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month},
                                  std::chrono::day{day}},
      std::chrono::minutes{offset_minutes}, elevation);
  const char* state = result.up_all_day ? "up" : result.down_all_day ? "down" : "crosses";
  return unix_seconds_of(result.sunrise) + " " + unix_seconds_of(result.sunset) + " " + state;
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
