// The daylight rule on the dates where it is easiest to get wrong, in both engines, each row's
// expected kind, sunrise and sunset worked out apart from the code.
//
// The classic rows come from the calculator's own clock times for each date, as its sunrise
// dialogue prints them (latitude, longitude west, offset, month and day typed; the preset -0.75
// or the elevation given). The method's transit on a date is 12 h less its equation of time plus
// the longitude's offset (a fifteenth of the west longitude, in hours) on the clock; the date's
// is the one nearest its 12:00. A printed sunrise is the one within 12 h before that transit, a
// printed sunset the one within 12 h after it, so that either may fall on a neighbouring date.
//   58N 12.37W at -4 h, transit near 08:50 (equation of time 2.5 min on 5/29, -4.7 on 7/7):
//     5/28 sunrise 0:02 sunset 17:32    7/6 sunrise 23:57 sunset 17:51
//     5/29 sunrise 0:01 sunset 17:33    7/7 sunrise 23:58 sunset 17:50
//     5/30 sunrise 23:59 sunset 17:35   7/8 sunrise 0:00 sunset 17:49
//     5/31 sunrise 23:58 sunset 17:36   7/9 sunrise 0:01 sunset 17:48
//     so 5/30's sunrise comes at 23:59 on 5/29, 7/7's at 23:58 on 7/6, 7/8's at 7/8's first
//     instant.
//   66N 12.37W at 0 h, transit 12:49: 6/12 sunrise 1:02 sunset 0:37 (on 6/13); 6/13 "no
//     sunrise/set" (the sun up all day by its own numbers).
//   60N 0 at 0 h, elevation 10, 12/21: "no sunrise/set"; at the transit, 11:58, the sun's
//     elevation is 6.5, below 10 all day.
//   1N 2E at -12 h, transit 12:00 + 3.7 min - 8 min - 12 h = 23:56 (equation of time -3.7 min on
//     1/1): sunrise 17:54 on the date, sunset 5:57 on the next.
// The method ignores the year, so 9999 gives 2026's numbers.
//
// The precise rows are PyEphem's, by the daylight rule on its own crossings, printed by
//   /usr/bin/python3 tests/library/daylight_fixtures.py
// and compared within the two refractions' difference (a few seconds; more where the sun skims
// the horizon).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "meridane/classic.hpp"
#include "meridane/precise.hpp"

