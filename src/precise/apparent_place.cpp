#include "precise/apparent_place.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace meridane::precise {
namespace {

// The Earth's rotation rate in radians per second of UT1, as ERFA's eraPvtob takes it.
constexpr double kEarthRotationRate = 1.00273781191135448 * ERFA_D2PI / ERFA_DAYSEC;

// Velocities in au per day to units of the speed of light.
constexpr double kAuPerDayInC = ERFA_AULT / ERFA_DAYSEC;

using Vector = std::array<double, 3>;

Vector scaled(double factor, const Vector& v) {
  return {factor * v[0], factor * v[1], factor * v[2]};
}
Vector sum(const Vector& a, const Vector& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
double dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Rotates a GCRS vector onto the CIRS, then turns it about the pole by `turn` radians (the
// frame's x axis to the meridian `turn` east of the CIO).
class FrameTurn {
 public:
  FrameTurn(const double (&celestial_to_intermediate)[3][3], double turn)
      : matrix_(celestial_to_intermediate), cos_turn_(std::cos(turn)), sin_turn_(std::sin(turn)) {}

  Vector operator()(const double (&gcrs)[3]) const {
    Vector cirs{};
    for (std::size_t row = 0; row < 3; ++row) {
      cirs[row] = matrix_[row][0] * gcrs[0] + matrix_[row][1] * gcrs[1] + matrix_[row][2] * gcrs[2];
    }
    return {cos_turn_ * cirs[0] + sin_turn_ * cirs[1], -sin_turn_ * cirs[0] + cos_turn_ * cirs[1],
            cirs[2]};
  }

 private:
  const double (&matrix_)[3][3];
  double cos_turn_;
  double sin_turn_;
};

// The sun's apparent direction, a unit vector on the turned axes, seen from an observer at
// `position` (au) moving at `velocity` (units of c) on those axes.
Vector apparent_sun(const SkyState& sky, double turn, const Vector& position,
                    const Vector& velocity) {
  const FrameTurn frame(sky.celestial_to_intermediate, turn);

  // Geometric sun from the observer: the geocentre's heliocentric position reversed, less the
  // observer's offset from the geocentre.
  const Vector sun = sum(scaled(-1, frame(sky.earth_from_sun)), scaled(-1, position));

  // Light time: the sun where it was when the light left it.
  const double light_days = std::sqrt(dot(sun, sun)) * ERFA_AULT / ERFA_DAYSEC;
  const Vector emitting = sum(sun, scaled(-light_days, frame(sky.sun_velocity)));

  // Aberration by the observer's barycentric velocity: the Earth's orbit and its rotation.
  const double distance = std::sqrt(dot(emitting, emitting));
  Vector natural = scaled(1 / distance, emitting);
  Vector observer_velocity = sum(scaled(kAuPerDayInC, frame(sky.earth_velocity)), velocity);
  const double reciprocal_lorentz = std::sqrt(1.0 - dot(observer_velocity, observer_velocity));
  Vector apparent{};
  eraAb(natural.data(), observer_velocity.data(), distance, reciprocal_lorentz, apparent.data());
  return apparent;
}

}  // namespace

Observer observer_at(const Place& place, double height) {
  // Any finite longitude is a meridian; the remainder is exact, so 190 is -170 to the last bit.
  const double longitude = std::remainder(place.longitude, 360.0) * ERFA_DD2R;
  const double latitude = place.latitude * ERFA_DD2R;
  double geocentric[3];
  // WGS84 is always a valid ellipsoid and the latitude is checked before, so this cannot fail.
  eraGd2gc(ERFA_WGS84, longitude, latitude, height, geocentric);
  const double axis_distance = std::hypot(geocentric[0], geocentric[1]);
  return {longitude,
          std::sin(latitude),
          std::cos(latitude),
          axis_distance / ERFA_DAU,
          geocentric[2] / ERFA_DAU,
          kEarthRotationRate * axis_distance / ERFA_CMPS};
}

Direction topocentric_sun(const SkyState& sky, const Observer& observer, const JulianDate& ut1) {
  // On axes turned to the observer's meridian, the observer stands still at longitude 0 and
  // moves due east (the y axis, towards hour angle -90 degrees).
  const double turn = eraEra00(ut1.day_start, ut1.fraction) + observer.longitude;
  // x to the meridian, y to the east, z to the pole.
  const Vector hour_angle_declination =
      apparent_sun(sky, turn, {observer.axis_distance, 0, observer.axial_height},
                   {0, observer.rotation_speed, 0});

  // To the horizon: x south, y east, z up.
  const double south = observer.sin_latitude * hour_angle_declination[0] -
                       observer.cos_latitude * hour_angle_declination[2];
  const double east = hour_angle_declination[1];
  const double up = observer.cos_latitude * hour_angle_declination[0] +
                    observer.sin_latitude * hour_angle_declination[2];

  const double bearing = (south != 0.0 || east != 0.0) ? std::atan2(east, -south) * ERFA_DR2D : 0.0;
  const double elevation = std::atan2(up, std::sqrt(south * south + east * east)) * ERFA_DR2D;
  // Adding 360 to a bearing just below 0 can round to 360 itself.
  const double wrapped = bearing < 0 ? bearing + 360 : bearing;
  return {elevation, wrapped < 360 ? wrapped : 0.0};
}

IntermediatePlace geocentric_sun(const SkyState& sky) {
  Vector cirs = apparent_sun(sky, 0, {0, 0, 0}, {0, 0, 0});
  double right_ascension = 0;
  double declination = 0;
  eraC2s(cirs.data(), &right_ascension, &declination);
  return {eraAnp(right_ascension), declination};
}

}  // namespace meridane::precise
