#include "classic/angle_helpers.h"

#include <cmath>

#include "arithmetic/fault.h"

namespace meridane {
namespace {

constexpr double kDegreesPerTurn = 360.0;

// x - n*period for the whole n that leaves the sign of x and a magnitude below the period. The
// remainder of two floating-point values is always exact, and with a period that is a multiple
// of 8 it is a Real again (a multiple of x's last unit, smaller than x), so nothing rounds here.
Real exact_remainder(Real x, Real period) {
  return Real(std::fmod(x.to_double(), period.to_double()));
}

}  // namespace

Real cosine_formula(Real a, Real b, Real c) {
  Real p = cos(a) * cos(b);
  p = p * cos(c);
  const Real s = sin(a) * sin(b);
  return p + s;
}

Real arcsine(Real q) {
  Real t = q * q;
  t = Real(1) - t;
  t = at_step(kArcsineStep, [&] { return sqrt(t); });
  t = at_step(kArcsineStep, [&] { return q / t; });
  return atan(t);
}

Real round_tenth(Real x) {
  Real t = x * 10;
  t = t + 0.5;
  t = floor(t);
  return t / 10;
}

Real wrap_into_period(Real x, Real period) {
  // The loops below each run at most once after the remainder.
  x = exact_remainder(x, period);
  while (x.is_negative()) x = x + period;
  while (x >= period) x = x + (-period);
  return x;
}

Real normalize_bearing(Real x) { return wrap_into_period(x, kDegreesPerTurn); }

}  // namespace meridane
