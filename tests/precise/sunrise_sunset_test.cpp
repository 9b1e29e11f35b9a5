// The rise and set solver: polar day and night, the polar circles on the solstices, the equator,
// and days whose crossings fall near or across local midnight.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "meridane/precise.hpp"
#include "precise/precise_cases.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;
using cases::seconds_between;
using cases::utc;

constexpr auto kJuneSolstice = 2026y / 6 / 21;
constexpr auto kDecemberSolstice = 2026y / 12 / 21;

enum class Expect { up_all_day, down_all_day, rises_and_sets };

struct PolarCase {
  double latitude;
  std::chrono::year_month_day date;
  Expect expect;
};

// At 66.5 degrees the solstice sun grazes the horizon: the centre stays above -0.8333 degrees
// through the summer midnight, and still rises for two hours at the winter noon.
TEST(SunriseSunset, ReportsPolarDayAndNightAsSuch) {
  static const PolarCase kCases[] = {
      {80, kJuneSolstice, Expect::up_all_day},
      {80, kDecemberSolstice, Expect::down_all_day},
      {-80, kJuneSolstice, Expect::down_all_day},
      {-80, kDecemberSolstice, Expect::up_all_day},
      {90, kJuneSolstice, Expect::up_all_day},
      {-90, kJuneSolstice, Expect::down_all_day},
      {66.5, kJuneSolstice, Expect::up_all_day},
      {66.5, kDecemberSolstice, Expect::rises_and_sets},
      {-66.5, kJuneSolstice, Expect::rises_and_sets},
      {-66.5, kDecemberSolstice, Expect::up_all_day},
      {0, kJuneSolstice, Expect::rises_and_sets},
      {0, kDecemberSolstice, Expect::rises_and_sets},
  };
  for (const PolarCase& c : kCases) {
    const RiseSetDay day = sunrise_sunset({c.latitude, 0}, c.date, 0min);
    SCOPED_TRACE(::testing::Message() << "latitude " << c.latitude << ", month "
                                      << static_cast<unsigned>(c.date.month()));
    EXPECT_EQ(day.up_all_day, c.expect == Expect::up_all_day);
    EXPECT_EQ(day.down_all_day, c.expect == Expect::down_all_day);
    EXPECT_EQ(day.sunrise.has_value(), c.expect == Expect::rises_and_sets);
    EXPECT_EQ(day.sunset.has_value(), c.expect == Expect::rises_and_sets);
  }
}

// Every crossing is a crossing: the sun stands at the elevation asked for, just below it a
// second before a sunrise and just above it a second after.
TEST(SunriseSunset, CrossingsLieOnTheElevationAskedFor) {
  const Place place{66.5, 0};
  for (const double elevation : {-0.8333, -6.0, -12.0, -18.0, 0.0}) {
    const RiseSetDay day =
        sunrise_sunset(place, kDecemberSolstice - std::chrono::months{2}, 0min, elevation);
    ASSERT_TRUE(day.sunrise && day.sunset) << elevation;
    EXPECT_NEAR(sun(place, *day.sunrise).elevation, elevation, 1e-5);
    EXPECT_NEAR(sun(place, *day.sunset).elevation, elevation, 1e-5);
    EXPECT_LT(sun(place, *day.sunrise - 1s).elevation, elevation);
    EXPECT_GT(sun(place, *day.sunrise + 1s).elevation, elevation);
    EXPECT_GT(sun(place, *day.sunset - 1s).elevation, elevation);
    EXPECT_LT(sun(place, *day.sunset + 1s).elevation, elevation);
  }
}

// At the equator the day at -0.8333 degrees lasts about twelve hours and seven minutes all year.
TEST(SunriseSunset, TheEquatorsDayLastsTwelveHoursAndSevenMinutes) {
  for (unsigned month = 1; month <= 12; ++month) {
    const RiseSetDay day =
        sunrise_sunset({0, 0}, std::chrono::year{2026} / std::chrono::month{month} / 15, 0min);
    ASSERT_TRUE(day.sunrise && day.sunset) << month;
    const double hours =
        std::chrono::duration<double, std::ratio<3600>>(*day.sunset - *day.sunrise).count();
    EXPECT_NEAR(hours, 12 + 7.0 / 60, 1.5 / 60) << month;
  }
}

