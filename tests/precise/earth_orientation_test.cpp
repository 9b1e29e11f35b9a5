// The Earth's orientation the engine takes by default: the IERS's daily values where it has them
// (against rows of the source file itself), interpolated without a step at a leap second, the
// predictions either side, and the pole's tilt of the horizon against ERFA's own reduction.
#include "precise/earth_orientation.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "precise/apparent_place.h"
#include "precise/eopc04_rows.h"
#include "precise/precise_cases.h"
#include "precise/sky_state.h"
#include "precise/time_scales.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;
using cases::utc;

constexpr double kDaySeconds = 86400;

double ut1_minus_utc(const TimeScales& scales) {
  return (scales.ut1.day_start - scales.utc.day_start + scales.ut1.fraction - scales.utc.fraction) *
         kDaySeconds;
}

double arcseconds(double radians) { return radians * ERFA_DR2AS; }

TEST(EarthOrientation, GivesTheIersValuesOfEachDay) {
  for (const reference::EarthOrientationRow& row : reference::kEarthOrientationRows) {
    const std::chrono::year_month_day date{std::chrono::year{row.year},
                                           std::chrono::month{static_cast<unsigned>(row.month)},
                                           std::chrono::day{static_cast<unsigned>(row.day)}};
    const TimeScales scales = time_scales(utc(date), std::nullopt);
    EXPECT_NEAR(ut1_minus_utc(scales), row.ut1_minus_utc, 1e-9) << row.year << "-" << row.month;
    EXPECT_NEAR(arcseconds(scales.pole.x), row.pole_x, 1e-9) << row.year << "-" << row.month;
    EXPECT_NEAR(arcseconds(scales.pole.y), row.pole_y, 1e-9) << row.year << "-" << row.month;
  }
}

// A leap second steps UT1 - UTC by a second at midnight; within the day before it, the value
// moves by milliseconds, as UT1 does, not by half a second toward the next day's.
TEST(EarthOrientation, RunsOnSmoothlyUpToALeapSecond) {
  for (const auto& [day_before, day_after] : {std::pair{utc(2016y / 12 / 31), utc(2017y / 1 / 1)},
                                              std::pair{utc(1972y / 6 / 30), utc(1972y / 7 / 1)}}) {
    const double start = ut1_minus_utc(time_scales(day_before, std::nullopt));
    const double noon = ut1_minus_utc(time_scales(day_before + 12h, std::nullopt));
    const double end = ut1_minus_utc(time_scales(day_after - 1s, std::nullopt));
    const double after = ut1_minus_utc(time_scales(day_after, std::nullopt));
    EXPECT_NEAR(noon, start, 0.003);
    EXPECT_NEAR(end, start, 0.006);
    EXPECT_NEAR(after - end, 1, 0.003);
  }
}

// An explicit UT1 - UTC wins; the pole stays the IERS's.
TEST(EarthOrientation, AGivenDut1Wins) {
  const TimeScales table = time_scales(utc(1976y / 1 / 5), std::nullopt);
  const TimeScales given = time_scales(utc(1976y / 1 / 5), -0.25);
  EXPECT_NEAR(ut1_minus_utc(table), 0.71, 0.02);  // just after the leap second of 1975
  EXPECT_NEAR(ut1_minus_utc(given), -0.25, 1e-9);
  EXPECT_EQ(given.pole.x, table.pole.x);
  EXPECT_EQ(given.tt.fraction, table.tt.fraction);
}

// After the table: UT1 - UTC goes on from the last day at its last year's rate for a year, then
// stays; the pole goes over that year to the secular pole and follows it.
TEST(EarthOrientation, PredictsBeyondTheTable) {
  const Instant last = utc(2022y / 11 / 29);
  const TimeScales at_end = time_scales(last, std::nullopt);
  EXPECT_NEAR(ut1_minus_utc(at_end), -0.0192085, 1e-9);
  // The table's last year gained some 0.1 s.
  const double rate = ut1_minus_utc(time_scales(last + 24h, std::nullopt)) - ut1_minus_utc(at_end);
  EXPECT_NEAR(rate * 365, 0.10, 0.03);
  const double a_year_on = ut1_minus_utc(time_scales(last + 24h * 366, std::nullopt));
  EXPECT_NEAR(a_year_on, -0.0192085 + rate * 365.25, 1e-6);
  EXPECT_EQ(ut1_minus_utc(time_scales(utc(2060y / 1 / 1), std::nullopt)), a_year_on);
  // The secular pole of 2040: x 55.0 + 1.677 * 40, y 320.5 + 3.460 * 40 milliarcseconds.
  const TimeScales later = time_scales(utc(2040y / 1 / 1), std::nullopt);
  EXPECT_NEAR(arcseconds(later.pole.x), 0.12208, 0.0001);
  EXPECT_NEAR(arcseconds(later.pole.y), 0.45890, 0.0001);
  // No step at the end of the table.
  const TimeScales just_after = time_scales(last + 1s, std::nullopt);
  EXPECT_NEAR(arcseconds(just_after.pole.x), arcseconds(at_end.pole.x), 1e-5);
  EXPECT_NEAR(ut1_minus_utc(just_after), ut1_minus_utc(at_end), 1e-5);
}

