// A heliostat field aimed from its layout: the direction to the receiver and the mirror's aim
// worked by hand, a ring of heliostats round a tower, the degenerate points, and the cosine
// efficiency as the sun's incidence on the aimed mirror; a whole field's aims in one call.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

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

// A field of heliostats in one call: a grid round the tower, one heliostat placed so that the
// receiver lies opposite a sun, each aim the very numbers of one heliostat at a time.
TEST(HeliostatAims, AFieldIsEachHeliostatsOwnAim) {
  const Enu receiver{0, 0, 120};
  std::vector<Enu> field;
  for (int east = -400; east <= 400; east += 100) {
    for (int north = -400; north <= 400; north += 100) {
      if (east != 0 || north != 0) field.push_back({1.0 * east, 1.0 * north, 2.0 * (east % 3)});
    }
  }
  // From (0, -120, 240) the receiver is 45 degrees down due north: opposite a sun 45 up due south.
  field.push_back({0, -120, 240});
  const Direction opposite_sun{45, 180};
  for (const Direction sun : {opposite_sun, Direction{3, 95}, Direction{70, 250}}) {
    std::vector<std::optional<HeliostatAim>> aims(field.size());
    heliostat_aims(sun, receiver, field, aims);
    for (std::size_t i = 0; i < field.size(); ++i) {
      const Direction target = target_direction(field[i], receiver);
      EXPECT_EQ(aims[i], heliostat_aim(sun, target)) << i;
      if (aims[i]) {
        EXPECT_EQ(aims[i]->cosine_efficiency, cosine_efficiency(sun, target)) << i;
      }
    }
  }
  std::vector<std::optional<HeliostatAim>> aims(field.size());
  heliostat_aims(opposite_sun, receiver, field, aims);
  EXPECT_FALSE(aims.back());
  EXPECT_TRUE(aims.front());
}

// What one heliostat's call would refuse is refused, naming the heliostat by its index, before
// anything is written.
TEST(HeliostatAims, AFieldIsCheckedBeforeAnythingIsWritten) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Enu receiver{0, 0, 120};
  const std::vector<Enu> field = {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}};
  const std::optional<HeliostatAim> untouched = HeliostatAim{{-1, -1}, -1};
  const auto refusal_of = [&](const Direction& sun, const Enu& aimed_at, std::vector<Enu> asked,
                              std::size_t out_size) -> std::string {
    std::vector<std::optional<HeliostatAim>> out(out_size, untouched);
    try {
      heliostat_aims(sun, aimed_at, asked, out);
    } catch (const std::invalid_argument& refusal) {
      for (const std::optional<HeliostatAim>& each : out) EXPECT_EQ(each, untouched);
      return refusal.what();
    }
    return "(aimed)";
  };
  const std::string function = "meridane::tracking::heliostat_aims: ";
  EXPECT_EQ(refusal_of({30, 150}, receiver, field, 2),
            function + "out must hold one aim for each of the 3 heliostats, not 2");
  EXPECT_EQ(refusal_of({30, 150}, receiver, {{100, 0, 0}, {0, 100, nan}}, 2),
            function + "heliostats[1].up must be a finite number, not nan");
  EXPECT_EQ(refusal_of({30, 150}, receiver, {{100, 0, 0}, {0, 0, 120}, {0, 100, 0}}, 3),
            function + "heliostats[1] is the receiver's own point, which it sees in no direction");
  EXPECT_EQ(refusal_of({30, 150}, {0, nan, 120}, field, 3),
            function + "receiver.north must be a finite number, not nan");
  EXPECT_EQ(refusal_of({nan, 150}, receiver, field, 3),
            function + "sun.elevation must be a finite number, not nan");
  EXPECT_EQ(refusal_of({30, 150}, receiver, {}, 0), "(aimed)");
}

}  // namespace
}  // namespace meridane::tracking
