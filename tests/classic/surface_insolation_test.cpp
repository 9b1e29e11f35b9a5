#include "classic/surface_insolation.h"

#include <gtest/gtest.h>

#include "classic/angle_helpers.h"
#include "classic/solar_state.h"

namespace meridane {
namespace {

struct Case {
  double sun_elevation;  // degrees, handed over in radians
  double sun_bearing;
  double tilt;
  double slope_bearing;
  double strike_angle;  // as shown, after round_tenth
  double percentage;
};

TEST(SurfaceStrike, GivesTheStrikeAngleAndPercentage) {
  static const Case kCases[] = {
      {30, 180, 0, 0, 30, 50},       // horizontal: the strike angle is the sun's elevation
      {30, 180, 0, 123, 30, 50},     // whatever the slope bearing
      {30, 180, 90, 180, 60, 86.6},  // a wall facing south
      {60, 200, 45, 20, 15, 25.9},  {10, 250, 90, 270, 67.7, 92.5},
      {30, 180, 60, 180, 90, 100},  // the sun on the surface's perpendicular
  };
  const AngleUnits units = program_units();
  for (const Case& c : kCases) {
    const auto strike = surface_strike(units, radians(units, c.sun_elevation),
                                       radians(units, c.sun_bearing), c.tilt, c.slope_bearing);
    ASSERT_TRUE(strike.has_value()) << c.tilt << " " << c.slope_bearing;
    EXPECT_EQ(round_tenth(strike->strike_angle_degrees), Real(c.strike_angle)) << c.tilt;
    EXPECT_EQ(round_tenth(strike->percentage), Real(c.percentage)) << c.tilt;
  }
}

TEST(SurfaceStrike, TheSunBehindTheSurfaceHasNoStrike) {
  const AngleUnits units = program_units();
  EXPECT_FALSE(surface_strike(units, radians(units, 30), radians(units, 180), 90, 0));
}

TEST(SurfaceStrike, SunInThePlaneOfTheSurfaceStrikesAtZero) {
  // An overhang tilted 141 degrees, its perpendicular 51 degrees below the horizon toward the
  // sun at 39 degrees: the two products of the cosine rule cancel exactly.
  const AngleUnits units = program_units();
  const auto strike = surface_strike(units, radians(units, 39), radians(units, 180), 141, 180);
  ASSERT_TRUE(strike.has_value());
  EXPECT_EQ(strike->strike_angle_degrees, Real(0));
  EXPECT_EQ(strike->percentage, Real(0));
}

TEST(SurfaceStrike, ACosineRoundedBeyondOneStrikesAtARightAngle) {
  // The sun at 4 degrees due east on the perpendicular of a surface tilted 86 degrees: the cosine
  // rule gives one unit more than 1.
  const AngleUnits units = program_units();
  const auto strike = surface_strike(units, radians(units, 4), radians(units, 90), 86, 90);
  ASSERT_TRUE(strike.has_value());
  EXPECT_GT(strike->percentage, Real(100));
  EXPECT_EQ(strike->strike_angle_degrees, units.pi * 0.5 / units.deg_to_rad);
  EXPECT_EQ(round_tenth(strike->strike_angle_degrees), Real(90));
  EXPECT_EQ(round_tenth(strike->percentage), Real(100));
}

}  // namespace
}  // namespace meridane
