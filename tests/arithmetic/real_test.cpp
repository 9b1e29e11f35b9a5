#include "arithmetic/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "arithmetic/fault.h"

namespace meridane {
namespace {

double power_of_two(int exponent) { return std::ldexp(1.0, exponent); }

const double kLargest = std::ldexp(1.0 - power_of_two(-24), 127);
const double kSmallest = power_of_two(-128);

struct ArithmeticCase {
  std::string what;
  std::function<Real()> step;
  double expected;
};

TEST(RealTest, EachStepRoundsOnceToNearestEvenAndFlushesBelowTheSmallest) {
  const Real one = 1;
  const Real smallest = Real::smallest_positive();
  const Real largest = Real::largest();
  const std::vector<ArithmeticCase> cases = {
      {"2^24 + 1 is a tie, the even neighbour below wins", [] { return Real(16777216) + 1; },
       16777216},
      {"2^24 + 3 is a tie, the even neighbour above wins", [] { return Real(16777216) + 3; },
       16777220},
      {"1 + half a unit ties down to 1", [&] { return one + power_of_two(-24); }, 1},
      {"1 + 1.5 units ties up to the even 1 + 2 units",
       [&] { return one + Real(3 * power_of_two(-24)); }, 1 + power_of_two(-22)},
      {"just above half a unit rounds up",
       [&] { return one + Real(power_of_two(-24) + power_of_two(-40)); }, 1 + power_of_two(-23)},
      {"a difference is exact when it can be", [] { return Real(1.5) - Real(0.75); }, 0.75},
      {"two thirds", [] { return Real(2) / 3; }, 0.666666686534881591796875},
      {"the quotient of 1 by 10", [] { return Real(1) / 10; }, 0.100000001490116119384765625},
      {"an exact product of full significands", [] { return Real(4095) * Real(4097); }, 16777215},
      {"1e-20 * 1e-20 vanishes without a message", [] { return Real(1e-20) * Real(1e-20); }, 0},
      {"the largest Real stays", [&] { return largest * one; }, kLargest},
      {"a quarter unit above the largest rounds back to it",
       [&] { return largest + power_of_two(101); }, kLargest},
      {"2^-128 keeps", [&] { return smallest * one; }, kSmallest},
      {"2^-129 flushes to 0", [&] { return smallest * 0.5; }, 0},
      {"2^-128 - 2^-152 has 24 bits but lies below 2^-128: 0",
       [&] { return smallest * Real(1 - power_of_two(-24)); }, 0},
      {"a product just below 2^-128 rounds up to it and keeps",
       [] { return Real(std::ldexp(11865938, -100)) * Real(std::ldexp(11860629, -75)); },
       kSmallest},
      {"just above 2^-128 every one of the 24 bits stays",
       [&] { return smallest * Real(1 + power_of_two(-23)); }, kSmallest + power_of_two(-151)},
      {"below 2^-126 the low bits stay too",
       [&] { return Real(power_of_two(-127)) * Real(1 - power_of_two(-24)); },
       power_of_two(-127) - power_of_two(-151)},
      {"a tiny quotient flushes", [&] { return smallest / 3; }, 0},
      {"negation is exact", [&] { return -largest; }, -kLargest},
      {"abs is exact", [] { return abs(Real(-2.5)); }, 2.5},
      {"scaling by 4 is exact", [] { return Real(0.785398244857788085937500) * 4; },
       3.1415929794311523},
  };
  for (const ArithmeticCase& c : cases) {
    EXPECT_EQ(c.step().to_double(), c.expected) << c.what;
  }
}

TEST(RealTest, ZeroHasNoSign) {
  const std::vector<Real> zeros = {
      Real(-1) * Real(0),         Real(0) / Real(-5), Real(-3) - Real(-3),
      Real(-1e-20) * Real(1e-20), -Real(0),           Real(-0.0)};
  for (const Real zero : zeros) {
    EXPECT_TRUE(zero.is_zero());
    EXPECT_FALSE(zero.is_negative());
    EXPECT_FALSE(std::signbit(zero.to_double()));
    EXPECT_EQ(zero, Real(0));
  }
}

void expect_fault(const std::function<void()>& step, const std::string& message) {
  try {
    step();
    ADD_FAILURE() << "no fault, expected " << message;
  } catch (const Fault& fault) {
    EXPECT_EQ(std::string(fault.what()), message);
  }
}

TEST(RealTest, StepsWithoutResultFault) {
  const Real largest = Real::largest();
  expect_fault([] { Real(1e20) * Real(1e20); }, "Overflow");
  expect_fault([&] { largest + largest; }, "Overflow");
  expect_fault([&] { largest * 2; }, "Overflow");
  expect_fault([&] { -largest - largest; }, "Overflow");
  // Half a unit above the largest is a tie that goes to the even 2^127, beyond the range.
  expect_fault([&] { largest + power_of_two(102); }, "Overflow");
  expect_fault([] { Real(1e39); }, "Overflow");
  expect_fault([] { Real(1) / Real(0); }, "Division by zero");
  expect_fault([] { Real(0) / Real(0); }, "Division by zero");
  expect_fault([] { Real(1) / (Real(2) - Real(2)); }, "Division by zero");
  expect_fault([] { sqrt(Real(-1)); }, "Illegal function call");
  expect_fault([] { sqrt(-Real::smallest_positive()); }, "Illegal function call");
  expect_fault([] { round_to_whole(Real(32767.5)); }, "Overflow");
  expect_fault([] { round_to_whole(Real(-32768.5)); }, "Overflow");
  expect_fault([] { round_to_whole(Real(1e30)); }, "Overflow");
}

TEST(RealTest, SquareRootFloorAndWholeNumbers) {
  EXPECT_EQ(sqrt(Real(-3) - Real(-3)).to_double(), 0);
  EXPECT_EQ(sqrt(Real(0)).to_double(), 0);
  EXPECT_EQ(sqrt(Real(2)).to_double(), 1.41421353816986083984375);
  EXPECT_EQ(sqrt(Real(6.25)).to_double(), 2.5);
  EXPECT_EQ(sqrt(Real::smallest_positive()).to_double(), power_of_two(-64));

  const std::vector<std::pair<double, double>> floors = {
      {-0.5, -1}, {0.5, 0}, {2.5, 2}, {-2, -2}, {-22.1, -23}, {0x1p100, 0x1p100}, {0.25, 0}};
  for (const auto& [argument, expected] : floors) {
    const Real result = floor(Real(argument));
    EXPECT_EQ(result.to_double(), expected) << argument;
    if (result.is_zero()) {
      EXPECT_FALSE(std::signbit(result.to_double())) << argument;
    }
  }

  const std::vector<std::pair<double, int>> wholes = {
      {2.5, 3}, {-2.5, -3}, {2.4, 2}, {-0.4, 0}, {7, 7}, {32767, 32767}, {-32768, -32768}};
  for (const auto& [argument, expected] : wholes) {
    EXPECT_EQ(round_to_whole(Real(argument)), expected) << argument;
  }
}

TEST(RealTest, TrigonometryAndPi) {
  const Real pi = atan(Real(1)) * 4;
  EXPECT_EQ(atan(Real(1)).to_double(), 0.785398244857788085937500);
  EXPECT_EQ(atan(Real(-1)).to_double(), -0.785398244857788085937500);
  EXPECT_EQ(pi.to_double(), 3.1415929794311523);  // the Real above the one nearest to pi
  EXPECT_EQ(atan(Real(0)).to_double(), 0);

  const double quarter_turn = std::acos(0.0);
  for (const double argument : {1e8, 1e30, 1.7e38}) {
    EXPECT_LT(atan(Real(argument)).to_double(), quarter_turn) << argument;
    EXPECT_GT(atan(Real(-argument)).to_double(), -quarter_turn) << argument;
    EXPECT_NEAR(atan(Real(argument)).to_double(), quarter_turn, power_of_two(-23)) << argument;
  }

  const Real cosine_of_right_angle = cos(pi * 0.5);
  EXPECT_FALSE(cosine_of_right_angle.is_zero());
  EXPECT_LT(std::fabs(cosine_of_right_angle.to_double()), 1e-6);

  for (const double argument : {1e30, -1e30, 1.7e38, 123456789.0}) {
    for (const Real value : {sin(Real(argument)), cos(Real(argument))}) {
      EXPECT_LE(value.to_double(), 1) << argument;
      EXPECT_GE(value.to_double(), -1) << argument;
    }
  }
  EXPECT_NEAR(sin(pi / 6).to_double(), 0.5, 1e-6);
  EXPECT_NEAR(cos(pi * 4).to_double(), 1, 1e-6);
}

// Where the hardware's 24-bit arithmetic has the same range (results between 2^-126 and 2^127),
// it is correctly rounded too: every step must agree with it exactly.
TEST(RealTest, AgreesWithCorrectlyRoundedSinglePrecision) {
  std::mt19937 generator(20240611);
  std::uniform_int_distribution<std::uint32_t> significand(1U << 23, (1U << 24) - 1);
  std::uniform_int_distribution<int> exponent(-60, 30);
  const auto random_real = [&] {
    const float value = std::ldexp(static_cast<float>(significand(generator)), exponent(generator));
    return generator() % 2 == 0 ? value : -value;
  };
  const auto agrees = [](float expected, Real actual) {
    return static_cast<double>(expected) == actual.to_double();
  };
  for (int trial = 0; trial < 20000; ++trial) {
    const float a = random_real();
    const float b = random_real();
    const Real x = a;
    const Real y = b;
    ASSERT_TRUE(agrees(a + b, x + y)) << a << " + " << b;
    ASSERT_TRUE(agrees(a - b, x - y)) << a << " - " << b;
    ASSERT_TRUE(agrees(a * b, x * y)) << a << " * " << b;
    ASSERT_TRUE(agrees(a / b, x / y)) << a << " / " << b;
    ASSERT_TRUE(agrees(std::sqrt(std::fabs(a)), sqrt(abs(x)))) << "sqrt " << a;
  }
}

}  // namespace
}  // namespace meridane
