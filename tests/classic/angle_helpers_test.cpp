#include "classic/angle_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "arithmetic/fault.h"
#include "support/run_time_error.h"

namespace meridane {
namespace {

struct Case {
  double argument;
  double expected;
};

TEST(RoundTenth, RoundsHalvesUpward) {
  static const Case kCases[] = {
      {2.25, 2.3},   {-2.25, -2.2},   {-2.26, -2.3}, {0, 0},     {359.96, 360}, {-22.1, -22.1},
      {39.26, 39.3}, {-15.84, -15.8}, {0.04, 0},     {-0.04, 0}, {-0.05, 0},    {-0.06, -0.1},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(round_tenth(c.argument), Real(c.expected)) << c.argument;
  }
}

TEST(NormalizeBearing, AddsTurnsAsRepeatedAdditionsWould) {
  static const Case kCases[] = {
      {360, 0},  {-360, 0},      {725, 5},       {-0.5, 359.5},   {0, 0},
      {-720, 0}, {-0.000001, 0}, {359.5, 359.5}, {1080.25, 0.25}, {-1000, 80},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(normalize_bearing(c.argument), Real(c.expected)) << c.argument;
  }
}

// The additions themselves, as a reference for the values they finish on in reasonable time.
Real wrap_by_additions(Real x, Real period) {
  while (x.is_negative()) x = x + period;
  while (x >= period) x = x + (-period);
  return x;
}

TEST(WrapIntoPeriod, EqualsTheRepeatedAdditionsBelowTwoToTheTwentySeven) {
  std::mt19937 generator(20240601);
  std::uniform_real_distribution<double> magnitude(-6.0, 5.0);  // decimal exponent
  std::uniform_int_distribution<int> sign(0, 1);
  for (int i = 0; i < 2000; ++i) {
    const double value = std::pow(10.0, magnitude(generator)) * (sign(generator) ? 1 : -1);
    for (double period : {360.0, 24.0}) {
      EXPECT_EQ(wrap_into_period(value, period), wrap_by_additions(value, period)) << value;
    }
  }
  const double kJustBelowLimit = std::ldexp(1.0, 27) - 8;
  for (double value : {kJustBelowLimit, -kJustBelowLimit, -1e-7, -3e-6, 359.99997}) {
    EXPECT_EQ(normalize_bearing(value), wrap_by_additions(value, 360)) << value;
  }
}

TEST(NormalizeBearing, HugeMagnitudesReturnAtOnceWithinOneTurn) {
  for (double value : {1e30, -1e30, 1.7e38, -1.7e38, 1e10, -1e10}) {
    const Real bearing = normalize_bearing(value);
    EXPECT_GE(bearing, Real(0)) << value;
    EXPECT_LT(bearing, Real(360)) << value;
  }
}

TEST(CosineFormula, IsTheCosineOfTheAngleBetweenTwoDirections) {
  EXPECT_EQ(cosine_formula(0, 0, 0), Real(1));
  // Elevations 30 and 60 with equal bearings: the directions are 30 degrees apart.
  const Real degree = Real(std::acos(-1.0) / 180);
  EXPECT_NEAR(cosine_formula(Real(30) * degree, Real(60) * degree, 0).to_double(),
              std::cos(std::acos(-1.0) / 6), 1e-6);
  // Both on the horizon, bearings 90 degrees apart: perpendicular.
  EXPECT_NEAR(cosine_formula(0, 0, Real(90) * degree).to_double(), 0.0, 1e-6);
}

TEST(Arcsine, InvertsTheSineInsideTheOpenInterval) {
  EXPECT_EQ(arcsine(0), Real(0));
  for (double q : {0.5, -0.5, 0.9999, -0.25, 1 - std::ldexp(1.0, -24)}) {
    EXPECT_NEAR(arcsine(q).to_double(), std::asin(Real(q).to_double()), 1e-6) << q;
  }
}

TEST(Arcsine, StopsAtItsNumberedStepOnAndBeyondPlusMinusOne) {
  struct Failure {
    double argument;
    const char* message;
  };
  static const Failure kFailures[] = {
      {1, "Division by zero"},
      {-1, "Division by zero"},
      {1.0000001, "Illegal function call"},
      {-1.5, "Illegal function call"},
  };
  for (const Failure& f : kFailures) {
    EXPECT_TRUE(stops_with(f.message, 130, [&] { arcsine(f.argument); })) << f.argument;
  }
}

}  // namespace
}  // namespace meridane
