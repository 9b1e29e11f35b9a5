// A day of heliostat aims: for a place, a date and a target, the direction in which a flat mirror
// must face every half hour while the sun is up, so that it throws sunlight onto the target, and
// the mirror's cosine efficiency then.
//
//   heliostat [latitude longitude month day utc_offset target_bearing target_elevation]
//
// In that order: degrees, north and EAST positive; the offset in hours (local time = UTC +
// offset), taken to the second; the target's bearing before its elevation, as the calculator asks
// for them. Without arguments: Toronto at midsummer on Eastern Standard Time, a target due north
// 10 degrees up.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <meridane/meridane.hpp>

namespace {

struct Request {
  meridane::Place place{43.6, -79.3};
  double month = 6, day = 21, utc_offset = -5;
  meridane::Direction target{10, 0};
};

bool read_number(const char* text, double& number) {
  char* end = nullptr;
  number = std::strtod(text, &end);
  return end != text && *end == '\0';
}

bool read_request(int argc, char** argv, Request& request) {
  if (argc == 1) return true;
  if (argc != 8) return false;
  double* fields[] = {
      &request.place.latitude, &request.place.longitude, &request.month,           &request.day,
      &request.utc_offset,     &request.target.bearing,  &request.target.elevation};
  for (int i = 1; i < argc; ++i) {
    if (!read_number(argv[i], *fields[i - 1])) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  if (!read_request(argc, argv, request)) {
    std::fprintf(stderr,
                 "usage: heliostat [latitude longitude month day utc_offset target_bearing "
                 "target_elevation]\n");
    return 2;
  }
  try {
    const meridane::SolarDay day = meridane::classic::solar_day(request.month, request.day);
    const std::chrono::seconds utc_offset(std::llround(request.utc_offset * 3600));
    std::printf("time   sun elevation  bearing   mirror elevation  bearing  cosine\n");
    for (int half_hour = 0; half_hour < 48; ++half_hour) {
      const int hours = half_hour / 2;
      const int minutes = half_hour % 2 * 30;
      const meridane::classic::ClockTime clock{static_cast<double>(hours),
                                               static_cast<double>(minutes)};
      const meridane::Direction sun = meridane::classic::sun(request.place, day, clock, utc_offset);
      // Night, by the calculator's sunrise rule: nothing to reflect.
      if (sun.elevation < meridane::classic::kPresetElevation) continue;
      const auto mirror = meridane::geometry::mirror_aim(sun, request.target);
      std::printf("%02d:%02d  %13.1f  %7.1f", hours, minutes, sun.elevation, sun.bearing);
      if (mirror) {
        std::printf("  %17.1f  %7.1f  %6.3f\n", mirror->elevation, mirror->bearing,
                    mirror->cosine_efficiency);
      } else {
        std::printf("  the target is opposite the sun\n");
      }
    }
  } catch (const std::exception& error) {  // a date the calculator refuses, a bad number
    std::fprintf(stderr, "heliostat: %s\n", error.what());
    return 1;
  }
  return 0;
}
