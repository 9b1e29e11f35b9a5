// The crossing search on functions whose crossings are known.
#include "precise/crossing_search.h"

#include <gtest/gtest.h>

#include <cmath>

namespace meridane::precise {
namespace {

constexpr double kDay = 86400;
constexpr double kStep = 1800;
constexpr double kTolerance = 1e-4;
constexpr double kPi = 3.14159265358979323846;

TEST(CrossingSearch, FindsBothCrossingsOfADailyWave) {
  // Zero at 6h (upward) and 18h (downward).
  const auto wave = [](double t) { return -std::cos(2 * kPi * t / kDay); };
  const auto crossings = find_crossings(wave, kDay, kStep, kTolerance);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_NEAR(crossings[0].time, kDay / 4, kTolerance);
  EXPECT_TRUE(crossings[0].upward);
  EXPECT_NEAR(crossings[1].time, 3 * kDay / 4, kTolerance);
  EXPECT_FALSE(crossings[1].upward);
}

// A peak that pokes above zero for twenty seconds between two samples, in the day and at its very
// ends, where the samples beyond the interval bracket it.
TEST(CrossingSearch, FindsAPeakBetweenTwoSamples) {
  for (const double peak : {43210.0, 900.0, kDay - 900.0}) {
    const auto narrow = [peak](double t) { return 1e-4 - std::pow((t - peak) / 1000, 2); };
    const auto crossings = find_crossings(narrow, kDay, kStep, kTolerance);
    ASSERT_EQ(crossings.size(), 2u) << peak;
    EXPECT_NEAR(crossings[0].time, peak - 10, 1e-3);
    EXPECT_TRUE(crossings[0].upward);
    EXPECT_NEAR(crossings[1].time, peak + 10, 1e-3);
    EXPECT_FALSE(crossings[1].upward);
  }
}

TEST(CrossingSearch, FindsATroughBetweenTwoSamples) {
  const auto narrow = [](double t) { return std::pow((t - 20000) / 1000, 2) - 1e-4; };
  const auto crossings = find_crossings(narrow, kDay, kStep, kTolerance);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_FALSE(crossings[0].upward);
  EXPECT_TRUE(crossings[1].upward);
}

// A crossing just outside the interval is not reported, one just inside is; the interval's end
// belongs to the next.
TEST(CrossingSearch, KeepsOnlyCrossingsWithinTheInterval) {
  const auto before = [](double t) { return t + 1; };
  EXPECT_TRUE(find_crossings(before, kDay, kStep, kTolerance).empty());
  const auto at_start = [](double t) { return t - 0.01; };
  EXPECT_EQ(find_crossings(at_start, kDay, kStep, kTolerance).size(), 1u);
  const auto at_end = [](double t) { return t - kDay; };
  EXPECT_TRUE(find_crossings(at_end, kDay, kStep, kTolerance).empty());
}

TEST(CrossingSearch, ReportsNothingForAFunctionThatStaysOnOneSide) {
  const auto above = [](double t) { return 2 + std::sin(t / 5000); };
  EXPECT_TRUE(find_crossings(above, kDay, kStep, kTolerance).empty());
  const auto below = [](double t) { return -1e-9 - std::pow(std::sin(t / 5000), 2); };
  EXPECT_TRUE(find_crossings(below, kDay, kStep, kTolerance).empty());
}

// Newton's steps on a slope known to a part in a thousand gain three digits a value, so that a
// guess a second off takes three; where the slope is poor or would lead out of the bracket,
// halving takes over and still finds the one crossing.
TEST(CrossingSearch, RefinesTheCrossingOfABracketByItsSlope) {
  struct SlopeCase {
    const char* what;
    double low, high, guess, root;
    double slope_factor;  // the slope given, as a multiple of the true one
    int most_values;
  };
  const auto wave = [](double t) { return -std::cos(2 * kPi * t / kDay); };
  const auto wave_slope = [](double t) { return 2 * kPi / kDay * std::sin(2 * kPi * t / kDay); };
  const SlopeCase kCases[] = {
      {"upward, a second off", 0, kDay / 2, kDay / 4 + 1, kDay / 4, 1.001, 3},
      {"downward, on the root", kDay / 2, kDay, 3 * kDay / 4, 3 * kDay / 4, 1.001, 1},
      {"within the tolerance", 0, kDay / 2, kDay / 4 + 5e-5, kDay / 4, 1.001, 1},
      {"an hour off", 0, kDay / 2, kDay / 4 - 3600, kDay / 4, 1.001, 4},
      {"near the flat end", 0, kDay / 2, 10, kDay / 4, 1.001, 40},
      {"outside the bracket", 0, kDay / 2, -5000, kDay / 4, 1.001, 40},
      {"a fifth too steep", 0, kDay / 2, kDay / 4 + 600, kDay / 4, 1.2, 12},
      {"the wrong sign", 0, kDay / 2, kDay / 4 + 600, kDay / 4, -1, 40},
  };
  for (const SlopeCase& c : kCases) {
    int values = 0;
    const auto counted = [&](double t) {
      ++values;
      return wave(t);
    };
    const auto slope = [&](double t) { return c.slope_factor * wave_slope(t); };
    const double found =
        refine_by_slope(counted, slope, c.low, c.high, wave(c.high) > 0, c.guess, kTolerance);
    EXPECT_NEAR(found, c.root, kTolerance) << c.what;
    EXPECT_LE(values, c.most_values) << c.what;
  }
}

}  // namespace
}  // namespace meridane::precise
