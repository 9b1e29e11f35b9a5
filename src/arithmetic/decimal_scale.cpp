#include "arithmetic/decimal_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <optional>

#include "arithmetic/big_unsigned.h"

namespace meridane {
namespace {

constexpr std::uint64_t kLargestWord = std::numeric_limits<std::uint64_t>::max();
constexpr int kWordBits = std::numeric_limits<std::uint64_t>::digits;

// How many powers of the base, from base^0 on, fit in 64 bits.
constexpr std::size_t count_of_powers_in_word(std::uint64_t base) {
  std::size_t count = 1;
  for (std::uint64_t power = 1; power <= kLargestWord / base; power *= base) ++count;
  return count;
}

// base^0, base^1, ... up to the largest power that fits in 64 bits.
template <std::uint64_t kBase>
constexpr std::array<std::uint64_t, count_of_powers_in_word(kBase)> powers_in_word() {
  std::array<std::uint64_t, count_of_powers_in_word(kBase)> powers{};
  std::uint64_t power = 1;
  for (std::size_t n = 0; n < powers.size(); ++n) {
    powers[n] = power;
    if (n + 1 < powers.size()) power *= kBase;
  }
  return powers;
}

constexpr auto kPowersOfFive = powers_in_word<5>();  // up to 5^27
constexpr auto kPowersOfTen = powers_in_word<10>();  // up to 10^19

// 10^k >= 2^j, decided exactly: in 64 bits up to 10^19 and 2^63, beyond that on big integers.
bool power_of_ten_reaches_power_of_two(int k, int j) {
  if (k >= 0 && j <= 0) return true;
  if (k < 0 && j >= 0) return false;
  // k and j have one sign here: for negative ones 10^k >= 2^j is 2^|j| >= 10^|k|.
  const int tens = std::abs(k);
  const int twos = std::abs(j);
  if (static_cast<std::size_t>(tens) < kPowersOfTen.size() && twos < kWordBits) {
    const std::uint64_t power_of_ten = kPowersOfTen[static_cast<std::size_t>(tens)];
    const std::uint64_t power_of_two = std::uint64_t{1} << twos;
    return k >= 0 ? power_of_ten >= power_of_two : power_of_two >= power_of_ten;
  }
  const BigUnsigned power_of_ten = BigUnsigned::power_of_ten(tens);
  BigUnsigned power_of_two(1);
  power_of_two.shift_left(twos);
  if (k >= 0) return compare(power_of_ten, power_of_two) >= 0;
  return compare(power_of_two, power_of_ten) >= 0;
}

// value * 5^fives * 2^twos (value > 0, fives and twos >= 0), or nothing when it does not fit in
// 64 bits.
std::optional<std::uint64_t> times_powers_in_word(std::uint64_t value, int fives, int twos) {
  if (static_cast<std::size_t>(fives) >= kPowersOfFive.size()) return std::nullopt;
  const std::uint64_t power_of_five = kPowersOfFive[static_cast<std::size_t>(fives)];
  if (power_of_five > kLargestWord / value) return std::nullopt;
  value *= power_of_five;
  if (twos >= kWordBits || value > kLargestWord >> twos) return std::nullopt;
  return value << twos;
}

// numerator / denominator rounded to the nearest whole number, a tie going to the even one.
std::uint64_t quotient_rounded_to_even(std::uint64_t numerator, std::uint64_t denominator) {
  std::uint64_t quotient = numerator / denominator;
  const std::uint64_t remainder = numerator % denominator;
  const std::uint64_t short_of_next = denominator - remainder;  // the way up to quotient + 1
  if (remainder > short_of_next || (remainder == short_of_next && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// The scaled value as a ratio in 64 bits: significand * 2^exponent * 10^k is
// significand * 5^k * 2^(exponent + k), and each power goes to the numerator or the denominator
// by its sign. Nothing when either side does not fit.
std::optional<std::uint32_t> scaled_and_rounded_in_word(BinaryParts parts, int k) {
  const int twos = parts.exponent + k;
  const std::optional<std::uint64_t> numerator =
      times_powers_in_word(parts.significand, std::max(k, 0), std::max(twos, 0));
  const std::optional<std::uint64_t> denominator =
      times_powers_in_word(1, std::max(-k, 0), std::max(-twos, 0));
  if (!numerator || !denominator) return std::nullopt;
  return static_cast<std::uint32_t>(quotient_rounded_to_even(*numerator, *denominator));
}

std::uint32_t scaled_and_rounded_in_big_integers(BinaryParts parts, int k) {
  BigUnsigned numerator(parts.significand);
  BigUnsigned denominator(1);
  if (parts.exponent >= 0) {
    numerator.shift_left(parts.exponent);
  } else {
    denominator.shift_left(-parts.exponent);
  }
  if (k >= 0) {
    numerator.multiply(BigUnsigned::power_of_ten(k));
  } else {
    denominator.multiply(BigUnsigned::power_of_ten(-k));
  }
  return divide_rounding_to_even(numerator, denominator);
}

}  // namespace

int smallest_power_of_ten_reaching(int j) {
  int k = static_cast<int>(std::ceil(j * std::log10(2.0)));
  while (!power_of_ten_reaches_power_of_two(k, j)) ++k;
  while (power_of_ten_reaches_power_of_two(k - 1, j)) --k;
  return k;
}

std::uint32_t scaled_and_rounded(BinaryParts parts, int k) {
  if (const std::optional<std::uint32_t> in_word = scaled_and_rounded_in_word(parts, k)) {
    return *in_word;
  }
  return scaled_and_rounded_in_big_integers(parts, k);
}

}  // namespace meridane
