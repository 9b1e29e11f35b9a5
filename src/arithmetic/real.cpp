#include "arithmetic/real.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "arithmetic/fault.h"

namespace meridane {
namespace {

constexpr int kSignificandBits = Real::kSignificandBits;
constexpr int kSmallestExponent = Real::kSmallestExponent;
constexpr int kLargestExponent = Real::kLargestExponent;

// Rounds a double to the nearest value with a 24-bit significand, ties to even, on its bits: of
// the 52 stored fraction bits the low 29 go, with half their unit added first (one less when the
// kept last bit is even, so that a tie goes to even). A carry out of the fraction moves on into
// the exponent, as rounding up to the next power of two should. Exact for every normal double;
// the rest (tiny subnormals, infinities, NaN) the caller turns into 0 or an overflow anyway.
double round_to_significand(double value) {
  constexpr int kDroppedBits = 52 - (kSignificandBits - 1);
  constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
  constexpr std::uint64_t kHalfUnit = std::uint64_t{1} << (kDroppedBits - 1);
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::uint64_t kept_last_bit = (bits >> kDroppedBits) & 1;
  bits += kHalfUnit - 1 + kept_last_bit;
  bits &= ~kDroppedMask;
  return std::bit_cast<double>(bits);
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
