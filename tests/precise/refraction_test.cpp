// Refraction from the zenith to below the horizon: against Bennett's table fit, continuous and
// increasing through the horizon, scaled by the air, and applied by sun() only with a pressure.
#include "precise/refraction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "meridane/precise.hpp"
#include "precise/precise_cases.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;
using cases::utc;

constexpr double kStandardPressure = 1010;
constexpr double kStandardTemperature = 10;
constexpr double kRadians = 3.14159265358979323846 / 180;

// Bennett (Journal of Navigation 35, 1982): refraction in arcminutes from the apparent elevation,
// fitted to the Pulkovo tables; the independent check on the formula used, which works the other
// way round, from the geometric elevation.
double bennett_arcminutes(double apparent_elevation) {
  return 1 / std::tan((apparent_elevation + 7.31 / (apparent_elevation + 4.4)) * kRadians);
}

TEST(Refraction, AgreesWithBennettFromTheHorizonToTheZenith) {
  double worst = 0;
  for (double geometric = -0.55; geometric <= 89.9; geometric += 0.05) {
    const double refracted = refraction(geometric, kStandardPressure, kStandardTemperature);
    const double apparent = geometric + refracted;
    worst = std::max(worst, std::abs(refracted * 60 - bennett_arcminutes(apparent)));
  }
  EXPECT_LT(worst, 0.15) << "arcminutes";
}

// The horizon's well-known figures: about 34' for a sun whose apparent centre is on the horizon,
// about 29' for one whose geometric centre is, nothing at the zenith.
TEST(Refraction, GivesTheHorizonsKnownFigures) {
  EXPECT_NEAR(refraction(-0.573, kStandardPressure, kStandardTemperature) * 60, 34.4, 0.3);
  EXPECT_NEAR(refraction(0, kStandardPressure, kStandardTemperature) * 60, 29.0, 0.3);
  EXPECT_NEAR(refraction(90, kStandardPressure, kStandardTemperature), 0, 1e-9);
}

// The air's extremes that the arguments allow, and the standard air between them.
struct Air {
  double pressure, temperature;
};
constexpr Air kAirs[] = {
    {kStandardPressure, kStandardTemperature}, {1200, -100}, {1200, 100}, {1, -100}, {1013.25, 15}};

// From -2 degrees down no light arrives through the air: the apparent elevation is the
// geometric one. Above, it stays continuous and increasing to the zenith in every air, so that
// each threshold is crossed once; and unrefracted() undoes it.
TEST(Refraction, NoneFromTwoDegreesDownContinuousAndIncreasingAbove) {
  for (const Air& air : kAirs) {
    SCOPED_TRACE(::testing::Message() << air.pressure << " hPa, " << air.temperature << " C");
    for (const double low : {-90.0, -45.0, -18.0, -6.0, -2.0}) {
      EXPECT_EQ(refraction(low, air.pressure, air.temperature), 0) << low;
    }
    double previous_apparent = -1000;
    double previous_refraction = 0;
    double worst_inverse = 0;
    for (double geometric = -3; geometric <= 90; geometric += 0.001) {
      const double refracted = refraction(geometric, air.pressure, air.temperature);
      const double apparent = geometric + refracted;
      EXPECT_GE(refracted, 0) << geometric;
      ASSERT_GT(apparent, previous_apparent) << geometric;
      ASSERT_LT(std::abs(refracted - previous_refraction), 0.002) << geometric;
      worst_inverse =
          std::max(worst_inverse,
                   std::abs(unrefracted(apparent, air.pressure, air.temperature) - geometric));
      previous_apparent = apparent;
      previous_refraction = refracted;
    }
    EXPECT_LT(worst_inverse, 1e-9);
  }
}

TEST(Refraction, ScalesWithPressureAndInverselyWithTemperature) {
  const double standard = refraction(2, kStandardPressure, kStandardTemperature);
  EXPECT_NEAR(refraction(2, kStandardPressure / 2, kStandardTemperature), standard / 2, 1e-12);
  EXPECT_NEAR(refraction(2, kStandardPressure, -10), standard * 283 / 263, 1e-12);
}

