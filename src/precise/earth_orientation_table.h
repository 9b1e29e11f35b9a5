// The Earth's orientation as the IERS observed it, one row a day, compiled into the library from
// the IERS EOP 14 C04 series (tools/compact_earth_orientation.cpp makes the table from the series'
// file, eopc04_IAU2000.62-now, as Debian's astropy package ships it: 1962-01-01 to 2022-11-29;
// make regenerate-earth-orientation).
#pragma once

#include <cstdint>
#include <span>

namespace meridane::precise {

// One day at 0h UTC, in the series' own precision, as integers.
struct EarthOrientationDay {
  // UT1 - TAI in units of 0.1 microsecond: UT1 - UTC less TAI - UTC, so that it runs on smoothly
  // across a leap second, where UT1 - UTC steps by a second.
  std::int32_t ut1_minus_tai;
  // The pole's place, x_p and y_p, microarcseconds.
  std::int32_t pole_x;
  std::int32_t pole_y;
};

struct EarthOrientationTable {
  int first_day;  // the Modified Julian Date of the first row
  std::span<const EarthOrientationDay> days;
};

// The units of the table's integers.
inline constexpr double kTableSeconds = 1e-7;
inline constexpr double kTableArcseconds = 1e-6;

extern const EarthOrientationTable kEarthOrientationTable;

}  // namespace meridane::precise
