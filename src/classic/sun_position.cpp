#include "classic/sun_position.h"

#include "arithmetic/fault.h"
#include "classic/angle_helpers.h"

namespace meridane {
namespace {

constexpr double kDegreesPerHour = 15.0;
constexpr double kDegreesPerMinute = 0.25;
constexpr double kMidnightToNoon =
    180.0;  // the hour angle counts from noon, the clock from midnight

// A sine that rounding carried beyond +-1 is +-1 itself.
Real within_unit(Real sine) {
  if (sine > Real(1)) return 1;
  if (sine < Real(-1)) return -1;
  return sine;
}

// The bearing in radians from the elevation e and minus the local hour angle n: its sine, and a
// quadrant test unless the sine is +-1 (the sun due east or west).
//
// An elevation taken as a right angle (its sine exactly +-1) is pi * 0.5, whose Real cosine is a
// tiny negative number instead of 0; divided by it, the sun's east component would give the
// bearing's sine the wrong sign. There the sine takes the sign of the east component
// cos(declination) * sin(n) (positive before apparent noon), so that the bearing points to the
// side where the sun stands.
Real sun_bearing(const AngleUnits& units, const Location& place, const SunOfDay& sun, Real e,
                 Real n, bool right_angle_elevation) {
  const Real pi = units.pi;
  Real q = 0;  // at the zenith or nadir itself the quadrant test settles the bearing
  const Real cos_e = cos(e);
  if (!cos_e.is_zero()) {
    const Real east = cos(sun.declination) * sin(n);
    q = east / cos_e;
    if (right_angle_elevation && q.is_negative() != east.is_negative()) q = -q;
    q = within_unit(q);
    if (abs(q) == Real(1)) return (q * pi) * 0.5;
  }
  Real b = arcsine(q);
  Real a = pi * 0.5;
  a = a + place.latitude_rad;
  // The sun's northward component, cos(elevation) * cos(bearing): negative south of east-west.
  const Real k = cosine_formula(a, sun.declination, n);
  if (k.is_negative()) b = pi - b;
  return b;
}

}  // namespace

SunDirection sun_direction(const AngleUnits& units, const Location& place, const SunOfDay& sun,
                           Real offset_in_use, ClockTime time) {
  const Real pi = units.pi;
  const Real deg_to_rad = units.deg_to_rad;

  Real g = at_step(kGreenwichHourAngleStep, [&] {
    Real angle = time.hours - offset_in_use;  // the Greenwich clock hour
    angle = angle * kDegreesPerHour;
    const Real minutes_angle = time.minutes * kDegreesPerMinute;
    angle = angle + minutes_angle;
    angle = angle + sun.equation_of_time;  // apparent instead of mean time
    angle = angle + kMidnightToNoon;
    return angle;
  });
  g = normalize_bearing(g);
  g = g * deg_to_rad;
  // Minus the local hour angle: positive before local apparent noon, with the sun in the east.
  const Real n = place.longitude_degrees * deg_to_rad - g;

  const Real s = within_unit(cosine_formula(place.latitude_rad, sun.declination, n));
  const bool right_angle_elevation = abs(s) == Real(1);
  const Real e = right_angle_elevation ? (s * pi) * 0.5 : arcsine(s);

  const Real b = sun_bearing(units, place, sun, e, n, right_angle_elevation);

  const Real elevation_degrees = e / deg_to_rad;
  Real bearing_degrees = b / deg_to_rad;
  bearing_degrees = normalize_bearing(bearing_degrees);
  return SunDirection{e, b, elevation_degrees, bearing_degrees};
}

}  // namespace meridane
