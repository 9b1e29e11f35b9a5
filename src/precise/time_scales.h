// From a UTC instant to the time scales ERFA's routines take: TT for the sky's slow motions and
// UT1 for the Earth's rotation; and the pole's place, which comes with UT1 from the IERS.
#pragma once

#include <optional>

#include "meridane/precise.hpp"

namespace meridane::precise {

// A date in ERFA's two-part form: the Julian date of the UTC day's start (it ends in .5), and the
// days since then in the time scale (within [0, 1) but for the scale's offset from UTC). The sum
// is the Julian date; kept apart, the fraction keeps its microseconds.
struct JulianDate {
  double day_start;
  double fraction;
};

// Polar motion: where the celestial intermediate pole stands in the terrestrial frame (ITRS), and
// the TIO locator, radians, as eraPom00 takes them.
struct PolarMotion {
  double x;  // x_p, toward the Greenwich meridian
  double y;  // y_p, toward 90 degrees west
  double s_prime;
};

// What the Earth's rotation needs beyond the sky: UT1 - UTC in seconds and the pole.
struct EarthOrientation {
  double ut1_minus_utc;
  PolarMotion pole;
};

struct TimeScales {
  JulianDate utc;
  JulianDate tt;     // terrestrial time, also taken for TDB (they differ by under 2 ms)
  JulianDate ut1;    // UTC + dut1: the one given, else the IERS's (earth_orientation.h)
  PolarMotion pole;  // the IERS's, or its prediction (earth_orientation.h)
};

// Whether the instant lies within 1900-01-01T00:00 to 2101-01-01T00:00 (UTC, the end excluded).
bool is_supported(Instant instant);

// Given an instant. Throws OutOfSpan unless it is_supported.
void require_supported(Instant instant);

// Given an instant (anywhere within a few days of the supported span) and UT1 - UTC in seconds, or
// nothing for the IERS's value (earth_orientation()).
// Returns the instant in UTC, TT and UT1, with the pole then: TT - UTC from ERFA's leap-second
// table from 1962 (where the IERS's values of UT1 begin) for as long as ERFA vouches for the table
// (through 2026 for ERFA 2.0); TT - UT1 from delta_t_model() before 1962; after ERFA's table,
// TT - UT1 as it was where the table ends, changing from there as delta_t_model() does.
TimeScales time_scales(Instant instant, std::optional<double> dut1);

// Given a date as a year with its fraction (2000.5 is 2000 July 2). Returns TT - UT1 in seconds,
// by the polynomials of Espenak and Meeus for 1900 to 2150 (NASA/TP-2006-214141, "Five
// Millennium Canon of Solar Eclipses", and eclipse.gsfc.nasa.gov/SEcat5/deltatpoly.html); they
// follow the observed values to about a second up to 2005 and run a few seconds above them in
// the 2020s. The first and last pieces extend over the few days just outside.
double delta_t_model(double year);

}  // namespace meridane::precise
