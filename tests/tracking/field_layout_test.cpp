// A heliostat field aimed from its layout: the direction to the receiver and the mirror's aim
// worked by hand, a ring of heliostats round a tower, the degenerate points, and the cosine
// efficiency as the sun's incidence on the aimed mirror.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>

#include "meridane/geometry.hpp"
#include "meridane/tracking.hpp"

namespace meridane::tracking {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(FieldLayout, AHeliostatAimedAtTheReceiverByHand) {
  // A heliostat 100 m west and 100 m north of the tower's foot, the receiver 100 m up: the
  // offset (100, -100, 100) points south-east, bearing 135, at atan(100 / (100 sqrt 2)) up.
  const Direction target = target_direction({-100, 100, 0}, {0, 0, 100});
  EXPECT_NEAR(target.bearing, 135, 1e-12);
  EXPECT_NEAR(target.elevation, std::atan(1 / std::sqrt(2.0)) / kDegree, 1e-12);  // 35.2644
  // The sun 45 up due south, (0, -1, 1) / sqrt 2; the target (1, -1, 1) / sqrt 3. The mirror's
  // perpendicular is their sum, (0.57735, -1.28446, 1.28446): bearing 180 - atan(0.57735 /
  // 1.28446) = 155.7966, elevation atan(1.28446 / 1.40825) = 42.3678; half its length, 0.95302,
  // is the cosine of the sun's incidence on the mirror.
  const Direction sun{45, 180};
  const auto mirror = geometry::mirror_aim(sun, target);
  ASSERT_TRUE(mirror);
  EXPECT_NEAR(mirror->bearing, 155.7966, 1e-4);
  EXPECT_NEAR(mirror->elevation, 42.3678, 1e-4);
  EXPECT_NEAR(cosine_efficiency(sun, target), 0.95302, 1e-5);
}

TEST(FieldLayout, ARingOfHeliostatsLooksAtTheTower) {
  // Eight heliostats on a ring of 300 m round a tower whose receiver stands 150 m above their
  // mirrors: each looks back toward the tower, up atan(150 / 300).
  const Enu receiver{20, -10, 152};
  for (int k = 0; k < 8; ++k) {
    const double bearing = 45.0 * k;  // of the heliostat, from the tower
    const Enu heliostat{receiver.east + 300 * std::sin(bearing * kDegree),
                        receiver.north + 300 * std::cos(bearing * kDegree), 2};
    const Direction target = target_direction(heliostat, receiver);
    EXPECT_NEAR(std::remainder(target.bearing - (bearing + 180), 360.0), 0, 1e-9) << bearing;
    EXPECT_NEAR(target.elevation, std::atan(0.5) / kDegree, 1e-9) << bearing;
    EXPECT_GE(target.bearing, 0);
    EXPECT_LT(target.bearing, 360);
  }
}

TEST(FieldLayout, DegeneratePoints) {
  EXPECT_EQ(target_direction({5, 5, 0}, {5, 5, 80}).elevation, 90);
  EXPECT_EQ(target_direction({5, 5, 0}, {5, 5, 80}).bearing, 0);
  EXPECT_EQ(target_direction({5, 5, 80}, {5, 5, 0}).elevation, -90);
  // Points so far apart that their offset overflows a double keep its direction.
  const double huge = std::numeric_limits<double>::max();
  const Direction east = target_direction({-huge, 0, 0}, {huge, 0, 0});
  EXPECT_EQ(east.elevation, 0);
  EXPECT_EQ(east.bearing, 90);
  // Points a hair apart still have a direction; the very same point has none.
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(target_direction({0, 0, 0}, {0, tiny, 0}).bearing, 0);
  EXPECT_THROW(static_cast<void>(target_direction({1, 2, 3}, {1, 2, 3})), std::invalid_argument);
}

TEST(CosineEfficiency, KnownAngles) {
  EXPECT_NEAR(cosine_efficiency({30, 150}, {30, 150}), 1, 1e-15);
  EXPECT_NEAR(cosine_efficiency({0, 90}, {0, 180}), std::cos(45 * kDegree), 1e-15);
  EXPECT_NEAR(cosine_efficiency({60, 180}, {0, 180}), std::cos(30 * kDegree), 1e-15);
  EXPECT_NEAR(cosine_efficiency({30, 150}, {-30, 330}), 0, 1e-15);  // opposite: no aim
  EXPECT_LE(cosine_efficiency({30, 150}, {30, 150}), 1);
}

TEST(CosineEfficiency, IsTheSunsIncidenceOnTheAimedMirror) {
  std::mt19937_64 generator(61);
  std::uniform_real_distribution<double> elevation(-90, 90), bearing(-720, 720);
  for (int i = 0; i < 20000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    const Direction target{elevation(generator), bearing(generator)};
    const auto mirror = geometry::mirror_aim(sun, target);
    ASSERT_TRUE(mirror);
    const double horizontal = std::cos(mirror->elevation * kDegree);
    const double sun_horizontal = std::cos(sun.elevation * kDegree);
    const double cosine =
        horizontal * sun_horizontal * std::cos((mirror->bearing - sun.bearing) * kDegree) +
        std::sin(mirror->elevation * kDegree) * std::sin(sun.elevation * kDegree);
    const double efficiency = cosine_efficiency(sun, target);
    ASSERT_NEAR(efficiency, cosine, 1e-9);
    ASSERT_GE(efficiency, 0);
    ASSERT_LE(efficiency, 1);
  }
}

TEST(HeliostatAim, TheMirrorAimWithItsCosineEfficiency) {
  const Direction target = target_direction({-100, 100, 0}, {0, 0, 100});
  for (const Direction sun : {Direction{45, 180}, Direction{3, 95}, Direction{70, 250}}) {
    const std::optional<HeliostatAim> aim = heliostat_aim(sun, target);
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim->mirror, geometry::mirror_aim(sun, target).value());
    EXPECT_EQ(aim->cosine_efficiency, cosine_efficiency(sun, target));
  }
  EXPECT_NEAR(heliostat_aim({45, 180}, target)->cosine_efficiency, 0.95302, 1e-5);
  // A target opposite the sun has no aim, as mirror_aim has none.
  EXPECT_FALSE(heliostat_aim({30, 150}, {-30, 330}));
  EXPECT_THROW(static_cast<void>(heliostat_aim({30, 150}, {10, std::nan("")})),
               std::invalid_argument);
}

}  // namespace
}  // namespace meridane::tracking
