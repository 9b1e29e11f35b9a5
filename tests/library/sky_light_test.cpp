// The light of the sky: day exactly while the sun is up by the sunrise rule, then each twilight
// down to its bound of the centre's elevation, bounds included, then night.
#include <gtest/gtest.h>

#include <cmath>

#include "meridane/meridane.hpp"

namespace meridane {
namespace {

TEST(SkyLight, DayByTheSunriseRuleThenTheTwilightsByTheirBounds) {
  const struct {
    double elevation;
    bool up;
    SkyLight light;
  } kCases[] = {
      {45, true, SkyLight::day},
      {-0.3, true, SkyLight::day},  // the limb still up, the centre below the horizon
      {0.1, false, SkyLight::civil_twilight},
      {-6, false, SkyLight::civil_twilight},
      {-6.0001, false, SkyLight::nautical_twilight},
      {-12, false, SkyLight::nautical_twilight},
      {-12.0001, false, SkyLight::astronomical_twilight},
      {-18, false, SkyLight::astronomical_twilight},
      {-18.0001, false, SkyLight::night},
      {-90, false, SkyLight::night},
      {std::nan(""), false, SkyLight::night},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(sky_light(SunPosition(Direction{each.elevation, 180}, each.up)), each.light)
        << each.elevation;
  }
}

}  // namespace
}  // namespace meridane
