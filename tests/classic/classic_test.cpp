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

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr seconds kEasternStandard = hours(-5);
constexpr seconds kUtc{0};

TEST(ClassicTest, SunAndRiseSetAtTorontoInJune) {
  const struct {
    classic::ClockTime clock;
    double elevation, bearing;
  } suns[] = {
      {{8, 30}, 39.3, 94.1},
      {{13, 0}, 68.1, 206.1},
      {{22, 0}, -15.8, 327.1},
  };
  for (const auto& s : suns) {
    const Direction sun = classic::sun(kToronto, kTorontoJune, s.clock, kEasternStandard);
    EXPECT_EQ(tenth(sun.elevation), shown(s.elevation)) << s.clock.hours;
    EXPECT_EQ(tenth(sun.bearing), shown(s.bearing)) << s.clock.hours;
  }
  // Minutes of 60 or more carry into the hour; a clock an hour on at an offset an hour on is the
  // same instant.
  const Direction half_past_twelve = classic::sun(kToronto, kTorontoJune, {12, 30}, hours(-5));
  EXPECT_EQ(classic::sun(kToronto, kTorontoJune, {11, 90}, hours(-5)), half_past_twelve);
  EXPECT_EQ(classic::sun(kToronto, kTorontoJune, {13, 30}, hours(-4)), half_past_twelve);
  EXPECT_EQ(classic::sun(kToronto, kTorontoJune, {17, 30}, kUtc), half_past_twelve);

  const struct {
    seconds offset;
    double elevation;
    classic::RiseSet times;
  } events[] = {
      {kEasternStandard, -0.75, {{4, 36}, {20, 1}}},
      {kUtc, -0.75, {{9, 36}, {1, 1}}},
      {kEasternStandard, -18, {{2, 14}, {22, 24}}},
      {minutes(-270), -0.75, {{5, 6}, {20, 31}}},  // half an hour on from -5 h
  };
  for (const auto& e : events) {
    const auto times = classic::sunrise_sunset(kToronto, kTorontoJune, e.offset, e.elevation);
    ASSERT_TRUE(times) << e.elevation;
    EXPECT_EQ(*times, e.times) << e.elevation << " at " << e.offset.count() << " s";
  }
  EXPECT_FALSE(classic::sunrise_sunset({80, -79.3}, kTorontoJune, kEasternStandard, -0.75));
  EXPECT_FALSE(classic::sunrise_sunset({-90, 0}, kTorontoJune, kUtc, -0.75));
}

TEST(ClassicTest, EastLongitudeIsTheCalculatorsWestNegated) {
  // At the equator on an equinox without equation of time: sunrise 6:00 on the meridian of
  // Greenwich; 170 degrees west (east -170) rises 11h20 later, 170 east earlier.
  const SolarDay equinox{0, 0};
  const auto greenwich = classic::sunrise_sunset({0, 0}, equinox, kUtc, 0);
  const auto west = classic::sunrise_sunset({0, -170}, equinox, kUtc, 0);
  const auto east = classic::sunrise_sunset({0, 170}, equinox, kUtc, 0);
  ASSERT_TRUE(greenwich && west && east);
  EXPECT_EQ(greenwich->sunrise, (classic::ClockTime{6, 0}));
  EXPECT_EQ(west->sunrise, (classic::ClockTime{17, 20}));
  EXPECT_EQ(east->sunrise, (classic::ClockTime{18, 40}));
}

TEST(ClassicTest, MirrorAndSurfaceForASunInDegrees) {
  const auto aim = classic::mirror_aim({30, 150}, {10, 0});
  ASSERT_TRUE(aim);
  EXPECT_EQ(tenth(aim->bearing), shown(61.5));
  EXPECT_EQ(tenth(aim->elevation), shown(53.8));
  // A wall facing west: its azimuth is the bearing the calculator asks for as its downward slope.
  const auto strike = classic::surface_strike({10, 250}, {.tilt = 90, .azimuth = 270});
  ASSERT_TRUE(strike);
  EXPECT_EQ(tenth(strike->angle), shown(67.7));
  EXPECT_EQ(tenth(strike->percent), shown(92.5));
  EXPECT_EQ(strike->incidence, 90 - strike->angle);
  EXPECT_FALSE(classic::surface_strike({30, 180}, {.tilt = 90, .azimuth = 0}));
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
    classic::ClockTime clock;
    seconds offset;
  } cases[] = {
      {"the hours times fifteen", {1e38, 0}, kEasternStandard},
      {"that plus a quarter of the minutes", {1e37, 1.6e38}, kUtc},
      {"with the widest offset the type holds", {1e38, 0}, seconds::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    expect_step_error([&] { (void)classic::sun(kToronto, kTorontoJune, c.clock, c.offset); },
                      "Overflow in line 840", 840);
  }
  // The ends of the offset's type are hours the calculator holds: an answer, not an overflow.
  for (const seconds offset : {seconds::max(), seconds::min()}) {
    const Direction sun = classic::sun(kToronto, kTorontoJune, {12, 0}, offset);
    EXPECT_TRUE(std::abs(sun.elevation) <= 90 && sun.bearing >= 0 && sun.bearing < 360);
  }
}