namespace meridane {
namespace {

using namespace std::chrono;

constexpr double kDefaultRule = std::numeric_limits<double>::quiet_NaN();

struct Fixture {
  const char* engine;
  Place place;
  int offset_minutes;
  const char* date;
  double elevation;  // kDefaultRule: the engine's sunrise rule
  Daylight kind;
  const char* sunrise;  // local clock reading, "" for none
  const char* sunset;
  double noon_elevation;  // degrees, NaN where not checked
};

const Fixture kFixtures[] = {
    // A sunrise at the date's first instant is the date's; a mutant called it polar night.
    {"classic",
     {58, -12.37},
     -240,
     "2026-07-08",
     kDefaultRule,
     Daylight::rises_and_sets,
     "2026-07-08T00:00:00",
     "2026-07-08T17:49:00",
     NAN},
    // Not the date before's: its sunset ends the 6th's daylight, and the 8th's sunrise at the
    // next midnight is the 8th's. No daylight of its own.
    {"classic",
     {58, -12.37},
     -240,
     "2026-07-07",
     kDefaultRule,
     Daylight::sets_for_day_before,
     "",
     "",
     NAN},
    {"classic",
     {58, -12.37},
     -240,
     "2026-07-06",
     kDefaultRule,
     Daylight::rises_and_sets,
     "2026-07-06T23:58:00",
     "2026-07-07T17:50:00",
     NAN},
    // Two sunrises on the 29th, its own at 0:01 and the 30th's at 23:59: the first wins.
    {"classic",
     {58, -12.37},
     -240,
     "2026-05-29",
     kDefaultRule,
     Daylight::rises_and_sets,
     "2026-05-29T00:01:00",
     "2026-05-29T17:33:00",
     NAN},
    {"classic",
     {58, -12.37},
     -240,
     "2026-05-30",
     kDefaultRule,
     Daylight::rises_and_sets,
     "2026-05-30T23:58:00",
     "2026-05-31T17:36:00",
     NAN},
    // The date before's sunset is the date's only event, on the date before's row; a mutant said
    // polar day.
    {"classic",
     {66, -12.37},
     0,
     "2026-06-12",
     kDefaultRule,
     Daylight::rises_and_sets,
     "2026-06-12T01:02:00",
     "2026-06-13T00:37:00",
     NAN},
    {"classic",
     {66, -12.37},
     0,
     "2026-06-13",
     kDefaultRule,
     Daylight::sets_for_day_before,
     "",
     "",
     NAN},
    // Polar or not against the elevation asked for; a mutant said "stays above 10".
    {"classic", {60, 0}, 0, "2026-12-21", 10, Daylight::down_all_day, "", "", 6.5},
    // The calendar's ends: the neighbours of a date in 9999 count, and the first date's noon is
    // its own.
    {"classic",
     {58, -12.37},
     -240,
     "9999-07-06",
     kDefaultRule,
     Daylight::rises_and_sets,
     "9999-07-06T23:58:00",
     "9999-07-07T17:50:00",
     NAN},
    {"classic",
     {1, 2},
     -720,
     "0001-01-01",
     kDefaultRule,
     Daylight::rises_and_sets,
     "0001-01-01T17:54:00",
     "0001-01-02T05:57:00",
     NAN},
    // PyEphem's rows. Two sunrises on the 28th (0:02 and 23:59): the first wins.
    {"precise",
     {58, -12.37},
     -240,
     "2026-05-28",
     kDefaultRule,
     Daylight::rises_and_sets,
     "2026-05-28T00:02:03",
     "2026-05-28T17:32:38",
     53.5235},
    {"precise",
     {58, -12.37},
     -240,
     "2026-07-07",
     kDefaultRule,
     Daylight::rises_and_sets,
     "2026-07-07T23:59:30",
     "2026-07-08T17:48:47",
     54.5553},
    {"precise",
     {58, -12.37},
     -240,
     "2026-07-08",
     kDefaultRule,
     Daylight::sets_for_day_before,
     "",
     "",
     54.4428},
    {"precise",
     {58, -12.37},
     -240,
     "2026-07-09",
     kDefaultRule,
     Daylight::rises_and_sets,
     "2026-07-09T00:00:53",
     "2026-07-09T17:47:41",
     54.3238},
    {"precise",
     {66, -12.37},
     0,
     "2026-06-12",
     kDefaultRule,
     Daylight::rises_only,
     "2026-06-12T01:01:36",
     "",
     47.1838},
    {"precise", {66, -12.37}, 0, "2026-06-13", kDefaultRule, Daylight::up_all_day, "", "", 47.2410},
    // With an elevation the noon's elevation is still the apparent one (the geometric is 6.56).
    {"precise", {60, 0}, 0, "2026-12-21", 10, Daylight::down_all_day, "", "", 6.6881},
    // No crossing within the 12th, though the sun sets at 23:47 the next evening.
    {"precise",
     {67.5, -113.522},
     -465,
     "2026-07-12",
     kDefaultRule,
     Daylight::up_all_day,
     "",
     "",
     44.3929},
    {"precise",
     {67.5, -113.522},
     -465,
     "2026-07-13",
     kDefaultRule,
     Daylight::sets_only,
     "",
     "2026-07-13T23:46:32",
     44.2468},
};

// How far the precise engine may lie from PyEphem: the two refractions put the limb 0.005
// degrees apart at the horizon, seconds of the sun's rise, minutes where it skims the horizon.
constexpr double kPreciseSeconds = 5;
constexpr double kPreciseSecondsSkimming = 120;
constexpr double kSkimmingLatitude = 65;
constexpr double kNoonDegrees = 0.02;
// PyEphem reads an instant as UT1: so does the engine here.
const precise::Conditions kAsPyEphem{.dut1 = 0.0};
constexpr double kClassicNoonDegrees = 0.05;  // the calculator shows tenths

year_month_day date_of(const char* text) {
  int year = 0;
  unsigned month = 0, day = 0;
  std::sscanf(text, "%d-%u-%u", &year, &month, &day);
  return {std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
}

// The local clock reading of a "YYYY-MM-DDTHH:MM:SS" text, as seconds from 1970.
long long local_seconds(const char* text) {
  int hours = 0, minutes = 0, seconds = 0;
  std::sscanf(text + std::string(text).find('T') + 1, "%d:%d:%d", &hours, &minutes, &seconds);
  return duration_cast<std::chrono::seconds>(sys_days{date_of(text)}.time_since_epoch()).count() +
         hours * 3600 + minutes * 60 + seconds;
}

// An event's instant as seconds of the local clock, to the microsecond.
double local_seconds(Instant instant, int offset_minutes) {
  return duration<double>(instant.time_since_epoch()).count() + offset_minutes * 60.0;
}

TEST(DaylightFixtures, EachDateAsWorkedOutApart) {
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(::testing::Message() << fixture.engine << " " << fixture.place.latitude << ","
                                      << fixture.place.longitude << " at " << fixture.offset_minutes
                                      << " min, " << fixture.date);
    const bool classic = std::string(fixture.engine) == "classic";
    const Zone clock = Zone::fixed(minutes{fixture.offset_minutes});
    const bool rule = std::isnan(fixture.elevation);
    RiseSetDay day;
    if (classic) {
      day = classic::sunrise_sunset(fixture.place, date_of(fixture.date), clock,
                                    rule ? classic::kPresetElevation : fixture.elevation);
    } else if (rule) {
      day = precise::sunrise_sunset(fixture.place, date_of(fixture.date), clock, kAsPyEphem);
    } else {
      day = precise::sunrise_sunset(fixture.place, date_of(fixture.date), clock, fixture.elevation,
                                    kAsPyEphem);
    }
    EXPECT_EQ(day.kind, fixture.kind);
    const double tolerance = classic ? 0
                             : std::abs(fixture.place.latitude) > kSkimmingLatitude
                                 ? kPreciseSecondsSkimming
                                 : kPreciseSeconds;
    for (const auto& [event, expected] :
         {std::pair{&day.sunrise, fixture.sunrise}, std::pair{&day.sunset, fixture.sunset}}) {
      ASSERT_EQ(event->has_value(), *expected != '\0') << expected;
      if (!*event) continue;
      EXPECT_LE(std::abs(local_seconds((*event)->instant, fixture.offset_minutes) -
                         static_cast<double>(local_seconds(expected))),
                tolerance)
          << expected;
    }
    ASSERT_TRUE(day.noon);
    if (!std::isnan(fixture.noon_elevation)) {
      EXPECT_NEAR(day.noon->sun.elevation, fixture.noon_elevation,
                  classic ? kClassicNoonDegrees : kNoonDegrees);
    }
  }
}

}  // namespace
}  // namespace meridane
