// The engine against worked examples published with their date, place and result.
#include <gtest/gtest.h>

#include "meridane/precise.hpp"
#include "precise/precise_cases.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;
using cases::utc;

// Reda and Andreas, "Solar Position Algorithm for Solar Radiation Applications", NREL/TP-560-34302
// (2003, revised 2008), the worked example of its appendix: Golden, Colorado, 2003 October 17 at
// 12:30:30 local standard time (UTC-7), 1830.14 m, 820 hPa, 11 degrees Celsius. Topocentric
// zenith angle 50.11162 degrees, azimuth 194.34024 degrees, stated good to 0.0003 degrees. SPA
// refracts by the same formula as this engine.
TEST(PublishedValues, ReproducesTheNrelSolarPositionAlgorithmExample) {
  const Conditions golden{.height = 1830.14, .pressure = 820, .temperature = 11, .dut1 = 0};
  const Direction sun_there =
      sun({39.742476, -105.1786}, utc(2003y / 10 / 17, 19h + 30min + 30s), golden);
  EXPECT_NEAR(90 - sun_there.elevation, 50.11162, 0.0003);
  EXPECT_NEAR(sun_there.bearing, 194.34024, 0.0003);
}

// Meeus, "Astronomical Algorithms" (2nd ed., 1998), example 25.b: the sun's apparent declination
// on 1992 October 13.0 TD from the full VSOP87 theory, -7 degrees 47' 01.74". TD 0h is UTC
// 23:59:00.816 the day before (TT - UTC was 59.184 s).
TEST(PublishedValues, ReproducesTheApparentDeclinationOfMeeusExample25b) {
  const SolarDay day = solar_day(utc(1992y / 10 / 12, 23h + 59min + 816ms));
  EXPECT_NEAR(day.declination, -(7 + 47.0 / 60 + 1.74 / 3600), 0.1 / 3600);
}

// Meeus, example 28.a: the equation of time on 1992 October 13.0 TD, +13m 42.6s. Meeus counts mean
// solar time from the sun's mean longitude, this engine from UT1: they differ by a fraction of a
// second.
TEST(PublishedValues, ReproducesTheEquationOfTimeOfMeeusExample28a) {
  const SolarDay day = solar_day(utc(1992y / 10 / 12, 23h + 59min + 816ms));
  EXPECT_NEAR(day.equation_of_time * 60, 13 * 60 + 42.6, 0.5);
}

}  // namespace
}  // namespace meridane::precise
