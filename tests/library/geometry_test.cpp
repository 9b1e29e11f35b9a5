// The double-precision heliostat and surface geometry: known aims and strikes, the mirror's
// normal as the bisector and the surface facing the sun on random inputs, and the degenerate
// directions.
#include "meridane/geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace meridane::geometry {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

struct Vector {
  double east, north, up;
};

Vector vector_of(const Direction& d) {
  const double horizontal = std::cos(d.elevation * kDegree);
  return {horizontal * std::sin(d.bearing * kDegree), horizontal * std::cos(d.bearing * kDegree),
          std::sin(d.elevation * kDegree)};
}

// The angle between two directions in degrees, from the sine and cosine, accurate everywhere.
double angle_between(const Direction& a, const Direction& b) {
  const Vector u = vector_of(a);
  const Vector v = vector_of(b);
  const double cross = std::hypot(u.north * v.up - u.up * v.north, u.up * v.east - u.east * v.up,
                                  u.east * v.north - u.north * v.east);
  const double dot = u.east * v.east + u.north * v.north + u.up * v.up;
  return std::atan2(cross, dot) / kDegree;
}

struct AimCase {
  Direction sun, target;
  double bearing, elevation;  // the mirror's, to a tenth as the calculator shows it
};

TEST(DoublePrecisionMirrorAim, KnownAims) {
  const AimCase cases[] = {
      {{30, 150}, {10, 0}, 61.5, 53.8}, {{40, 100}, {0, 200}, 159, 29.2},
      {{20, 135}, {0, 45}, 88.2, 14},   {{60, 200}, {-10, 270}, 247.9, 29},
      {{30, 90}, {30, 90}, 90, 30},  // a target in the sun: the mirror faces the sun
  };
  for (const AimCase& c : cases) {
    const auto aim = mirror_aim(c.sun, c.target);
    ASSERT_TRUE(aim) << c.sun.elevation << "/" << c.sun.bearing;
    EXPECT_NEAR(aim->bearing, c.bearing, 0.05) << c.sun.elevation << "/" << c.sun.bearing;
    EXPECT_NEAR(aim->elevation, c.elevation, 0.05) << c.sun.elevation << "/" << c.sun.bearing;
  }
}

TEST(DoublePrecisionMirrorAim, StraightUpHasBearingNorthAndBearingsStayWithinOneTurn) {
  // East and west at equal heights: the mirror lies flat, facing up (or down, from below).
  for (const double height : {45.0, 0.5, -20.0}) {
    const auto flat = mirror_aim({height, 90}, {height, 270});
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->elevation, height > 0 ? 90 : -90);
    EXPECT_EQ(flat->bearing, 0);
  }
  // A sum a hair west of north must not come out as 360.
  const auto north = mirror_aim({10, -1e-14}, {10, -1e-14});
  ASSERT_TRUE(north);
  EXPECT_GE(north->bearing, 0);
  EXPECT_LT(north->bearing, 360);
}

TEST(DoublePrecisionMirrorAim, TargetOppositeTheSunHasNoAim) {
  EXPECT_FALSE(mirror_aim({30, 150}, {-30, 330}));
  EXPECT_FALSE(mirror_aim({90, 0}, {-90, 0}));
  EXPECT_FALSE(mirror_aim({0, 90}, {0, 270}));
  EXPECT_TRUE(mirror_aim({30, 150}, {-30, 329.99}));
}

TEST(DoublePrecisionMirrorAim, NormalBisectsSunAndTargetOnRandomDirections) {
  std::mt19937_64 generator(12);
  std::uniform_real_distribution<double> elevation(-90, 90), bearing(-720, 720);
  double worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    const Direction target{elevation(generator), bearing(generator)};
    const auto aim = mirror_aim(sun, target);
    ASSERT_TRUE(aim);
    ASSERT_GE(aim->bearing, 0);
    ASSERT_LT(aim->bearing, 360);
    ASSERT_LE(std::fabs(aim->elevation), 90);
    const double to_sun = angle_between(*aim, sun);
    const double to_target = angle_between(*aim, target);
    // Equal angles on both sides, and in the plane of the two: together the angle between them.
    const double error = std::max(std::fabs(to_sun - to_target),
                                  std::fabs(to_sun + to_target - angle_between(sun, target)));
    worst = std::max(worst, error);
  }
  EXPECT_LT(worst, 1e-9) << "worst error of the bisector in degrees";
}

