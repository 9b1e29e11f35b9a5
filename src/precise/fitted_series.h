// The series fitted to ERFA's own routines over the engine's span, 1899-12-01 to 2101-02-01 (TT),
// and compiled into the library: 1.5 MB of data (tools/fit_sky_series.cpp makes them, make
// regenerate-sky-series; the errors below are its worst against ERFA at the points halfway
// between those it fits and at the granules' ends).
//
// How the granules were chosen: the Earth's position carries the Moon's monthly pull (4,700 km)
// and its harmonics, so its granules are short; the sun's place about the barycentre moves with
// the planets, slowly; the pole's nutation has terms of a few days to 18.6 years. For each, the
// granule and degree are those of least storage that keep the Earth within a metre and
// 0.25 mm/s (its velocity is the position series' rate) and the pole within a third of a
// milliarcsecond, as trial fits showed: the Earth in 16-day granules needs degree 14 (a fifth
// more data), in 32-day ones degree 24 (degree 22 leaves 3 m and 0.9 mm/s), in 64-day ones more
// than 28, whose errors stay at a kilometre. Coefficients past the first few are stored as 32-bit
// integers (chebyshev_series.h), which halves the data.
#pragma once

#include "precise/chebyshev_series.h"

namespace meridane::precise {

// The Earth's heliocentric position, au, on the axes of the BCRS, as eraEpv00 gives it (its
// velocity is the series' rate): 32-day granules of degree 24, within 0.53 m and 0.18 mm/s.
extern const ChebyshevSeries kEarthHeliocentric;

// The sun's barycentric position, au (eraEpv00's barycentric Earth less its heliocentric one):
// 64-day granules of degree 12. With the Earth's, the barycentric Earth is within 0.70 m and
// 0.19 mm/s.
extern const ChebyshevSeries kSunBarycentric;

// The celestial intermediate pole's X and Y, radians, as eraPnm00b and eraBpn2xy give them (the
// IAU 2000B bias-precession-nutation): 32-day granules of degree 18, within 0.32 mas.
extern const ChebyshevSeries kPoleXY;

// The CIO locator s, radians, as eraS00 gives it for that X and Y: 32-day granules of degree 12,
// within 0.05 mas.
extern const ChebyshevSeries kCioLocator;

}  // namespace meridane::precise
