#include "vectors/sky_vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace meridane::vectors {
namespace {

constexpr double kTurn = 360.0;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// A horizontal part this small beside the whole is rounding noise: the vector stands within about
// 1e-10 degrees of the zenith or the nadir, and its bearing cannot be told.
constexpr double kVerticalRatio = 1e-12;
constexpr double kStraightUp = 90.0;

// fmod is exact, so a huge angle loses nothing more than its whole turns.
double radians(double degrees) { return std::fmod(degrees, kTurn) * kRadiansPerDegree; }
double degrees(double radians) { return radians / kRadiansPerDegree; }

}  // namespace

SkyVector unit_vector(double elevation_degrees, double bearing_degrees) {
  const double elevation = radians(elevation_degrees);
  const double bearing = radians(bearing_degrees);
  const double horizontal = std::cos(elevation);  // length of the projection on the horizon
  return SkyVector{horizontal * std::sin(bearing), horizontal * std::cos(bearing),
                   std::sin(elevation)};
}

double dot(const SkyVector& a, const SkyVector& b) {
  return a.east * b.east + a.north * b.north + a.up * b.up;
}

double cross_length(const SkyVector& a, const SkyVector& b) {
  const SkyVector cross{a.north * b.up - a.up * b.north, a.up * b.east - a.east * b.up,
                        a.east * b.north - a.north * b.east};
  return length(cross);
}

double length(const SkyVector& v) { return std::hypot(v.east, v.north, v.up); }

SkyVector sum(const SkyVector& a, const SkyVector& b) {
  return SkyVector{a.east + b.east, a.north + b.north, a.up + b.up};
}

double half_angle_cosine(const SkyVector& a, const SkyVector& b) {
  // Two unit vectors at an angle g sum to a vector of length 2 cos(g / 2); rounding may carry it
  // a unit past 2.
  return std::min(length(sum(a, b)) / 2, 1.0);
}

double cosine_efficiency(const Direction& sun, const Direction& target) {
  return half_angle_cosine(unit_vector(sun.elevation, sun.bearing),
                           unit_vector(target.elevation, target.bearing));
}

Direction direction_of(const SkyVector& v) {
  const double horizontal = std::hypot(v.east, v.north);
  if (horizontal <= kVerticalRatio * std::fabs(v.up)) {
    return Direction{v.up < 0.0 ? -kStraightUp : kStraightUp, 0.0};
  }
  const double elevation = degrees(std::atan2(v.up, horizontal));
  double bearing = degrees(std::atan2(v.east, v.north));  // (-180, 180]
  if (bearing < 0.0) bearing += kTurn;
  if (bearing >= kTurn) bearing = 0.0;  // a hair west of north, rounded up to a whole turn
  return Direction{elevation, bearing};
}

}  // namespace meridane::vectors
