// What the sun's apparent place needs from the slowly changing sky at one instant: where the
// Earth is and how it moves, and how the celestial frame stands against the Earth's pole.
#pragma once

#include "precise/time_scales.h"

namespace meridane::precise {

// Vectors on the axes of the CIRS (the GCRS turned by frame bias, precession and nutation onto
// the true equator and the CIO), in au and au per day: what every observer at the instant shares.
struct SkyState {
  double earth_from_sun[3];  // the geocentre's heliocentric position
  double earth_velocity[3];  // the geocentre's barycentric velocity
  double sun_velocity[3];    // the sun's barycentric velocity (for the light time)
};

// The Earth's heliocentric and barycentric position and velocity, as ERFA's eraEpv00 gives them
// (positions in au, velocities in au per day).
struct EarthMotion {
  double heliocentric[2][3];
  double barycentric[2][3];
};

// Given TT (within the fitted series' span: 1899-12-01 to 2101-02-01). Returns the Earth's motion
// as ERFA's eraEpv00 gives it (itself fitted to the JPL DE405 ephemeris for 1900-2100, to a few
// kilometres), from the series fitted to it (precise/fitted_series.h: within a metre and
// 0.2 mm/s), at some 0.1 microseconds in place of eraEpv00's 40.
EarthMotion earth_motion(const JulianDate& tt);

// Given TT, as earth_motion() takes it. Returns the GCRS-to-CIRS matrix of the IAU 2000B
// precession-nutation (within a milliarcsecond of 2000A) through the CIP's X, Y and the CIO
// locator s, as eraPnm00b, eraBpn2xy and eraS00 give them, from the series fitted to them
// (within 0.3 milliarcseconds).
void celestial_to_intermediate(const JulianDate& tt, double matrix[3][3]);

// Given the Earth's motion and the GCRS-to-CIRS matrix. Returns the sky state they make: the
// vectors turned onto the CIRS.
SkyState sky_state(const EarthMotion& earth, const double matrix[3][3]);

// Given TT. Returns the sky state evaluated in full by ERFA.
SkyState sky_state(const JulianDate& tt);

}  // namespace meridane::precise
