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

}  // namespace
}  // namespace meridane::precise
