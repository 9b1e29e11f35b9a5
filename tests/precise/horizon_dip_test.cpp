// The horizon seen from a height: the Nautical Almanac's dip with air and the geometric one
// without; sunrise and sunset on the lowered horizon against PyEphem's, north, south and on the
// equator; is_up and the search agreeing on it; a dip of 0 the sea horizon of the default rule.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "meridane/precise.hpp"
#include "precise/horizon_dip_reference.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;

Instant unix_instant(double seconds) {
  return Instant(std::chrono::microseconds(std::llround(seconds * 1e6)));
}

double seconds_apart(Instant a, double unix_seconds) {
  return std::chrono::duration<double>(a - unix_instant(unix_seconds)).count();
}

TEST(HorizonDip, TheAlmanacsDipWithAirAndTheGeometricOneWithout) {
  // The Nautical Almanac's dip, D = 1.76' sqrt(h), at heights of its table, arcminutes.
  const struct {
    double height;
    double arcminutes;
  } kAlmanac[] = {{1, 1.76}, {4, 3.52}, {9, 5.28}, {25, 8.8}, {100, 17.6}, {10000, 176}};
  for (const auto& each : kAlmanac) {
    EXPECT_NEAR(horizon_dip(each.height) * 60, each.arcminutes, 1e-9) << each.height;
  }
  EXPECT_EQ(horizon_dip(0), 0);
  // Without air the line of sight is straight: sqrt(2 h / R) radians, to first order.
  const Conditions airless{.refraction = Refraction::off};
  for (const double height : {1.0, 100.0, 1000.0}) {
    const double first_order = std::sqrt(2 * height / 6371000) * 180 / M_PI;
    EXPECT_NEAR(horizon_dip(height, airless), first_order, first_order * 1e-3) << height;
    // The refracted line of sight sees less far down: some 8 per cent.
    EXPECT_NEAR(horizon_dip(height) / horizon_dip(height, airless), 0.91, 0.01) << height;
  }
  EXPECT_NEAR(horizon_dip(100, Conditions{.pressure = 0}), horizon_dip(100, airless), 1e-12);
  for (const double bad : {-1.0, 100001.0, std::nan("")}) {
    EXPECT_THROW((void)horizon_dip(bad), std::invalid_argument) << bad;
  }
}

TEST(HorizonDip, SunriseAndSunsetOnTheLoweredHorizonAsPyEphemFindsThem) {
  for (const reference::DippedDay& day : reference::kDippedDays) {
    SCOPED_TRACE(std::to_string(day.latitude) + " " + std::to_string(day.height));
    const Place place{day.latitude, day.longitude};
    const Conditions conditions{.horizon_dip = horizon_dip(day.height)};
    EXPECT_NEAR(conditions.horizon_dip, day.dip, 1e-6);
    const Zone zone = Zone::fixed(std::chrono::hours(day.offset));
    const std::chrono::year_month_day date{std::chrono::year(day.year),
                                           std::chrono::month(static_cast<unsigned>(day.month)),
                                           std::chrono::day(static_cast<unsigned>(day.day))};
    const RiseSetDay found = sunrise_sunset(place, date, zone, conditions);
    ASSERT_TRUE(found.sunrise && found.sunset);
    // Within PyEphem's agreement with the rule at these latitudes: its refraction is not the
    // engine's.
    EXPECT_LT(std::fabs(seconds_apart(found.sunrise->instant, day.sunrise)), 3.0);
    EXPECT_LT(std::fabs(seconds_apart(found.sunset->instant, day.sunset)), 3.0);
    // The sun is up from the sunrise on the lowered horizon, not a second before it.
    EXPECT_TRUE(is_up(place, found.sunrise->instant, conditions));
    EXPECT_FALSE(is_up(place, found.sunrise->instant - 1s, conditions));
    EXPECT_TRUE(is_up(place, found.sunset->instant, conditions));
    EXPECT_FALSE(is_up(place, found.sunset->instant + 1s, conditions));
    if (day.height == 0) {
      EXPECT_EQ(found, sunrise_sunset(place, date, zone));
    }
  }
}

TEST(HorizonDip, WithoutAirTheCentreStandsTheDipBelowTheConventionalElevation) {
  const Place toronto{43.6, -79.3};
  const Conditions airless{.refraction = Refraction::off, .horizon_dip = 0.5};
  const RiseSetDay day = sunrise_sunset(toronto, 2026y / 6 / 21, Zone::fixed(-4h), airless);
  ASSERT_TRUE(day.sunrise && day.sunset);
  for (const Instant at : {day.sunrise->instant, day.sunset->instant}) {
    EXPECT_NEAR(sun(toronto, at, airless).elevation, kConventionalSunriseElevation - 0.5, 0.0005);
  }
  EXPECT_THROW((void)sunrise_sunset(toronto, 2026y / 6 / 21, Zone::fixed(-4h),
                                    Conditions{.horizon_dip = 10.5}),
               std::invalid_argument);
}

}  // namespace
}  // namespace meridane::precise
