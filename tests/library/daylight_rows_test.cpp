// Each sunrise and sunset on one date's row at most, in both engines: over runs of dates near the
// polar circles and at clocks that cut the dates near the times of sunrise and sunset, where
// daylights cross midnight, begin the day before, or end a polar day.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "meridane/classic.hpp"
#include "meridane/precise.hpp"

namespace meridane {
namespace {

using namespace std::chrono;

struct DateRun {
  const char* name;
  Place place;
  minutes offset;
  year_month_day first;
  int days;
};

// 66N 12.37W: the method's and the sun's nights shrink to nothing in June, through clocks that
// put the sunrise around midnight; 58N 12.37W at -4 h: sunrise at midnight all summer; 67.5N
// 113.522W at -8 h: the midnight sun's edge in July; Tromso and Longyearbyen as the polar day
// begins and ends; 69S at +11 h in the south.
const DateRun kRuns[] = {
    {"66N UTC", {66, -12.37}, 0min, 2026y / 6 / 1, 20},
    {"66N -1h", {66, -12.37}, -60min, 2026y / 6 / 1, 20},
    {"66N -1h15", {66, -12.37}, -75min, 2026y / 6 / 1, 20},
    {"66N -3h", {66, -12.37}, -180min, 2026y / 6 / 1, 20},
    {"58N -4h", {58, -12.37}, -240min, 2026y / 5 / 20, 60},
    {"67.5N -8h", {67.5, -113.522}, -480min, 2026y / 7 / 5, 15},
    {"Tromso +2h", {69.65, 18.96}, 120min, 2026y / 5 / 10, 14},
    {"Tromso +2h, July", {69.65, 18.96}, 120min, 2026y / 7 / 20, 12},
    {"Longyearbyen +2h", {78.22, 15.65}, 120min, 2026y / 4 / 12, 14},
    {"Longyearbyen +2h, August", {78.22, 15.65}, 120min, 2026y / 8 / 18, 14},
    {"69S +11h", {-69, 140}, 660min, 2026y / 11 / 10, 16},
};

using Rows = std::function<RiseSetDay(const Place&, year_month_day, const Zone&)>;

const std::map<std::string, Rows> kEngines = {
    {"classic", [](const Place& place, year_month_day date,
                   const Zone& zone) { return classic::sunrise_sunset(place, date, zone); }},
    {"precise", [](const Place& place, year_month_day date,
                   const Zone& zone) { return precise::sunrise_sunset(place, date, zone); }},
};

TEST(DaylightRows, EachEventOnOneRowAndEachRowsEventsWhereItsKindSays) {
  for (const auto& [engine, rows] : kEngines) {
    for (const DateRun& run : kRuns) {
      SCOPED_TRACE(engine + ", " + run.name);
      const Zone zone = Zone::fixed(run.offset);
      std::set<Instant> sunrises, sunsets;
      std::optional<RiseSetDay> before;
      for (int index = 0; index < run.days; ++index) {
        const year_month_day date{sys_days{run.first} + days{index}};
        const LocalDay span = *zone.day(date);
        const RiseSetDay day = rows(run.place, date, zone);
        SCOPED_TRACE(::testing::Message() << "day " << index << " of the run");
        if (day.sunrise) {
          EXPECT_TRUE(sunrises.insert(day.sunrise->instant).second) << "a sunrise on two rows";
          EXPECT_GE(day.sunrise->instant, span.start);
          EXPECT_LT(day.sunrise->instant, span.end);
        }
        if (day.sunset) {
          EXPECT_TRUE(sunsets.insert(day.sunset->instant).second) << "a sunset on two rows";
        }
        switch (day.kind) {
          case Daylight::rises_and_sets:
            ASSERT_TRUE(day.sunrise && day.sunset);
            EXPECT_LT(day.sunrise->instant, day.sunset->instant);
            EXPECT_LT(day.sunset->instant, span.end + 24h);
            break;
          case Daylight::sets_only:
            ASSERT_TRUE(!day.sunrise && day.sunset);
            EXPECT_GE(day.sunset->instant, span.start);
            EXPECT_LT(day.sunset->instant, span.end);
            break;
          case Daylight::sets_for_day_before:
            EXPECT_FALSE(day.sunrise || day.sunset);
            // The date before's row holds the sunset, and it falls within this date.
            ASSERT_TRUE(before && before->sunset);
            EXPECT_GE(before->sunset->instant, span.start);
            EXPECT_LT(before->sunset->instant, span.end);
            break;
          case Daylight::rises_only: EXPECT_TRUE(day.sunrise && !day.sunset); break;
          case Daylight::up_all_day:
          case Daylight::down_all_day: EXPECT_FALSE(day.sunrise || day.sunset); break;
        }
        // A sunset after midnight that the date before reports leaves this date nothing else to
        // report of it.
        if (before && before->sunset && before->sunset->instant >= span.start && !day.sunrise) {
          EXPECT_EQ(day.kind, Daylight::sets_for_day_before);
        }
        // The solar noon is the one nearest the date's 12:00: within the date.
        ASSERT_TRUE(day.noon);
        EXPECT_GE(day.noon->instant, span.start);
        EXPECT_LT(day.noon->instant, span.end);
        before = day;
      }
    }
  }
}

}  // namespace
}  // namespace meridane
