// The sun's apparent place from the sky state: light time, aberration and the observer's own
// position and motion on the rotating Earth. The same steps serve the exact sun and the Tracker;
// only the sky state differs.
#pragma once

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

// Given the sky state, an observer and UT1. Returns the sun's apparent topocentric direction
// (degrees; bearing [0, 360), 0 straight up or down), unrefracted.
Direction topocentric_sun(const SkyState& sky, const Observer& observer, const JulianDate& ut1);

// The sun's apparent geocentric place on the CIRS: right ascension from the CIO and declination
// from the true equator, radians.
struct IntermediatePlace {
  double right_ascension;  // [0, 2 pi)
  double declination;
};

// Given the sky state. Returns the sun's apparent geocentric place.
IntermediatePlace geocentric_sun(const SkyState& sky);

}  // namespace meridane::precise
