// The exact decimal scale of a binary magnitude, for number text: the power of ten that brings a
// Real to eight or nine digits, and the Real times that power rounded to a whole number.
//
// Both are decided exactly. Every magnitude from 2^-32 (about 2.3E-10) to below 2^80 (about
// 1.2E+24), which is nearly every number the program shows, needs nothing wider than 64 bits: the
// significand times a power of five and a power of two on one side, a power of five and a power
// of two on the other. Only the magnitudes beyond that take the slower arbitrary-size integers.
#pragma once

#include <cstdint>

namespace meridane {

// The exact binary parts of a non-zero magnitude: magnitude = significand * 2^exponent, with a
// significand of 24 bits (2^23 <= significand < 2^24) and an exponent from -151 to 103.
struct BinaryParts {
  std::uint64_t significand;
  int exponent;
};

// The smallest k with 10^k >= 2^j.
int smallest_power_of_ten_reaching(int j);

// significand * 2^exponent * 10^k rounded to the nearest whole number, a tie going to the even
// one. The rounded value must stay below 2^31.
std::uint32_t scaled_and_rounded(BinaryParts parts, int k);

}  // namespace meridane
