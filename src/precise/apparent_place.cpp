#include "precise/apparent_place.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>

namespace meridane::precise {
namespace {

// Velocities in au per day to units of the speed of light.
constexpr double kAuPerDayInC = ERFA_AULT / ERFA_DAYSEC;

using Vector = std::array<double, 3>;

Vector scaled(double factor, const Vector& v) {
  return {factor * v[0], factor * v[1], factor * v[2]};
}
Vector sum(const Vector& a, const Vector& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
double dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Turns a CIRS vector about the pole by `turn` radians: the frame's x axis to the meridian
// `turn` east of the CIO.
class Turn {
 public:
  explicit Turn(double turn) : cos_turn_(std::cos(turn)), sin_turn_(std::sin(turn)) {}

  Vector operator()(const double (&cirs)[3]) const {
    return {cos_turn_ * cirs[0] + sin_turn_ * cirs[1], -sin_turn_ * cirs[0] + cos_turn_ * cirs[1],
            cirs[2]};
  }

 private:
  double cos_turn_;
  double sin_turn_;
};

// The sun's apparent direction, a unit vector on the turned axes, seen from an observer at
// `position` (au) moving at `velocity` (units of c) on those axes.
Vector apparent_sun(const SkyState& sky, const Turn& frame, const Vector& position,
                    const Vector& velocity) {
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
  // Any finite longitude is a meridian; the remainder is exact, so 190 is -170 to the last bit
  // (and an ordinary longitude is its own remainder).
  const double longitude =
      std::abs(place.longitude) <= 180 ? place.longitude : std::remainder(place.longitude, 360.0);
  const double latitude = place.latitude * ERFA_DD2R;
  const double sin_latitude = std::sin(latitude);
  const double cos_latitude = std::cos(latitude);

  // The point `height` along the ellipsoid's normal, by eraGd2gce's formula: only its distance
  // from the axis and above the equator matter here, not its longitude.
  double equatorial_radius = 0;
  double flattening = 0;
  // WGS84 is always a valid ellipsoid.
  eraEform(ERFA_WGS84, &equatorial_radius, &flattening);
  const double axis_ratio_squared = (1 - flattening) * (1 - flattening);
  // The radius of curvature in the prime vertical; the root is never 0 for a flattening below 1.
  const double normal_radius =
      equatorial_radius /
      std::sqrt(cos_latitude * cos_latitude + axis_ratio_squared * sin_latitude * sin_latitude);
  // Non-negative: the cosine of a latitude within [-90, 90] is.
  const double axis_distance = (normal_radius + height) * cos_latitude;
  const double axial_height = (axis_ratio_squared * normal_radius + height) * sin_latitude;
  return {longitude * ERFA_DD2R,
          sin_latitude,
          cos_latitude,
          axis_distance / ERFA_DAU,
          axial_height / ERFA_DAU,
          kEarthRotationRate * axis_distance / ERFA_CMPS};
}

double earth_rotation_angle(const JulianDate& ut1) { return eraEra00(ut1.day_start, ut1.fraction); }

PoleTilt pole_tilt(const PolarMotion& pole, double rotation_angle) {
  // From the TIRS axes back to the CIRS ones: turned by the rotation angle the other way.
  const double cos_angle = std::cos(rotation_angle);
  const double sin_angle = std::sin(rotation_angle);
  return {{cos_angle * pole.y - sin_angle * pole.x, sin_angle * pole.y + cos_angle * pole.x,
           -pole.s_prime}};
}

Direction topocentric_sun(const SkyState& sky, const Observer& observer, double rotation_angle,
                          const PoleTilt& tilt) {
  // On axes turned to the observer's meridian, the observer stands still at longitude 0 and
  // moves due east (the y axis, towards hour angle -90 degrees).
  const Turn frame(rotation_angle + observer.longitude);
  const Vector intermediate =
      apparent_sun(sky, frame, {observer.axis_distance, 0, observer.axial_height},
                   {0, observer.rotation_speed, 0});
  // On the terrestrial frame's axes: x to the meridian, y to the east, z to the pole.
  const Vector hour_angle_declination = sum(intermediate, cross(frame(tilt.axis), intermediate));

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
  Vector cirs = apparent_sun(sky, Turn(0), {0, 0, 0}, {0, 0, 0});
  double right_ascension = 0;
  double declination = 0;
  eraC2s(cirs.data(), &right_ascension, &declination);
  return {eraAnp(right_ascension), declination};
}

}  // namespace meridane::precise