// Before 1962 the instant is read as UT1 and the pole is the secular pole.
TEST(EarthOrientation, ReadsEarlierInstantsAsUniversalTime) {
  const TimeScales scales = time_scales(utc(1950y / 1 / 1), std::nullopt);
  EXPECT_NEAR(ut1_minus_utc(scales), 0, 1e-9);
  EXPECT_NEAR(arcseconds(scales.pole.x), 0.0550 - 0.001677 * 50, 0.0001);
  EXPECT_NEAR(arcseconds(scales.pole.y), 0.3205 - 0.003460 * 50, 0.0001);
}

// The pole's tilt of the horizon, against ERFA's reduction from the CIRS to the observed place
// (eraApio and eraAtioq, which move the site by the pole): the shift that a pole of some tenths
// of an arcsecond makes, at sites of both hemispheres and of every longitude.
TEST(EarthOrientation, TiltsTheHorizonAsErfaDoes) {
  const PolarMotion pole{0.4 / ERFA_DR2AS, -0.3 / ERFA_DR2AS, -0.00005 / ERFA_DR2AS};
  const PolarMotion none{0, 0, 0};
  const JulianDate tt{2460000.5, 0.3};
  const SkyState sky = sky_state(tt);
  const IntermediatePlace geocentric = geocentric_sun(sky);
  for (const Place place : {Place{43.6, -79.3}, Place{-33.9, 151.2}, Place{78.2, 15.6},
                            Place{-77.8, 166.7}, Place{0.5, 100}, Place{51.5, -0.1}}) {
    const Observer observer = observer_at(place, 0);
    for (const double rotation : {0.3, 1.9, 4.4}) {
      const Direction with = topocentric_sun(sky, observer, rotation, pole_tilt(pole, rotation));
      const Direction without = topocentric_sun(sky, observer, rotation, pole_tilt(none, rotation));

      const auto observed = [&](const PolarMotion& p) {
        eraASTROM astrom{};
        eraApio(p.s_prime, rotation, place.longitude * ERFA_DD2R, place.latitude * ERFA_DD2R, 0,
                p.x, p.y, 0, 0, &astrom);
        double azimuth = 0, zenith = 0, hour_angle = 0, declination = 0, right_ascension = 0;
        eraAtioq(geocentric.right_ascension, geocentric.declination, &astrom, &azimuth, &zenith,
                 &hour_angle, &declination, &right_ascension);
        return Direction{90 - zenith * ERFA_DR2D, azimuth * ERFA_DR2D};
      };
      const Direction erfa_with = observed(pole);
      const Direction erfa_without = observed(none);

      const double cos_elevation = std::cos(with.elevation * ERFA_DD2R);
      const double elevation_shift = (with.elevation - without.elevation) * 3600;
      const double bearing_shift = std::remainder(with.bearing - without.bearing, 360) * 3600;
      const double erfa_elevation_shift = (erfa_with.elevation - erfa_without.elevation) * 3600;
      const double erfa_bearing_shift =
          std::remainder(erfa_with.bearing - erfa_without.bearing, 360) * 3600;
      // Arcseconds: the shifts agree within 0.05 milliarcseconds (ERFA is given the geocentric
      // place, some arcseconds from the topocentric one, whose shift differs by that share).
      EXPECT_NEAR(elevation_shift, erfa_elevation_shift, 5e-5)
          << place.latitude << " " << place.longitude << " " << rotation;
      EXPECT_NEAR(bearing_shift * cos_elevation, erfa_bearing_shift * cos_elevation, 5e-5)
          << place.latitude << " " << place.longitude << " " << rotation;
      EXPECT_GT(std::hypot(elevation_shift, bearing_shift * cos_elevation), 0.01);
    }
  }
}

}  // namespace
}  // namespace meridane::precise
