// A small unsigned integer of any size, for the exact reading of typed numbers: every decimal
// number typed, every value a Real can hold and every halfway point between two of them is a
// ratio of two such integers, so rounding decisions taken on them are exact. (Number text goes the
// other way through std::to_chars.)
#pragma once

#include <cstdint>
#include <vector>

namespace meridane {

class BigUnsigned {
 public:
  BigUnsigned() = default;
  explicit BigUnsigned(std::uint64_t value);

  static BigUnsigned power_of_ten(int exponent);  // 10^exponent, exponent >= 0

  bool is_zero() const { return limbs_.empty(); }
  int bit_length() const;
  // The value over 2^bit_length(), from 0.5 up to 1, rounded to a double (0 for 0).
  double leading_fraction() const;

  void multiply_add(std::uint32_t factor, std::uint32_t addend);  // *this = *this * factor + addend
  void shift_left(int bits);
  void multiply(const BigUnsigned& factor);
  void subtract(const BigUnsigned& smaller);  // requires smaller <= *this

  friend int compare(const BigUnsigned& a, const BigUnsigned& b);  // <0, 0 or >0
  friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

 private:
  void trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

// The quotient numerator / denominator rounded to the nearest whole number, a tie going to the
// even one. The denominator must not be 0 and the rounded quotient must stay below 2^31.
std::uint32_t divide_rounding_to_even(BigUnsigned numerator, const BigUnsigned& denominator);

}  // namespace meridane
