// A tracker's axis on sloping ground: its tilt and cross-axis tilt against cases worked by hand,
// the published figures and the report's own formula for any axis, the axis lying in the ground,
// and a panel turned to the cross-axis tilt lying flat on the ground.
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
  Ground ground;
  double axis_azimuth;
  double axis_tilt, cross_axis_tilt;
};

// By hand: on ground falling by b toward S, an axis heading A falls (pvlib's positive tilt) by
// atan(tan(b) cos(A - S)); laid on the ground, it sees the ground across it fall toward x (the
// bearing A + 90) by atan(tan(b) sin(S - A) cos(tilt)) in the plane square to it (the ground's
// perpendicular has parts sin(b) sin(S - A) on x and cos(b) / cos(tilt) on z).
const SlopeCase kHandCases[] = {
    {"uphill along the fall line", {20, 180}, 0, -20, 0},
    {"downhill along the fall line", {20, 180}, 180, 20, 0},
    {"along the contour, the ground falling toward x", {20, 180}, 90, 0, 20},
    {"along the contour, the ground rising toward x", {20, 180}, 270, 0, -20},
    {"level ground", {0, 123}, 45, 0, 0},
    // Ground falling 30 toward the east, the axis heading south-west, uphill:
    // tilt -atan(tan(30) cos(45)) = -22.20765, cross atan(tan(30) sin(-135) cos(22.20765)).
    {"uphill on a diagonal", {30, 90}, 225, -22.207654298596488, -20.704811054635428},
};

TEST(SlopeGeometry, HandWorkedCases) {
  for (const SlopeCase& c : kHandCases) {
    EXPECT_NEAR(axis_tilt_on_slope(c.ground, c.axis_azimuth), c.axis_tilt, 1e-12) << c.what;
    EXPECT_NEAR(cross_axis_tilt(c.ground, c.axis_azimuth, c.axis_tilt), c.cross_axis_tilt, 1e-12)
        << c.what;
  }
  // Along the contour the tilt is exactly 0 (not -0).
  const double contour = axis_tilt_on_slope({20, 180}, 90);
  EXPECT_EQ(contour, 0);
  EXPECT_FALSE(std::signbit(contour));
}

TEST(SlopeGeometry, PublishedFigures) {
  // The validation case of K. Anderson and M. Mikofski, NREL/TP-5K00-76626 (2020), as pvlib's
  // test_slope_aware_backtracking checks it: ground falling 10 toward 180, axis azimuth 195,
  // axis tilt 9.666 and cross-axis tilt -2.576.
  const double tilt = axis_tilt_on_slope({10, 180}, 195);
  EXPECT_NEAR(tilt, 9.666, 0.0005);
  EXPECT_NEAR(cross_axis_tilt({10, 180}, 195, tilt), -2.576, 0.0005);
  // pvlib-python's test_calc_axis_tilt: ground falling 10.1149 toward 77.34, axis azimuth 0:
  // tilt 2.239, cross-axis tilt 9.86649274360294.
  const double tilted = axis_tilt_on_slope({10.1149, 77.34}, 0);
  EXPECT_NEAR(tilted, 2.239, 0.0005);
  EXPECT_NEAR(cross_axis_tilt({10.1149, 77.34}, 0, tilted), 9.86649274360294, 1e-7);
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
    const Ground ground{slope(generator), bearing(generator)};
    const double axis_azimuth = bearing(generator);
    const double axis_tilt = axis_tilt_on_slope(ground, axis_azimuth);
    const Vector normal = toward(90 - ground.tilt, ground.azimuth);
    // The axis points along its azimuth, falling by its tilt: within the ground.
    ASSERT_NEAR(dot(toward(-axis_tilt, axis_azimuth), normal), 0, 1e-12);
    // Pointed the other way, the same shaft: the cross-axis tilt changes sign.
    const double cross = cross_axis_tilt(ground, axis_azimuth, axis_tilt);
    ASSERT_NEAR(cross_axis_tilt(ground, axis_azimuth + 180, -axis_tilt), -cross, 1e-9);
    ASSERT_LT(std::fabs(cross), 90);
    // A panel held at the cross-axis tilt lies parallel to the ground: the two functions' values
    // go into the mount as they are.
    const SingleAxis held{axis_tilt, axis_azimuth, cross, cross, false, 0.5, cross};
    const auto aim = single_axis({45, 0}, held);
    ASSERT_TRUE(aim);
    ASSERT_NEAR(dot(toward(90 - aim->surface_tilt, aim->surface_azimuth), normal), 1, 1e-12)
        << ground.tilt << " toward " << ground.azimuth << ", axis " << axis_azimuth;
  }
}

// pvlib's calc_cross_axis_tilt for an axis that does not lie on the ground: the arcsine of the
// ground line's slope, folded into [-90, 90]. Its value, worked by its own formula (the report's
// equations 22 and 26: the tracker normal v and beta_c = asin(((v.x cos dg - v.y sin dg) sin ba
// + v.z cos ba) / |v|), dg = axis_azimuth - slope_azimuth, ba = axis_tilt, bg = slope_tilt).
double report_cross_axis_tilt(const Ground& ground, double axis_azimuth, double axis_tilt) {
  const double dg = (axis_azimuth - ground.azimuth) * kDegree;
  const double ba = axis_tilt * kDegree;
  const double bg = ground.tilt * kDegree;
  const double vx = std::sin(dg) * std::cos(ba) * std::cos(bg);
  const double vy = std::sin(ba) * std::sin(bg) + std::cos(dg) * std::cos(ba) * std::cos(bg);
  const double vz = -std::sin(dg) * std::sin(bg) * std::cos(ba);
  const double norm = std::sqrt(vx * vx + vy * vy + vz * vz);
  return std::asin(((vx * std::cos(dg) - vy * std::sin(dg)) * std::sin(ba) + vz * std::cos(ba)) /
                   norm) /
         kDegree;
}

TEST(SlopeGeometry, TheCrossAxisTiltOfAnyAxisIsTheReportsFormula) {
  std::mt19937_64 generator(42);
  std::uniform_real_distribution<double> slope(0, 89), bearing(0, 360), tilt(-89, 89);
  int folded = 0;
  for (int i = 0; i < 20000; ++i) {
    const Ground ground{slope(generator), bearing(generator)};
    const double axis_azimuth = bearing(generator);
    const double axis_tilt = tilt(generator);
    const double got = cross_axis_tilt(ground, axis_azimuth, axis_tilt);
    ASSERT_NEAR(got, report_cross_axis_tilt(ground, axis_azimuth, axis_tilt), 1e-8)
        << ground.tilt << " toward " << ground.azimuth << ", axis " << axis_azimuth << " tilted "
        << axis_tilt;
    // The ground's perpendicular below the plane of the rotation-0 panel: the folded angle.
    const Vector normal = toward(90 - ground.tilt, ground.azimuth);
    const Vector z =
        toward(90 - std::fabs(axis_tilt), axis_tilt < 0 ? axis_azimuth + 180 : axis_azimuth);
    folded += dot(normal, z) < 0;
  }
  EXPECT_GT(folded, 100) << "too few axes steeper than the ground across it";
}

TEST(SlopeGeometry, AnAxisSquareToTheGroundHasNoCrossAxisTilt) {
  EXPECT_EQ(cross_axis_tilt({0, 0}, 37, 90), 0);
  EXPECT_EQ(cross_axis_tilt({0, 0}, 37, -90), 0);
}

}  // namespace
}  // namespace meridane::tracking
