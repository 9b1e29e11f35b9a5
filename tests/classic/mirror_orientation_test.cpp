#include "classic/mirror_orientation.h"

#include <gtest/gtest.h>

#include <utility>

#include "classic/angle_helpers.h"
#include "classic/solar_state.h"

namespace meridane {
namespace {

struct Case {
  double sun_elevation;  // degrees, handed over in radians
  double sun_bearing;
  double target_bearing;
  double target_elevation;
  double mirror_bearing;  // as shown, after round_tenth
  double mirror_elevation;
};

TEST(MirrorAim, AimsAlongTheBisectorOfSunAndTarget) {
  static const Case kCases[] = {
      {30, 150, 0, 10, 61.5, 53.8},
      {40, 100, 200, 0, 159, 29.2},  // north component negative: the half-turn is added
      {20, 135, 45, 0, 88.2, 14},
      {60, 200, 270, -10, 247.9, 29},
      // Sun due north and target due south on the horizon: the north components cancel exactly
      // and the east component is a rounding remnant, so the aim is due east or west.
      {0, 0, 180, 0, 270, 0},
      {0, 0, -180, 0, 90, 0},  // the remnant of the other sign
  };
  const AngleUnits units = program_units();
  for (const Case& c : kCases) {
    const auto aim =
        mirror_aim(units, radians(units, c.sun_elevation), radians(units, c.sun_bearing),
                   c.target_bearing, c.target_elevation);
    ASSERT_TRUE(aim.has_value()) << c.target_bearing;
    EXPECT_EQ(round_tenth(aim->bearing_degrees), Real(c.mirror_bearing)) << c.target_bearing;
    EXPECT_EQ(round_tenth(aim->elevation_degrees), Real(c.mirror_elevation)) << c.target_bearing;
  }
}

TEST(MirrorAim, ASumWithoutHorizontalLengthAimsStraightDownOrUpWithBearingZero) {
  // Sun due north on the horizon, target "elevation 180" (north turned over): the east and north
  // components vanish exactly, the up component is a small negative remnant; with "elevation
  // -180" it is a positive one.
  const AngleUnits units = program_units();
  for (const auto& [target_elevation, mirror_elevation] :
       {std::pair{180.0, -90.0}, std::pair{-180.0, 90.0}}) {
    const auto aim = mirror_aim(units, 0, 0, 0, target_elevation);
    ASSERT_TRUE(aim.has_value()) << target_elevation;
    EXPECT_EQ(aim->bearing_degrees, Real(0)) << target_elevation;
    EXPECT_EQ(aim->elevation_degrees, Real(mirror_elevation)) << target_elevation;
  }
}

TEST(MirrorAim, ATargetExactlyOppositeTheSunHasNoAim) {
  // The target "elevation 180" points exactly away from a sun just above the northern horizon,
  // at the elevation that cancels the target's up component.
  const AngleUnits units = program_units();
  const Real opposite_remnant = sin(radians(units, 180));
  const auto aim = mirror_aim(units, -opposite_remnant, 0, 0, 180);
  EXPECT_FALSE(aim.has_value());
}

}  // namespace
}  // namespace meridane
