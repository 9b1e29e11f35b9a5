/*
 * Checks the clock times of sunrise and sunset, to the minute, and what happens where there is no
 * event or the numbers leave the range of Real. The path under test starts with solar_values,
 * which prepares the units, the place, the sun and the offset. From these event_hour_angle finds
 * the angle between noon and the event, and event_times turns that angle into two clock readings.
 * The angle is an optional: it is empty where the sun does not cross the wanted elevation that
 * day, and must be looked at before it is passed on.
 */
#include "classic/sunrise_sunset.h"

#include <gtest/gtest.h>

#include "arithmetic/fault.h"
#include "classic/solar_state.h"
#include "support/run_time_error.h"

namespace meridane {
namespace {

const PlaceAndDay kEquator{0, 0, 0, 0, 0};
// Longitude counts positive to the west here. In the table's 170 case, 170 / 15 is 11 h 20 min,
// which moves sunrise from 6:00 to 17:20 and sunset from 18:00 to 29:20, written 5:20.
const PlaceAndDay kTorontoSummer{43.6, 79.3, 23.4, -0.4, -5};

struct Case {
  PlaceAndDay place;
  double elevation;
  int sunrise_hours, sunrise_minutes, sunset_hours, sunset_minutes;
};

TEST(EventTimes, GivesSunriseAndSunsetToTheNearestMinute) {
  static const Case kCases[] = {
      {kEquator, 0, 6, 0, 18, 0},              // cosine exactly 0: a right angle
      {{0, 170, 0, 0, 0}, 0, 17, 20, 5, 20},   // sunset wrapped down by a day
      {{0, -170, 0, 0, 0}, 0, 18, 40, 6, 40},  // sunrise wrapped up by a day
      {kTorontoSummer, -0.75, 4, 36, 20, 1},
      {{43.6, 79.3, 23.4, -0.4, 0}, -0.75, 9, 36, 1, 1},  // Greenwich time
      {kTorontoSummer, -18, 2, 14, 22, 24},               // astronomical twilight
      {{43.6, 79.3, -23.4, 3.5, -5}, -0.75, 7, 36, 16, 31},
      {kEquator, 90, 12, 0, 12, 0},  // cosine exactly 1: one moment
  };
  for (const Case& c : kCases) {
    const SolarValues v = solar_values(c.place);
    const auto hour_angle = event_hour_angle(v.units, v.place, v.sun, c.elevation);
    // A plain EXPECT would go on to dereference an empty optional below.
    ASSERT_TRUE(hour_angle.has_value()) << c.place.longitude << " " << c.elevation;
    const EventTimes times = event_times(v.units, v.place, v.sun, v.offset_in_use, *hour_angle);
    EXPECT_EQ(times.sunrise.hours, Real(c.sunrise_hours)) << c.place.longitude;
    EXPECT_EQ(times.sunrise.minutes, Real(c.sunrise_minutes)) << c.place.longitude;
    EXPECT_EQ(times.sunset.hours, Real(c.sunset_hours)) << c.place.longitude;
    EXPECT_EQ(times.sunset.minutes, Real(c.sunset_minutes)) << c.place.longitude;
  }
}

TEST(EventTimes, NoSunriseOrSunsetInPolarDayOrNightOrAtThePoles) {
  // At latitude 80 and declination 23.4 the product of the tangents is about 5.67 * 0.433 = 2.45,
  // so the hour angle would need a cosine far outside -1 to 1. At the poles the cosine of the
  // latitude, the divisor, is practically zero.
  for (double latitude : {80.0, -80.0, 90.0, -90.0}) {
    for (double declination : {23.4, -23.4}) {
      const SolarValues v = solar_values({latitude, 0, declination, 0, 0});
      EXPECT_FALSE(event_hour_angle(v.units, v.place, v.sun, -0.75).has_value())
          << latitude << " " << declination;
    }
  }
}

TEST(EventTimes, ACosineTooSmallForTheQuotientIsARightAngle) {
  // A latitude of 5e-37 degrees: the cosine of the hour angle is a few units of 2^-128, and one
  // over it is beyond the largest Real.
  const SolarValues v = solar_values({5e-37, 0, 23.4, 0, 0});
  const auto hour_angle = event_hour_angle(v.units, v.place, v.sun, 0);
  ASSERT_TRUE(hour_angle.has_value());
  EXPECT_EQ(*hour_angle, v.units.pi * 0.5);
}

TEST(EventTimes, HugeOffsetsWrapAtOnceAndAbsurdOnesOverflowAtTheirStep) {
  SolarValues v = solar_values(kEquator);
  const Real right_angle = v.units.pi * 0.5;
  v.offset_in_use = 1e30;
  const EventTimes times = event_times(v.units, v.place, v.sun, v.offset_in_use, right_angle);
  // At 1e30 hours the time of day is lost in rounding, so the range is checked and not a
  // particular time.
  for (const ClockTime& time : {times.sunrise, times.sunset}) {
    EXPECT_GE(time.hours, Real(0));
    EXPECT_LT(time.hours, Real(24));
  }
  v.offset_in_use = 1.7e38;
  v.place.longitude_degrees = 1e38;
  // The two assignments stand outside the lambda, so the Overflow has to come from event_times
  // itself, at the named step.
  EXPECT_TRUE(stops_with("Overflow", kEventClockTimeStep, [&] {
    event_times(v.units, v.place, v.sun, v.offset_in_use, right_angle);
  }));
}

}  // namespace
}  // namespace meridane