// Oulu, 65 degrees north, on Finnish summer time: the midsummer sun sets twenty minutes after
// local midnight, so the local day of June 21 holds the sunset of the evening before, then the
// sunrise two hours after midnight.
TEST(SunriseSunset, ASunsetAfterMidnightBelongsToTheDayItFallsIn) {
  const Place oulu{65.01, 25.47};
  const RiseSetDay day = sunrise_sunset(oulu, kJuneSolstice, 3h);
  ASSERT_TRUE(day.sunrise && day.sunset);
  const Instant local_midnight = utc(kJuneSolstice) - 3h;
  EXPECT_LT(local_midnight, *day.sunset);
  EXPECT_LT(*day.sunset, local_midnight + 30min);
  EXPECT_LT(*day.sunset, *day.sunrise);
  EXPECT_LT(*day.sunrise, local_midnight + 2h + 30min);
}

// The crossings do not depend on where the local day is cut: a clock an hour ahead sees the same
// instants wherever its day overlaps the other's.
TEST(SunriseSunset, CrossingsAreTheSameWhereverTheDayIsCut) {
  const Place oulu{65.01, 25.47};
  std::vector<Instant> seen_at_utc_plus_3;
  std::vector<Instant> seen_at_utc_plus_2;
  for (int day_of_june = 18; day_of_june <= 24; ++day_of_june) {
    const auto date = 2026y / 6 / day_of_june;
    for (const auto& [offset, seen] :
         {std::pair{3h, &seen_at_utc_plus_3}, std::pair{2h, &seen_at_utc_plus_2}}) {
      const RiseSetDay day = sunrise_sunset(oulu, date, offset);
      if (day.sunrise) seen->push_back(*day.sunrise);
      if (day.sunset) seen->push_back(*day.sunset);
    }
  }
  int matched = 0;
  for (const Instant a : seen_at_utc_plus_3) {
    for (const Instant b : seen_at_utc_plus_2) {
      if (seconds_between(a, b) < 600) {
        EXPECT_LT(seconds_between(a, b), 0.001);
        ++matched;
      }
    }
  }
  EXPECT_GE(matched, 10);
}

// Near the polar circles the nights shrink to nothing and return: the first day with a sunrise
// after the polar night holds no sunset, and the sunset of a short night can fall in one day and
// its sunrise in the next.
TEST(SunriseSunset, ADayNearThePolarCircleMayHoldJustOneCrossing) {
  // 66 degrees north, 25 east, on UTC: the sun dips below -0.8333 from 20:49 to 00:04.
  const RiseSetDay set_only = sunrise_sunset({66, 25}, 2026y / 7 / 16, 0min);
  EXPECT_FALSE(set_only.sunrise);
  ASSERT_TRUE(set_only.sunset);
  EXPECT_FALSE(set_only.up_all_day || set_only.down_all_day);
  // On UTC+2 the first night after the polar day ends: the sun rises on June 11 at 01:xx...
  const RiseSetDay rise_only = sunrise_sunset({66, 25}, 2026y / 6 / 11, 120min);
  EXPECT_TRUE(rise_only.sunrise);
  EXPECT_FALSE(rise_only.sunset);
  EXPECT_FALSE(rise_only.up_all_day || rise_only.down_all_day);
}

// A sun that stays above the elevation for only two minutes, well inside one step of the
// search, is still found; one that stops just short of it gives no crossing.
TEST(SunriseSunset, FindsAGrazeShorterThanTheSearchStep) {
  const Place place{50, 0};
  const auto date = 2026y / 3 / 1;
  double highest = -90;
  for (std::chrono::seconds time = 11h + 50min; time < 12h + 35min; time += 5s) {
    highest = std::max(highest, sun(place, utc(date, time)).elevation);
  }
  const RiseSetDay grazed = sunrise_sunset(place, date, 0min, highest - 0.0005);
  ASSERT_TRUE(grazed.sunrise && grazed.sunset);
  const double minutes_up =
      std::chrono::duration<double, std::ratio<60>>(*grazed.sunset - *grazed.sunrise).count();
  EXPECT_GT(minutes_up, 1);
  EXPECT_LT(minutes_up, 4);

  const RiseSetDay missed = sunrise_sunset(place, date, 0min, highest + 0.0005);
  EXPECT_TRUE(missed.down_all_day);
  EXPECT_FALSE(missed.sunrise || missed.sunset);
}

}  // namespace
}  // namespace meridane::precise
