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
  double axis_distance;   // au from the Earth's axis (polar motion neglected)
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

// Given the sky state, an observer and the Earth rotation angle (radians, any finite value).
// Returns the sun's apparent topocentric direction (degrees; bearing [0, 360), 0 straight up or
// down), unrefracted.
Direction topocentric_sun(const SkyState& sky, const Observer& observer, double rotation_angle);

// The sun's apparent geocentric place on the CIRS: right ascension from the CIO and declination
// from the true equator, radians.
struct IntermediatePlace {
  double right_ascension;  // [0, 2 pi)
  double declination;
};

// Given the sky state. Returns the sun's apparent geocentric place.
IntermediatePlace geocentric_sun(const SkyState& sky);

}  // namespace meridane::precise
