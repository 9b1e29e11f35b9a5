// The classic engine's own cases: the documented values of the calculator through the library's
// units (east-positive longitude, equation of time in minutes), and its step errors.
#include "meridane/classic.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "arithmetic/real.h"
#include "classic/angle_helpers.h"

namespace meridane {
namespace {

// A result rounded to the tenth as the calculator shows it, and a shown value as that Real.
double tenth(double value) { return round_tenth(Real(value)).to_double(); }
double shown(double value) { return Real(value).to_double(); }

// Toronto in June as the calculator's own examples give it: latitude 43.6, longitude 79.3 west,
// declination 23.4 degrees and equation of time -0.4 degrees of arc (-1.6 minutes of time).
const Place kToronto{43.6, -79.3};
const SolarDay kTorontoJune{23.4, -1.6};

TEST(ClassicTest, SolarDayIsTheTableRowOrItsParabola) {
  const struct {
    double month, day;
    double declination, equation_of_time;  // as shown: degrees and minutes, to the tenth
  } cases[] = {
      {1, 1, -23.1, -3.7},    {1, 6, -22.5, -6},    {6, 21, 23.5, -1.7},
      {12, 31, -23.1, -3.2},  {2, 31, -6.8, -12.3},  // 31 February is 3 March
      {2.5, 1, -17.1, -13.9},                        // a fraction of a month has no effect
      {1, 1.5, -23, -3.9},
  };
  for (const auto& c : cases) {
    const SolarDay day = classic::solar_day(c.month, c.day);
    EXPECT_EQ(tenth(day.declination), shown(c.declination)) << c.month << "/" << c.day;
    EXPECT_EQ(tenth(day.equation_of_time), shown(c.equation_of_time)) << c.month << "/" << c.day;
  }
  // A date on a row takes the row as stored: the equation of time is four times its degrees.
  const SolarDay new_year = classic::solar_day(1, 1);
  EXPECT_EQ(new_year.declination, Real(-23.06).to_double());
  EXPECT_EQ(new_year.equation_of_time, (Real(-0.92) * 4).to_double());
}

TEST(ClassicTest, SunAndRiseSetAtTorontoInJune) {
  const struct {
    double offset, hours, minutes;
    double elevation, bearing;
  } suns[] = {
      {-5, 8, 30, 39.3, 94.1},
      {-5, 13, 0, 68.1, 206.1},
      {-5, 22, 0, -15.8, 327.1},
      {-5, 11, 90, 0, 0},  // minutes of 60 or more carry into the hour: as 12:30 below
  };
  const Direction at_half_past_twelve = classic::sun(kToronto, kTorontoJune, -5, 12, 30);
  for (const auto& s : suns) {
    const Direction sun = classic::sun(kToronto, kTorontoJune, s.offset, s.hours, s.minutes);
    if (s.minutes >= 60) {
      EXPECT_EQ(sun.elevation, at_half_past_twelve.elevation);
      EXPECT_EQ(sun.bearing, at_half_past_twelve.bearing);
      continue;
    }
    EXPECT_EQ(tenth(sun.elevation), shown(s.elevation)) << s.hours;
    EXPECT_EQ(tenth(sun.bearing), shown(s.bearing)) << s.hours;
  }

  const struct {
    double offset, elevation;
    double sunrise, sunset;  // hours + minutes / 60
  } events[] = {
      {-5, -0.75, 4 + 36 / 60.0, 20 + 1 / 60.0},
      {0, -0.75, 9 + 36 / 60.0, 1 + 1 / 60.0},
      {-5, -18, 2 + 14 / 60.0, 22 + 24 / 60.0},
  };
  for (const auto& e : events) {
    const auto times = classic::sunrise_sunset(kToronto, kTorontoJune, e.offset, e.elevation);
    ASSERT_TRUE(times) << e.elevation;
    EXPECT_DOUBLE_EQ(times->sunrise, e.sunrise) << e.elevation;
    EXPECT_DOUBLE_EQ(times->sunset, e.sunset) << e.elevation;
  }
  EXPECT_FALSE(classic::sunrise_sunset({80, -79.3}, kTorontoJune, -5, -0.75));
  EXPECT_FALSE(classic::sunrise_sunset({-90, 0}, kTorontoJune, 0, -0.75));
}

TEST(ClassicTest, EastLongitudeIsTheCalculatorsWestNegated) {
  // At the equator on an equinox without equation of time: sunrise 6:00 on the meridian of
  // Greenwich; 170 degrees west (east -170) rises 11h20 later, 170 east earlier.
  const SolarDay equinox{0, 0};
  const auto greenwich = classic::sunrise_sunset({0, 0}, equinox, 0, 0);
  const auto west = classic::sunrise_sunset({0, -170}, equinox, 0, 0);
  const auto east = classic::sunrise_sunset({0, 170}, equinox, 0, 0);
  ASSERT_TRUE(greenwich && west && east);
  EXPECT_DOUBLE_EQ(greenwich->sunrise, 6);
  EXPECT_DOUBLE_EQ(west->sunrise, 17 + 20 / 60.0);
  EXPECT_DOUBLE_EQ(east->sunrise, 18 + 40 / 60.0);
}

TEST(ClassicTest, MirrorAndSurfaceForASunInDegrees) {
  const auto aim = classic::mirror_aim({30, 150}, {10, 0});
  ASSERT_TRUE(aim);
  EXPECT_EQ(tenth(aim->bearing), shown(61.5));
  EXPECT_EQ(tenth(aim->elevation), shown(53.8));
  const auto strike = classic::surface_strike({10, 250}, 90, 270);
  ASSERT_TRUE(strike);
  EXPECT_EQ(tenth(strike->angle), shown(67.7));
  EXPECT_EQ(tenth(strike->percent), shown(92.5));
  EXPECT_FALSE(classic::surface_strike({30, 180}, 90, 0));
}

TEST(ClassicTest, InvalidDatesAreRefused) {
  const struct {
    double month, day;
  } refused[] = {{1, 0.5}, {1, 31.5}, {1, 0}, {0, 1}, {12.5, 1}, {13, 1}, {-1, 5}, {6, -21}};
  for (const auto& date : refused) {
    EXPECT_THROW((void)classic::solar_day(date.month, date.day), std::invalid_argument)
        << date.month << "/" << date.day;
  }
  EXPECT_NO_THROW((void)classic::solar_day(12, 31));  // the bounds are dates
  EXPECT_NO_THROW((void)classic::solar_day(1, 1));
}

// The calculator's run-time errors as StepError: a std::domain_error with its message and step.
void expect_step_error(const std::function<void()>& call, const std::string& message, int step) {
  try {
    call();
    ADD_FAILURE() << "no error; expected " << message;
  } catch (const classic::StepError& error) {
    EXPECT_EQ(error.what(), message);
    EXPECT_EQ(error.step(), step);
    const std::domain_error& as_domain_error = error;
    EXPECT_EQ(as_domain_error.what(), message);
  }
}

TEST(ClassicTest, AbsurdClockTimesOverflowTheGreenwichHourAngleAt840) {
  const struct {
    const char* why;
    double offset, hours, minutes;
  } cases[] = {
      {"the hours times fifteen", -5, 1e38, 0},
      {"that plus a quarter of the minutes", 0, 1e37, 1.6e38},
      {"the hours minus the offset", -1.7e38, 1.7e38, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    expect_step_error(
        [&] { (void)classic::sun(kToronto, kTorontoJune, c.offset, c.hours, c.minutes); },
        "Overflow in line 840", 840);
  }
}

TEST(ClassicTest, AnAbsurdLongitudeAndOffsetOverflowTheEventClockTimeAt740) {
  const Place absurd{43.6, -1.7e38};  // 1.7e38 west
  expect_step_error([&] { (void)classic::sunrise_sunset(absurd, kTorontoJune, 1.7e38, -0.75); },
                    "Overflow in line 740", 740);
  EXPECT_TRUE(classic::sunrise_sunset(absurd, kTorontoJune, 0, -0.75));  // meaningless but times
}

// The calculator's noon: 12 h less the equation of time less a fifteenth of the longitude, on the
// clock's offset.
TEST(ClassicTest, SolarNoonIsTwelveLessTheEquationOfTimeAndTheLongitude) {
  EXPECT_DOUBLE_EQ(classic::solar_noon(kToronto, kTorontoJune, -5), 12 + 1.6 / 60 + 79.3 / 15 - 5);
  EXPECT_DOUBLE_EQ(classic::solar_noon({0, 0}, {0, 0}, 0), 12);
}

// A date's daylight by the calculator's method: its clock times, each on the calendar of the date
// that computed it, chosen by the daylight rule.
TEST(ClassicTest, TheDatesDaylightPlacesTheCalculatorsClockTimes) {
  using namespace std::chrono;
  const auto local = [](year_month_day date, minutes offset, double clock_hours) {
    return Instant{sys_days{date}} - offset + seconds(std::llround(clock_hours * 3600));
  };
  const auto clock_times = [](const Place& place, unsigned month, unsigned day, double offset,
                              double elevation) {
    return *classic::sunrise_sunset(place, classic::solar_day(month, day), offset, elevation);
  };
  const Place iceland_sea{66, -12.37};
  {
    // Toronto on UTC: the sunset at 01:02 belongs to the daylight of June 21, on June 22.
    const RiseSetDay day = classic::sunrise_sunset(kToronto, year{2026} / 6 / 21, Zone::utc());
    const classic::RiseSet times = clock_times(kToronto, 6, 21, 0, classic::kPresetElevation);
    ASSERT_EQ(day.kind, Daylight::rises_and_sets);
    EXPECT_EQ(day.sunrise->instant, local(year{2026} / 6 / 21, 0min, times.sunrise));
    EXPECT_EQ(day.sunset->instant, local(year{2026} / 6 / 21, 0min, times.sunset + 24));
    EXPECT_EQ(day.sunset->sun,
              classic::sun(kToronto, classic::solar_day(6, 21), 0, std::floor(times.sunset + 24),
                           std::round((times.sunset - std::floor(times.sunset)) * 60)));
    const double noon_hours =
        duration<double, std::ratio<3600>>(day.noon->instant - sys_days{year{2026} / 6 / 21})
            .count();
    EXPECT_NEAR(noon_hours, classic::solar_noon(kToronto, classic::solar_day(6, 21), 0),
                0.5 / 3600);
  }
  {
    // At -2 h on 1 June the next date's computed sunrise comes at 23:54 the evening before it:
    // the sunrise of June 1, whose daylight ends with June 2's computed sunset.
    const RiseSetDay day =
        classic::sunrise_sunset(iceland_sea, year{2026} / 6 / 1, Zone::fixed(-2h), -0.8333);
    const classic::RiseSet times = clock_times(iceland_sea, 6, 2, -2, -0.8333);
    ASSERT_EQ(day.kind, Daylight::rises_and_sets);
    EXPECT_EQ(day.sunrise->instant, local(year{2026} / 6 / 2, -120min, times.sunrise - 24));
    EXPECT_EQ(day.sunset->instant, local(year{2026} / 6 / 2, -120min, times.sunset));
  }
  {
    // At -1 h on 11 June the date's own sunrise falls at 23:58 the evening before: the date
    // begins with the sun up and reports the sunset within it.
    const RiseSetDay day =
        classic::sunrise_sunset(iceland_sea, year{2026} / 6 / 11, Zone::fixed(-1h), -0.8333);
    const classic::RiseSet times = clock_times(iceland_sea, 6, 11, -1, -0.8333);
    EXPECT_GT(times.sunrise, 23);
    ASSERT_EQ(day.kind, Daylight::sets_only);
    EXPECT_FALSE(day.sunrise);
    EXPECT_EQ(day.sunset->instant, local(year{2026} / 6 / 11, -60min, times.sunset));
  }
  EXPECT_EQ(classic::sunrise_sunset({80, 0}, year{2026} / 6 / 21, Zone::utc()).kind,
            Daylight::up_all_day);
  EXPECT_EQ(classic::sunrise_sunset({80, 0}, year{2026} / 12 / 21, Zone::utc()).kind,
            Daylight::down_all_day);
  EXPECT_EQ(classic::sunrise_sunset({-80, 0}, year{2026} / 12 / 21, Zone::utc()).kind,
            Daylight::up_all_day);
  EXPECT_THROW(
      (void)classic::sunrise_sunset(kToronto, year{2011} / 12 / 30, Zone::locate("Pacific/Apia")),
      std::invalid_argument);
}

}  // namespace
}  // namespace meridane
