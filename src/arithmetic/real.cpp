#include "arithmetic/real.h"

#include <cmath>

#include "arithmetic/fault.h"

namespace meridane {
namespace {

constexpr int kSignificandBits = 24;
constexpr int kSmallestExponent = -128;  // 2^-128 is the smallest non-zero magnitude
constexpr int kLargestExponent = 127;    // magnitudes stay below 2^127

// Rounds a double to the nearest value with a 24-bit significand, ties to even.
double round_to_significand(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent
  const double significand = std::nearbyint(std::ldexp(fraction, kSignificandBits));
  return std::ldexp(significand, exponent - kSignificandBits);
}

const double kLargest = std::ldexp(1.0 - std::ldexp(1.0, -kSignificandBits), kLargestExponent);
const double kSmallest = std::ldexp(1.0, kSmallestExponent);

}  // namespace

Real::Real(double value) {
  if (value == 0.0) return;  // also turns -0 into the one zero
  const double rounded = round_to_significand(value);
  const double magnitude = std::fabs(rounded);
  if (!(magnitude <= kLargest)) throw Fault("Overflow");  // NaN lands here too
  if (magnitude < kSmallest) return;
  value_ = rounded;
}

Real Real::largest() { return Real(kLargest); }
Real Real::smallest_positive() { return Real(kSmallest); }

Real operator+(Real a, Real b) { return Real(a.value_ + b.value_); }
Real operator-(Real a, Real b) { return Real(a.value_ - b.value_); }
Real operator*(Real a, Real b) { return Real(a.value_ * b.value_); }

Real operator/(Real a, Real b) {
  if (b.value_ == 0.0) throw Fault("Division by zero");
  return Real(a.value_ / b.value_);
}

Real Real::operator-() const { return Real(-value_); }

Real abs(Real x) { return Real(std::fabs(x.to_double())); }

Real sqrt(Real x) {
  if (x.is_negative()) throw Fault("Illegal function call");
  return Real(std::sqrt(x.to_double()));
}

Real sin(Real x) { return Real(std::sin(x.to_double())); }
Real cos(Real x) { return Real(std::cos(x.to_double())); }

Real atan(Real x) {
  // This arithmetic's arctangent of 1 lands one unit above the Real nearest to pi/4 (0.785398245
  // rather than 0.785398185), so that pi = 4 * atan(1) is 3.14159298; every other argument gets
  // the Real nearest to the exact arctangent, kept inside the quarter turns either way.
  static const Real kArctangentOfOne =
      Real(std::atan(1.0)) + Real(std::ldexp(1.0, -kSignificandBits));
  // The Real nearest to pi/2 lies above it; arguments beyond about 6e7, whose arctangent rounds
  // to that Real, get the one just below instead: still within one unit, and inside (-pi/2, pi/2).
  static const Real kBelowQuarterTurn =
      Real(std::acos(0.0)) - Real(std::ldexp(1.0, 1 - kSignificandBits));
  const double value = x.to_double();
  if (value == 1.0) return kArctangentOfOne;
  if (value == -1.0) return -kArctangentOfOne;
  const Real result = Real(std::atan(value));
  if (result > kBelowQuarterTurn) return kBelowQuarterTurn;
  if (result < -kBelowQuarterTurn) return -kBelowQuarterTurn;
  return result;
}

Real floor(Real x) { return Real(std::floor(x.to_double())); }

int round_to_whole(Real x) {
  constexpr double kLowestWhole = -32768.0;
  constexpr double kHighestWhole = 32767.0;
  const double whole = std::round(x.to_double());
  if (whole < kLowestWhole || whole > kHighestWhole) throw Fault("Overflow");
  return static_cast<int>(whole);
}

}  // namespace meridane
