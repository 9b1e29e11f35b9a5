// The Earth's orientation at an instant, beyond what the sky's motions give: UT1 - UTC (how far
// the Earth's rotation has drifted from the atomic clock) and the pole's place in the terrestrial
// frame (polar motion), from the IERS's daily values where they are known and a prediction
// elsewhere.
#pragma once

#include <optional>

#include "precise/time_scales.h"

namespace meridane::precise {

// Given UTC (a Julian date) and TAI - UTC then, in seconds, wherever ERFA's leap-second table
// gives it (it does from 1960 until some years after ERFA's release: always within the IERS
// table).
// Returns the orientation, by period:
//   1962-01-01 to 2022-11-29: the IERS EOP 14 C04 series, interpolated linearly between its
//     daily values (UT1 - UTC through UT1 - TAI, which has no leap-second steps). The series'
//     own errors are some tens of microseconds in UT1 and 0.1 milliarcsecond in the pole since
//     the 1980s, a few milliseconds and some 30 milliarcseconds in the 1960s.
//   After the table: UT1 - UTC goes on from the table's last value at the mean rate of its last
//     year (+0.1 s a year) for one year, then stays there (some 0.08 s): within about 0.1 s for
//     a few years, and within the 0.9 s that leap seconds hold UTC to after that. The pole
//     moves linearly over that year from the table's last place to the IERS's secular pole
//     (IERS Conventions 2010, the 2018 update of section 7.1.4: x = 55.0 + 1.677 t,
//     y = 320.5 + 3.460 t milliarcseconds, t in years from 2000), which it then follows:
//     within some 0.3 arcseconds, the size of the pole's wobble about it.
//   Before 1962: UT1 - UTC is 0 (the instant is read as universal time, as the records of those
//     years give it) and the pole is the secular pole, within some 0.3 arcseconds.
//   The TIO locator s' throughout from eraSp00 (a few tens of microarcseconds).
EarthOrientation earth_orientation(const JulianDate& utc, std::optional<double> tai_minus_utc);

// The first and last days of the IERS table (Modified Julian Dates, 0h UTC).
int first_table_day();
int last_table_day();

}  // namespace meridane::precise
