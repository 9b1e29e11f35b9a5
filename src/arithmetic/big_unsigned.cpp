#include "arithmetic/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace meridane {
namespace {

constexpr int kLimbBits = 32;
constexpr std::uint32_t kLargestPowerOfTenInLimb = 1000000000;
constexpr int kDigitsInLargestPowerOfTen = 9;
constexpr int kQuotientBits = 31;
constexpr double kLargestQuotient = (1U << kQuotientBits) - 1;
// Three limbs carry more bits than a double holds.
constexpr std::size_t kLeadingLimbs = 3;

}  // namespace

BigUnsigned::BigUnsigned(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= kLimbBits;
  }
}

BigUnsigned BigUnsigned::power_of_ten(int exponent) {
  assert(exponent >= 0);
  BigUnsigned result(1);
  for (; exponent >= kDigitsInLargestPowerOfTen; exponent -= kDigitsInLargestPowerOfTen) {
    result.multiply_add(kLargestPowerOfTenInLimb, 0);
  }
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 10;
  result.multiply_add(rest, 0);
  return result;
}

int BigUnsigned::bit_length() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(limbs_.size() - 1) * kLimbBits +
         static_cast<int>(std::bit_width(limbs_.back()));
}

double BigUnsigned::leading_fraction() const {
  const std::size_t taken = std::min(limbs_.size(), kLeadingLimbs);
  double leading = 0;  // the taken limbs as one number
  for (std::size_t i = limbs_.size(); i-- > limbs_.size() - taken;) {
    leading = std::ldexp(leading, kLimbBits) + limbs_[i];
  }
  const auto bits_below = static_cast<int>(limbs_.size() - taken) * kLimbBits;
  return std::ldexp(leading, bits_below - bit_length());
}

void BigUnsigned::multiply_add(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  trim();
}

void BigUnsigned::shift_left(int bits) {
  assert(bits >= 0);
  if (limbs_.empty() || bits == 0) return;
  const auto whole_limbs = static_cast<std::size_t>(bits / kLimbBits);
  const int rest = bits % kLimbBits;
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next_carry = limb >> (kLimbBits - rest);
      limb = (limb << rest) | carry;
      carry = next_carry;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), whole_limbs, 0);
}

void BigUnsigned::multiply(const BigUnsigned& factor) {
  std::vector<std::uint32_t> product(limbs_.size() + factor.limbs_.size(), 0);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
      const std::uint64_t sum =
          std::uint64_t{limbs_[i]} * factor.limbs_[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(sum);
      carry = sum >> kLimbBits;
    }
    product[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  limbs_ = std::move(product);
  trim();
}

void BigUnsigned::subtract(const BigUnsigned& smaller) {
  assert(compare(*this, smaller) >= 0);
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t subtrahend =
        std::uint64_t{i < smaller.limbs_.size() ? smaller.limbs_[i] : 0} + borrow;
    borrow = std::uint64_t{limbs_[i]} < subtrahend ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(std::uint64_t{limbs_[i]} - subtrahend);
  }
  trim();
}

int compare(const BigUnsigned& a, const BigUnsigned& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

void BigUnsigned::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::uint32_t divide_rounding_to_even(BigUnsigned numerator, const BigUnsigned& denominator) {
  assert(!denominator.is_zero());
  // The quotient estimated from the leading bits of both, which puts it within one of the whole
  // quotient, then made exact; the numerator becomes the remainder.
  const double estimate = std::ldexp(numerator.leading_fraction() / denominator.leading_fraction(),
                                     numerator.bit_length() - denominator.bit_length());
  auto quotient =
      static_cast<std::uint32_t>(std::clamp(std::floor(estimate), 0.0, kLargestQuotient));
  BigUnsigned product = denominator;
  product.multiply_add(quotient, 0);
  while (compare(product, numerator) > 0) {
    product.subtract(denominator);
    --quotient;
  }
  numerator.subtract(product);
  while (compare(numerator, denominator) >= 0) {
    numerator.subtract(denominator);
    ++quotient;
  }
  assert(quotient <= kLargestQuotient);  // the quotient fitted
  numerator.shift_left(1);               // twice the remainder, against the denominator
  const int against_half = compare(numerator, denominator);
  if (against_half > 0 || (against_half == 0 && (quotient & 1U) != 0)) ++quotient;
  return quotient;
}

}  // namespace meridane
