// A tracker's axis on sloping ground: its tilt and cross-axis tilt against cases worked by hand
// and the published figures, the axis lying in the ground, and a panel turned to the cross-axis
// tilt lying flat on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "meridane/tracking.hpp"

namespace meridane::tracking {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

struct SlopeCase {
  const char* what;
  double slope_tilt, slope_azimuth, axis_azimuth;
  double axis_tilt, cross_axis_tilt;
};

// By hand: on ground falling by b toward S, an axis heading A rises by
// atan(-tan(b) cos(A - S)); laid on the ground, it sees the ground across it fall toward x (the
// bearing A + 90) by atan(tan(b) sin(S - A) cos(tilt)) in the plane square to it (the ground's
// perpendicular has parts sin(b) sin(S - A) on x and cos(b) / cos(tilt) on z).
const SlopeCase kHandCases[] = {
    {"uphill along the fall line", 20, 180, 0, 20, 0},
    {"downhill along the fall line", 20, 180, 180, -20, 0},
    {"along the contour, the ground falling toward x", 20, 180, 90, 0, 20},
    {"along the contour, the ground rising toward x", 20, 180, 270, 0, -20},
    {"level ground", 0, 123, 45, 0, 0},
    // Ground falling 30 toward the east, the axis heading south-west, uphill:
    // tilt atan(tan(30) cos(45)) = 22.20765, cross atan(tan(30) sin(-135) cos(22.20765)).
    {"uphill on a diagonal", 30, 90, 225, 22.207654298596488, -20.704811054635428},
};

TEST(SlopeGeometry, HandWorkedCases) {
  for (const SlopeCase& c : kHandCases) {
    EXPECT_NEAR(axis_tilt_on_slope(c.slope_tilt, c.slope_azimuth, c.axis_azimuth), c.axis_tilt,
                1e-12)
        << c.what;
    EXPECT_NEAR(cross_axis_tilt(c.slope_tilt, c.slope_azimuth, c.axis_azimuth, c.axis_tilt),
                c.cross_axis_tilt, 1e-12)
        << c.what;
  }
  // Along the contour the tilt is exactly 0 (not -0).
  const double contour = axis_tilt_on_slope(20, 180, 90);
  EXPECT_EQ(contour, 0);
  EXPECT_FALSE(std::signbit(contour));
}

TEST(SlopeGeometry, PublishedFigures) {
  // The validation case of K. Anderson and M. Mikofski, NREL/TP-5K00-76626 (2020): ground
  // falling 10 toward 180, axis azimuth 195, where the report gives an axis tilt of 9.666 and a
  // cross-axis tilt of -2.576 for the axis pointed downhill.
  EXPECT_NEAR(axis_tilt_on_slope(10, 180, 195), -9.666, 0.0005);
  EXPECT_NEAR(cross_axis_tilt(10, 180, 195, -9.666), -2.576, 0.0005);
  EXPECT_NEAR(cross_axis_tilt(10, 180, 15, 9.666), 2.576, 0.0005);
  // pvlib-python's test suite (tests/test_tracking.py, test_calc_axis_tilt): ground falling
  // 10.1149 toward 77.34, axis azimuth 0: tilt 2.239, cross-axis tilt 9.86649274360294, for the
  // axis pointed the way it falls (north, here -2.239).
  const double tilt = axis_tilt_on_slope(10.1149, 77.34, 0);
  EXPECT_NEAR(tilt, -2.239, 0.0005);
  EXPECT_NEAR(cross_axis_tilt(10.1149, 77.34, 0, tilt), 9.86649274360294, 1e-7);
  EXPECT_NEAR(cross_axis_tilt(10.1149, 77.34, 180, -tilt), -9.86649274360294, 1e-7);
}

struct Vector {
  double east, north, up;
};

Vector toward(double elevation, double bearing) {
  const double horizontal = std::cos(elevation * kDegree);
  return {horizontal * std::sin(bearing * kDegree), horizontal * std::cos(bearing * kDegree),
          std::sin(elevation * kDegree)};
}

double dot(const Vector& a, const Vector& b) {
  return a.east * b.east + a.north * b.north + a.up * b.up;
}

TEST(SlopeGeometry, TheAxisLiesInTheGroundAndAPanelAtTheCrossAxisTiltLiesOnIt) {
  std::mt19937_64 generator(41);
  std::uniform_real_distribution<double> slope(0, 60), bearing(-360, 720);
  for (int i = 0; i < 5000; ++i) {
    const double slope_tilt = slope(generator);
    const double slope_azimuth = bearing(generator);
    double axis_azimuth = bearing(generator);
    double axis_tilt = axis_tilt_on_slope(slope_tilt, slope_azimuth, axis_azimuth);
    const Vector ground = toward(90 - slope_tilt, slope_azimuth);
    ASSERT_NEAR(dot(toward(axis_tilt, axis_azimuth), ground), 0, 1e-12);
    // Pointed the other way, the same shaft rises: the cross-axis tilt changes sign.
    const double cross = cross_axis_tilt(slope_tilt, slope_azimuth, axis_azimuth, axis_tilt);
    ASSERT_NEAR(cross_axis_tilt(slope_tilt, slope_azimuth, axis_azimuth + 180, -axis_tilt), -cross,
                1e-9);
    ASSERT_LT(std::fabs(cross), 90);
    if (axis_tilt < 0) {
      axis_azimuth += 180;
      axis_tilt = -axis_tilt;
    }
    // A panel held at the cross-axis tilt lies parallel to the ground.
    const double rotation = cross_axis_tilt(slope_tilt, slope_azimuth, axis_azimuth, axis_tilt);
    const SingleAxis held{axis_tilt, axis_azimuth, rotation, rotation, false, 0.5, rotation};
    const auto aim = single_axis({45, 0}, held);
    ASSERT_TRUE(aim);
    ASSERT_NEAR(dot(toward(90 - aim->surface_tilt, aim->surface_azimuth), ground), 1, 1e-12)
        << slope_tilt << " toward " << slope_azimuth << ", axis " << axis_azimuth;
  }
}

TEST(SlopeGeometry, AnAxisSquareToTheGroundHasNoCrossAxisTilt) {
  EXPECT_EQ(cross_axis_tilt(0, 0, 37, 90), 0);
  EXPECT_EQ(cross_axis_tilt(0, 0, 37, -90), 0);
}

}  // namespace
}  // namespace meridane::tracking
