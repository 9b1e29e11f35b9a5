#include "chart/chart_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace meridane::chart {
namespace {

TEST(BearingAxis, StartsOppositeTheEquatorSoThatNoonIsInTheMiddle) {
  EXPECT_EQ(bearing_axis_for({43.6, -79.3}).start, 0.0);
  EXPECT_EQ(bearing_axis_for({0.0, 10.0}).start, 0.0);
  EXPECT_EQ(bearing_axis_for({-33.9, 151.2}).start, 180.0);
}

TEST(BearingAxis, PositionIsTheBearingFromTheStartWithinOneTurn) {
  struct Case {
    double start, bearing, x;
  };
  static const Case kCases[] = {
      {0, 0, 0},     {0, 359.5, 359.5}, {0, 360, 0},    {0, -10, 350},   {0, 725, 5},
      {180, 180, 0}, {180, 0, 180},     {180, 90, 270}, {180, 179, 359}, {180, -1e-13, 180},
  };
  for (const Case& c : kCases) {
    const double x = axis_position({c.start}, c.bearing);
    EXPECT_NEAR(x, c.x, 1e-9) << c.start << " " << c.bearing;
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 360.0);
  }
}

TEST(VisibleRuns, ADayThatRisesAndSetsIsOneRunFromHorizonToHorizon) {
  const std::vector<Direction> track = {{-4, 60}, {2, 80}, {30, 180}, {6, 280}, {-6, 300}};
  const auto runs = visible_runs(track, {0});
  ASSERT_EQ(runs.size(), 1u);
  const PlotRun& run = runs[0];
  ASSERT_EQ(run.size(), 5u);
  // Crossings interpolated: 2/3 of the way from 60 to 80, and 6/12 of the way from 280 to 300.
  EXPECT_NEAR(run.front().x, 60 + 20 * 4.0 / 6.0, 1e-9);
  EXPECT_EQ(run.front().elevation, 0.0);
  EXPECT_NEAR(run.back().x, 290, 1e-9);
  EXPECT_EQ(run.back().elevation, 0.0);
}

TEST(VisibleRuns, WhollyBelowGivesNothingAndEachRiseStartsANewRun) {
  EXPECT_TRUE(visible_runs({{-10, 0}, {-1, 90}, {-20, 180}}, {0}).empty());
  EXPECT_TRUE(visible_runs({}, {0}).empty());
  const auto runs = visible_runs({{5, 90}, {-5, 100}, {5, 110}, {-5, 120}}, {0});
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NEAR(runs[0].back().x, 95, 1e-9);
  EXPECT_NEAR(runs[1].front().x, 105, 1e-9);
}

TEST(VisibleRuns, APathAcrossTheAxisEdgeIsCutAtBothEdges) {
  // A midnight sun passing north, on the axis that starts from north.
  const auto runs = visible_runs({{12, 340}, {10, 350}, {10, 10}, {12, 20}}, {0});
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].back().x, 360.0);
  EXPECT_NEAR(runs[0].back().elevation, 10, 1e-9);
  EXPECT_EQ(runs[1].front().x, 0.0);
  EXPECT_NEAR(runs[1].back().x, 20, 1e-9);
  // The same path on the axis that starts from south stays whole.
  EXPECT_EQ(visible_runs({{12, 340}, {10, 350}, {10, 10}, {12, 20}}, {180}).size(), 1u);
}

TEST(VisibleRuns, ARisingAcrossTheEdgeMeetsTheHorizonOnTheShortWayRound) {
  const auto runs = visible_runs({{-2, 350}, {2, 10}, {4, 20}}, {0});
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.front().front().elevation, 0.0);
  EXPECT_NEAR(runs.front().front().x, 0.0, 1e-9);  // halfway from 350 to 10
}

TEST(VisibleRuns, TheSunPassingNearTheZenithStaysInsideTheChart) {
  const auto runs = visible_runs({{88, 100}, {89.5, 170}, {88, 260}}, {0});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size(), 3u);
}

TEST(VisibleRuns, AClosedFigureStaysWithinTheChartWithShortSteps) {
  // A sun circling the whole sky above the horizon: every piece within the axis, no step across.
  std::vector<Direction> circle;
  for (int b = 5; b < 360; b += 10) circle.push_back({10 + 5 * std::sin(b * 0.0174533), double(b)});
  double drawn = 0;
  for (const PlotRun& run : visible_runs(circle, {0}, true)) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      EXPECT_GE(run[i].x, 0.0);
      EXPECT_LE(run[i].x, 360.0);
      if (i > 0) {
        EXPECT_LE(std::fabs(run[i].x - run[i - 1].x), 10.0 + 1e-9);
        drawn += std::fabs(run[i].x - run[i - 1].x);
      }
    }
  }
  EXPECT_NEAR(drawn, 360.0, 1e-9);  // the whole turn, closing step included
}

}  // namespace
}  // namespace meridane::chart