// Through sun(): no refraction without a pressure; with one the bearing is unchanged and the
// elevation lifted by the formula's amount at the geometric elevation, near the horizon by half a
// degree and in twilight, where no sunlight arrives, not at all.
TEST(Refraction, SunRefractsOnlyWithAPressure) {
  const Place place{52, 5};
  const Conditions air{.pressure = 1013.25, .temperature = 5};
  for (const std::chrono::minutes after_six : {-15min, 100min}) {
    const Instant instant = utc(2026y / 3 / 20, 18h + after_six);
    const Direction geometric = sun(place, instant, {.refraction = Refraction::off});
    const Direction refracted = sun(place, instant, air);
    EXPECT_EQ(refracted.bearing, geometric.bearing);
    EXPECT_NEAR(refracted.elevation - geometric.elevation,
                refraction(geometric.elevation, air.pressure, air.temperature), 1e-12);
    if (after_six < 0min) {
      EXPECT_LT(std::abs(geometric.elevation), 1) << "the case is meant near the horizon";
      EXPECT_GT(refracted.elevation - geometric.elevation, 0.4);
    } else {
      EXPECT_LT(geometric.elevation, -12) << "the case is meant in twilight";
      EXPECT_EQ(refracted.elevation, geometric.elevation);
    }
  }
}

// The sunrise rule follows the air once: the upper limb, refracted at its own elevation, on the
// horizon. In the standard air that comes within seconds of the airless centre at -0.8333 (the
// almanac's allowance for the usual refraction), a change of pressure moves it by seconds, and
// refraction off, or no air, is the airless rule itself.
TEST(Refraction, TheSunriseRuleRefractsTheLimbAtItsOwnElevation) {
  const Place toronto{43.6, -79.3};
  const auto date = 2026y / 6 / 21;
  const RiseSetDay standard = sunrise_sunset(toronto, date, -240min);
  const RiseSetDay airless =
      sunrise_sunset(toronto, date, -240min, {.refraction = Refraction::off});
  const RiseSetDay no_air = sunrise_sunset(toronto, date, -240min, {.pressure = 0});
  const RiseSetDay sea_level = sunrise_sunset(toronto, date, -240min, {.pressure = 1013.25});
  const RiseSetDay conventional =
      sunrise_sunset(toronto, date, -240min, kConventionalSunriseElevation, {.pressure = 1013.25});
  ASSERT_TRUE(standard.sunrise && airless.sunrise && no_air.sunrise && sea_level.sunrise);
  const auto apart = [](const RiseSetDay& a, const RiseSetDay& b) {
    return cases::seconds_between(a.sunrise->instant, b.sunrise->instant);
  };
  EXPECT_LT(apart(standard, airless), 5);
  EXPECT_LT(apart(standard, sea_level), 3);  // not the 4 minutes of refraction counted twice
  EXPECT_EQ(airless, no_air);
  // An explicit elevation is the centre's geometric one, whatever the air.
  EXPECT_EQ(conventional.sunrise->instant, airless.sunrise->instant);
  // At sunrise the upper limb, refracted at its own elevation, stands on the horizon; the
  // centre's refraction (some 3 arcminutes more) added to the limb would have it well above.
  for (const SkyEvent& event : {*standard.sunrise, *standard.sunset}) {
    const double centre = sun(toronto, event.instant, {.refraction = Refraction::off}).elevation;
    const double limb = centre + semidiameter(event.instant);
    EXPECT_NEAR(limb + refraction(limb, kStandardPressure, kStandardTemperature), 0, 1e-5);
    EXPECT_GT(event.sun.elevation + semidiameter(event.instant), 0.04);
  }
}

// In standard air at sea level the default sunrise and sunset fall where the sun's centre stands
// at the almanac's -0.8333 degrees (34' of refraction and 16' of semidiameter), within 0.015
// degrees, through the year at every latitude that sees both.
TEST(Refraction, AtSeaLevelTheDefaultSunriseIsTheAlmanacs) {
  double worst = 0;
  for (const Air& air : {Air{kStandardPressure, kStandardTemperature}, Air{1013.25, 15}}) {
    const Conditions conditions{.pressure = air.pressure, .temperature = air.temperature};
    for (double latitude = -60; latitude <= 60; latitude += 10) {
      const Place place{latitude, 20};
      for (unsigned month = 1; month <= 12; ++month) {
        const RiseSetDay day = sunrise_sunset(
            place, std::chrono::year{2026} / std::chrono::month{month} / 15, 60min, conditions);
        ASSERT_TRUE(day.sunrise && day.sunset) << latitude << " " << month;
        for (const SkyEvent& event : {*day.sunrise, *day.sunset}) {
          const double centre =
              sun(place, event.instant, {.refraction = Refraction::off}).elevation;
          worst = std::max(worst, std::abs(centre - kConventionalSunriseElevation));
        }
      }
    }
  }
  EXPECT_LT(worst, 0.015) << "degrees";
  RecordProperty("worst_degrees", cases::degrees_text(worst));
}

}  // namespace
}  // namespace meridane::precise
