// The sun's apparent place from the sky state: light time, aberration and the observer's own
// position and motion on the rotating Earth. The same steps serve the exact sun, the Site and
// the Sky; only the sky state differs.
#pragma once

#include <erfam.h>

#include "meridane/types.hpp"
#include "precise/sky_state.h"

namespace meridane::precise {

// An observer fixed to the Earth, in the terms the apparent place takes.
struct Observer {
  double longitude;     // radians, east positive
  double sin_latitude;  // of the geodetic latitude: the local vertical is the ellipsoid's normal
  double cos_latitude;
  double
      axis_distance;  // au from the Earth's axis (polar motion moves the site by metres: left out)
  double axial_height;    // au north of the equator's plane
  double rotation_speed;  // the speed of the Earth's rotation at the site, in units of c
};

// Given a place and a height above the WGS84 ellipsoid (metres). Returns the observer there.
Observer observer_at(const Place& place, double height);

// The rate of the Earth rotation angle in radians per second of UT1 (IAU 2000, as eraEra00 and
// eraPvtob take it): the angle moves by this times a change of UT1.
inline constexpr double kEarthRotationRate = 1.00273781191135448 * ERFA_D2PI / ERFA_DAYSEC;

// Given UT1. Returns the Earth rotation angle (radians, [0, 2 pi)) by eraEra00.
double earth_rotation_angle(const JulianDate& ut1);

// The pole's tilt of the terrestrial frame (ITRS) against the intermediate one (TIRS) at an
// instant: eraPom00's matrix, R1(-y) R2(-x) R3(s'), to first order in its angles (a few
// microradians, so that the second order is some 1e-11 radians), the rotation v -> v + w x v,
// with w = (y, x, -s') on the TIRS axes; here w on the CIRS axes, as the sky's vectors are.
struct PoleTilt {
  double axis[3];
};

// Given the pole's place and the Earth rotation angle (radians). Returns its tilt.
PoleTilt pole_tilt(const PolarMotion& pole, double rotation_angle);

// Given the sky state, an observer, the Earth rotation angle (radians, any finite value) and the
// pole's tilt then. Returns the sun's apparent topocentric direction (degrees; bearing [0, 360),
// 0 straight up or down), unrefracted, on the horizon of the terrestrial frame: polar motion
// tilts the site's horizon against the celestial pole by up to half an arcsecond.
Direction topocentric_sun(const SkyState& sky, const Observer& observer, double rotation_angle,
                          const PoleTilt& tilt);

// The sun's apparent geocentric place on the CIRS: right ascension from the CIO and declination
// from the true equator, radians.
struct IntermediatePlace {
  double right_ascension;  // [0, 2 pi)
  double declination;
};

// Given the sky state. Returns the sun's apparent geocentric place.
IntermediatePlace geocentric_sun(const SkyState& sky);

}  // namespace meridane::precise
