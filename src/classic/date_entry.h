// The sun's declination and the equation of time for a date, from the calendar and the ten-day
// ephemeris table at the start of the built-in data. The table has one row every ten days, row k
// for day number 10k - 10 (22 December of the year before to 6 January of the year after); each
// row is the declination in degrees and the equation of time in degrees of arc. A date's values
// come from the parabola through the row nearest to it and its two neighbours.
#pragma once

#include "arithmetic/real.h"
#include "classic/data_stream.h"

namespace meridane {

struct SolarEphemeris {
  Real day_number;        // days from 1 January (= 0); no leap years
  Real declination;       // degrees, north positive
  Real equation_of_time;  // degrees of arc (4 minutes of time each), positive: sundial ahead
};

// The accepted dates: day from 1 to 31 and month from 1 to 12, bounds included. Neither whether
// the day exists in the month nor whether the numbers are whole is checked.
bool is_accepted_date(Real month, Real day);

// Given the rows (t - 10, v0), (t, v1), (t + 10, v2) of one table column, the value at day
// number n of the parabola through them, written in the absolute day number:
//   a = ((v2 - 2 v1) + v0) / 200,  b = (v2 - v0) / 20 - (2 a) t,  c = v1 - ((a t) + b) t,
//   value = ((a n) n + b n) + c,
// each step rounded once, in that order.
Real three_point_interpolation(Real v0, Real v1, Real v2, Real t, Real n);

// The day number and the solar ephemeris for an accepted date, read from the stream (which is
// rewound first and left in the middle of the table). The whole part of month (1 to 12) counts
// the calendar items added, so a fraction of a month has no effect; a fractional day gives a
// fractional day number. A date on a row of the table takes that row unchanged; any other date is
// interpolated between the nearest row (a day number ending in exactly 5 goes to the later one)
// and its neighbours. Reading failures are those of the stream.
SolarEphemeris solar_ephemeris(DataStream& data, Real month, Real day);

}  // namespace meridane