TEST(ClassicTest, AnAbsurdLongitudeAndEquationOfTimeOverflowTheEventClockTimeAt740) {
  const Place absurd{43.6, -1.7e38};  // 1.7e38 west
  // The longitude less the equation of time, in degrees: 1.7e38 + 0.25 * 1.7e38.
  const SolarDay absurd_day{23.4, -1.7e38};
  expect_step_error([&] { (void)classic::sunrise_sunset(absurd, absurd_day, kUtc, -0.75); },
                    "Overflow in line 740", 740);
  // Meaningless but times.
  EXPECT_TRUE(classic::sunrise_sunset(absurd, kTorontoJune, seconds::max(), -0.75));
}

// The calculator's noon: 12 h less the equation of time less a fifteenth of the longitude, on the
// clock's offset.
TEST(ClassicTest, SolarNoonIsTwelveLessTheEquationOfTimeAndTheLongitude) {
  EXPECT_DOUBLE_EQ(classic::solar_noon(kToronto, kTorontoJune, kEasternStandard),
                   12 + 1.6 / 60 + 79.3 / 15 - 5);
  EXPECT_DOUBLE_EQ(classic::solar_noon({0, 0}, {0, 0}, kUtc), 12);
  EXPECT_DOUBLE_EQ(classic::solar_noon({0, 0}, {0, 0}, minutes(345)), 17.75);
}

// A date's daylight by the calculator's method: its clock times, each on the calendar of the date
// that computed it, chosen by the daylight rule.
TEST(ClassicTest, TheDatesDaylightPlacesTheCalculatorsClockTimes) {
  using namespace std::chrono;
  // A clock time on a date at an offset, a whole number of days given: 25:01 is 01:01 a day on.
  const auto local = [](year_month_day date, minutes offset, const classic::ClockTime& clock,
                        int days_on = 0) {
    return Instant{sys_days{date}} - offset + days(days_on) +
           seconds(std::llround(clock.hours * 3600 + clock.minutes * 60));
  };
  const auto clock_times = [](const Place& place, unsigned month, unsigned day, seconds offset,
                              double elevation) {
    return *classic::sunrise_sunset(place, classic::solar_day(month, day), offset, elevation);
  };
  const Place iceland_sea{66, -12.37};
  {
    // Toronto on UTC: the sunset at 01:02 belongs to the daylight of June 21, on June 22.
    const RiseSetDay day = classic::sunrise_sunset(kToronto, year{2026} / 6 / 21, Zone::utc());
    const classic::RiseSet times = clock_times(kToronto, 6, 21, kUtc, classic::kPresetElevation);
    ASSERT_EQ(day.kind, Daylight::rises_and_sets);
    EXPECT_EQ(day.sunrise->instant, local(year{2026} / 6 / 21, 0min, times.sunrise));
    EXPECT_EQ(day.sunset->instant, local(year{2026} / 6 / 21, 0min, times.sunset, 1));
    EXPECT_EQ(day.sunset->sun, classic::sun(kToronto, classic::solar_day(6, 21),
                                            {times.sunset.hours + 24, times.sunset.minutes}, kUtc));
    const double noon_hours =
        duration<double, std::ratio<3600>>(day.noon->instant - sys_days{year{2026} / 6 / 21})
            .count();
    EXPECT_NEAR(noon_hours, classic::solar_noon(kToronto, classic::solar_day(6, 21), kUtc),
                0.5 / 3600);
  }
  {
    // At -2 h on 1 June the next date's computed sunrise comes at 23:54 the evening before it:
    // the sunrise of June 1, whose daylight ends with June 2's computed sunset.
    const RiseSetDay day =
        classic::sunrise_sunset(iceland_sea, year{2026} / 6 / 1, Zone::fixed(-2h), -0.8333);
    const classic::RiseSet times = clock_times(iceland_sea, 6, 2, -2h, -0.8333);
    ASSERT_EQ(day.kind, Daylight::rises_and_sets);
    EXPECT_EQ(day.sunrise->instant, local(year{2026} / 6 / 2, -120min, times.sunrise, -1));
    EXPECT_EQ(day.sunset->instant, local(year{2026} / 6 / 2, -120min, times.sunset));
  }
  {
    // At -1 h on 11 June the date's own sunrise falls at 23:58 the evening before: the date
    // begins with the sun up and reports the sunset within it.
    const RiseSetDay day =
        classic::sunrise_sunset(iceland_sea, year{2026} / 6 / 11, Zone::fixed(-1h), -0.8333);
    const classic::RiseSet times = clock_times(iceland_sea, 6, 11, -1h, -0.8333);
    EXPECT_EQ(times.sunrise.hours, 23);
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
