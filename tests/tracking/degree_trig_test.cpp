// Sines and cosines in degrees: exact at the multiples of 90, which the tracking's degenerate
// cases rely on, and as accurate as the standard functions elsewhere, huge angles included.
#include "tracking/degree_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace meridane::tracking {
namespace {

TEST(DegreeTrig, ExactAtTheQuarterTurns) {
  struct Quarter {
    double degrees, sine, cosine;
  };
  const Quarter quarters[] = {{0, 0, 1},    {90, 1, 0},   {180, 0, -1},  {270, -1, 0},
                              {360, 0, 1},  {-90, -1, 0}, {-180, 0, -1}, {450, 1, 0},
                              {9e20, 0, 1}, {-720, 0, 1}, {3690, 1, 0},  {-3690, -1, 0}};
  for (const Quarter& q : quarters) {
    const SineCosine got = sine_cosine(q.degrees);
    EXPECT_EQ(got.sine, q.sine) << q.degrees;
    EXPECT_EQ(got.cosine, q.cosine) << q.degrees;
  }
}

TEST(DegreeTrig, AgreesWithTheStandardFunctions) {
  std::mt19937_64 generator(71);
  std::uniform_real_distribution<double> angle(-1080, 1080);
  for (int i = 0; i < 100000; ++i) {
    const double degrees = angle(generator);
    const SineCosine got = sine_cosine(degrees);
    const long double radians =
        static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180;
    ASSERT_NEAR(got.sine, static_cast<double>(std::sin(radians)), 4e-16) << degrees;
    ASSERT_NEAR(got.cosine, static_cast<double>(std::cos(radians)), 4e-16) << degrees;
  }
}

TEST(DegreeTrig, BearingsFallWithinOneTurn) {
  EXPECT_EQ(bearing_of(-90), 270);
  EXPECT_EQ(bearing_of(720), 0);
  EXPECT_FALSE(std::signbit(bearing_of(-0.0)));
  EXPECT_EQ(bearing_of(-1e-300), 0);  // a hair below north rounds to north, not 360
  EXPECT_EQ(bearing_of(1e300), std::fmod(1e300, 360.0));
}

}  // namespace
}  // namespace meridane::tracking