struct StrikeCase {
  Direction sun;
  Surface surface;
  double angle, percent;
};

// The angle from the plane and the incidence from the normal are complements.
TEST(DoublePrecisionSurfaceStrike, KnownStrikes) {
  const StrikeCase cases[] = {
      {{30, 180}, {0, 0}, 30, 50},     {{30, 180}, {90, 180}, 60, 86.6},
      {{60, 200}, {45, 20}, 15, 25.9}, {{10, 250}, {90, 270}, 67.7, 92.5},
      {{30, 180}, {60, 180}, 90, 100}, {{0, 90}, {0, 0}, 0, 0},  // the sun in the plane
  };
  for (const StrikeCase& c : cases) {
    const auto strike = surface_strike(c.sun, c.surface);
    ASSERT_TRUE(strike) << c.surface.tilt << "/" << c.surface.azimuth;
    EXPECT_NEAR(strike->angle, c.angle, 0.05) << c.surface.tilt << "/" << c.surface.azimuth;
    EXPECT_NEAR(strike->percent, c.percent, 0.05) << c.surface.tilt << "/" << c.surface.azimuth;
    EXPECT_NEAR(strike->incidence, 90 - c.angle, 0.05)
        << c.surface.tilt << "/" << c.surface.azimuth;
    EXPECT_NEAR(strike->angle + strike->incidence, 90, 1e-12);
  }
}

TEST(DoublePrecisionSurfaceStrike, SunBehindTheSurfaceHasNoStrike) {
  EXPECT_FALSE(surface_strike({30, 180}, {90, 0}));    // a wall facing north
  EXPECT_FALSE(surface_strike({-10, 180}, {0, 0}));    // the sun below a flat roof
  EXPECT_FALSE(surface_strike({45, 90}, {135, 270}));  // an overhang facing down and west
}

TEST(DoublePrecisionSurfaceStrike, SurfaceFacingTheSunGets100OnRandomDirections) {
  std::mt19937_64 generator(13);
  std::uniform_real_distribution<double> elevation(-90, 90), bearing(0, 360);
  for (int i = 0; i < 20000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    // The surface whose upward perpendicular points at the sun.
    const auto strike = surface_strike(sun, {90 - sun.elevation, sun.bearing});
    ASSERT_TRUE(strike);
    ASSERT_NEAR(strike->percent, 100, 1e-9) << sun.elevation << "/" << sun.bearing;
    ASSERT_LE(strike->percent, 100);
    ASSERT_NEAR(strike->angle, 90, 1e-6) << sun.elevation << "/" << sun.bearing;
    ASSERT_NEAR(strike->incidence, 0, 1e-6) << sun.elevation << "/" << sun.bearing;
  }
}

TEST(DoublePrecisionSurfaceStrike, PercentIsTheSineOfTheAngleOnRandomSurfaces) {
  std::mt19937_64 generator(14);
  std::uniform_real_distribution<double> elevation(0, 90), bearing(0, 360), tilt(0, 180);
  for (int i = 0; i < 20000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    const double surface_tilt = tilt(generator);
    const double slope = bearing(generator);
    const auto strike = surface_strike(sun, {surface_tilt, slope});
    if (!strike) continue;
    ASSERT_GE(strike->angle, 0);
    ASSERT_LE(strike->angle, 90);
    ASSERT_NEAR(strike->percent, 100 * std::sin(strike->angle * kDegree), 1e-9);
  }
}

}  // namespace
}  // namespace meridane::geometry
