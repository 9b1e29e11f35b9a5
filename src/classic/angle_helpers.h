// The small functions every solar calculation rests on: the spherical cosine rule, the arcsine,
// the rounding of every shown angle to a tenth, and the wrap of an angle into one turn. Each is a
// pure function of Real values with one rounding per step, in the order written in its body.
#pragma once

#include "arithmetic/real.h"
#include "arithmetic/step_numbers.h"

namespace meridane {

// Given three angles in radians: cos a * cos b * cos c + sin a * sin b. With two elevations a and
// b above a common plane and the difference c of their bearings, this is the cosine of the angle
// between the two directions. c enters only through its cosine.
Real cosine_formula(Real a, Real b, Real c);

// The angle in radians, in (-pi/2, pi/2), whose sine is q, for abs(q) < 1: atan(q / sqrt(1 - q*q)).
// No guard of its own: q of exactly +-1 stops with "Division by zero", beyond +-1 with "Illegal
// function call", both as RunTimeError at kArcsineStep. Callers keep such q away.
Real arcsine(Real q);

// x rounded to one decimal, halves upward (2.25 gives 2.3, -2.25 gives -2.2): floor(x*10 + 0.5)/10.
Real round_tenth(Real x);

// x brought into [0, period) as adding the period while x is negative, and then adding minus the
// period while x >= period, would bring it. The period must be a whole multiple of 8 (360 degrees,
// 24 hours). An exact remainder is taken first; for abs(x) < 2^27 every one of those additions is
// exact but the last, so the result is that of the additions themselves. Beyond that the
// additions would round (and from about 2^33 on change nothing at all); the remainder still
// returns at once. A slightly negative x whose sum with the period rounds to the period ends as
// 0, never as the period.
Real wrap_into_period(Real x, Real period);

// An angle in degrees brought into [0, 360): wrap_into_period(x, 360).
Real normalize_bearing(Real x);

}  // namespace meridane
