// Real: the one number type of the program.
//
// A sign and a 24-bit binary significand; non-zero magnitudes from 2^-128 to (1 - 2^-24) * 2^127.
// No infinities, no NaN, no signed zero, no gradual underflow: every result keeps its full 24 bits
// down to 2^-128 and anything smaller becomes 0. Each arithmetic step rounds once, to nearest with
// ties to even. A result beyond the largest Real, a division by 0 and the square root of a negative
// number have no result: they throw Fault with the message the user sees.
//
// The value is held in a double, which stores every Real exactly. Sums, differences, products,
// quotients and square roots are formed in double and then rounded to 24 bits: since 53 >= 2*24 +
// 2, the two roundings give the same result as one correct rounding of the exact value (the exact
// results of two Reals, from about 2^-255 to 2^255, lie far inside the range of a double).
#pragma once

#include <compare>

namespace meridane {

class Real {
 public:
  // The format, stated once: a significand of kSignificandBits bits, and non-zero magnitudes from
  // 2^kSmallestExponent up to, not reaching, 2^kLargestExponent.
  static constexpr int kSignificandBits = 24;
  static constexpr int kSmallestExponent = -128;
  static constexpr int kLargestExponent = 127;

  constexpr Real() = default;
  // The Real nearest to the value; throws Fault("Overflow") beyond the range.
  Real(double value);  // NOLINT(google-explicit-constructor): literals read naturally in formulas

  double to_double() const { return value_; }
  bool is_zero() const { return value_ == 0.0; }
  bool is_negative() const { return value_ < 0.0; }

  friend Real operator+(Real a, Real b);
  friend Real operator-(Real a, Real b);
  friend Real operator*(Real a, Real b);
  friend Real operator/(Real a, Real b);
  Real operator-() const;

  Real& operator+=(Real other) { return *this = *this + other; }
  Real& operator-=(Real other) { return *this = *this - other; }
  Real& operator*=(Real other) { return *this = *this * other; }
  Real& operator/=(Real other) { return *this = *this / other; }

  friend bool operator==(Real a, Real b) { return a.value_ == b.value_; }
  friend std::partial_ordering operator<=>(Real a, Real b) { return a.value_ <=> b.value_; }

  static Real largest();
  static Real smallest_positive();

 private:
  double value_ = 0.0;
};

Real abs(Real x);
Real sqrt(Real x);   // "Illegal function call" for a negative argument
Real sin(Real x);    // radians
Real cos(Real x);    // radians
Real atan(Real x);   // radians, in (-pi/2, pi/2)
Real floor(Real x);  // the greatest whole number not above x

// The nearest whole number, halves away from zero; "Overflow" outside -32768 to 32767.
int round_to_whole(Real x);

}  // namespace meridane
