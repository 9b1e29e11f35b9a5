// A sun of the tests' own, independent of both engines: the low-precision formulae for the sun's
// apparent place given in the Astronomical Almanac (good to about 0.01 degrees from 1950 to
// 2050), the mean sidereal time, and the rotation to elevation and bearing. A chart drawn from it
// differs from one drawn from an engine by less than a cell of either drawing.
#pragma once

#include <chrono>
#include <cmath>
#include <numbers>

#include "chart/sun_paths.h"

namespace meridane::chart {

inline Direction model_sun(const Place& place, Instant instant) {
  using std::cos;
  using std::sin;
  constexpr double rad = std::numbers::pi / 180.0;
  const Instant j2000 =
      std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} + std::chrono::hours{12};
  const double n = std::chrono::duration<double, std::ratio<86400>>(instant - j2000).count();
  // Mean longitude, mean anomaly, ecliptic longitude, obliquity (degrees).
  const double mean_longitude = 280.460 + 0.9856474 * n;
  const double g = (357.528 + 0.9856003 * n) * rad;
  const double lambda = (mean_longitude + 1.915 * sin(g) + 0.020 * sin(2 * g)) * rad;
  const double epsilon = (23.439 - 0.0000004 * n) * rad;
  const double right_ascension = std::atan2(cos(epsilon) * sin(lambda), cos(lambda));
  const double declination = std::asin(sin(epsilon) * sin(lambda));
  // Greenwich mean sidereal time (degrees), then the local hour angle.
  const double sidereal = 280.46061837 + 360.98564736629 * n;
  const double hour_angle = (sidereal + place.longitude) * rad - right_ascension;
  const double latitude = place.latitude * rad;
  // Unit vector toward the sun: east, north, up.
  const double east = -cos(declination) * sin(hour_angle);
  const double north =
      sin(declination) * cos(latitude) - cos(declination) * cos(hour_angle) * sin(latitude);
  const double up =
      sin(declination) * sin(latitude) + cos(declination) * cos(hour_angle) * cos(latitude);
  double bearing = std::atan2(east, north) / rad;
  if (bearing < 0) bearing += 360.0;
  return {std::asin(up) / rad, bearing >= 360.0 ? 0.0 : bearing};
}

inline SunDirection model_sun_at(const Place& place) {
  return [place](Instant instant) { return model_sun(place, instant); };
}

}  // namespace meridane::chart
