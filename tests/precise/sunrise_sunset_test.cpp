// A date's daylight: polar day and night, the polar circles on the solstices, the equator, dates
// whose daylight crosses local midnight or begins the day before, two sunsets on a date, grazes,
// skipped dates and solar noon; the search against a scan of the sun itself; SunriseSunset date
// after date against each date's own search.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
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
const Conditions kGeometric{.refraction = Refraction::off};

std::string date_text(std::chrono::year_month_day date) {
  return std::to_string(static_cast<int>(date.year())) + "-" +
         std::to_string(static_cast<unsigned>(date.month())) + "-" +
         std::to_string(static_cast<unsigned>(date.day()));
}

struct PolarCase {
  double latitude;
  std::chrono::year_month_day date;
  Daylight expect;
};

// At 66.5 degrees the solstice sun grazes the horizon: its upper limb stays above it through the
// summer midnight, and still rises for two hours at the winter noon.
TEST(SunriseSunset, ReportsPolarDayAndNightAsSuch) {
  static const PolarCase kCases[] = {
      {80, kJuneSolstice, Daylight::up_all_day},
      {80, kDecemberSolstice, Daylight::down_all_day},
      {-80, kJuneSolstice, Daylight::down_all_day},
      {-80, kDecemberSolstice, Daylight::up_all_day},
      {90, kJuneSolstice, Daylight::up_all_day},
      {-90, kJuneSolstice, Daylight::down_all_day},
      {66.5, kJuneSolstice, Daylight::up_all_day},
      {66.5, kDecemberSolstice, Daylight::rises_and_sets},
      {-66.5, kJuneSolstice, Daylight::rises_and_sets},
      {-66.5, kDecemberSolstice, Daylight::up_all_day},
      {0, kJuneSolstice, Daylight::rises_and_sets},
      {0, kDecemberSolstice, Daylight::rises_and_sets},
  };
  for (const PolarCase& c : kCases) {
    const RiseSetDay day = sunrise_sunset({c.latitude, 0}, c.date, 0min);
    SCOPED_TRACE(::testing::Message() << "latitude " << c.latitude << ", month "
                                      << static_cast<unsigned>(c.date.month()));
    EXPECT_EQ(day.kind, c.expect);
    EXPECT_EQ(day.sunrise.has_value(), c.expect == Daylight::rises_and_sets);
    EXPECT_EQ(day.sunset.has_value(), c.expect == Daylight::rises_and_sets);
    EXPECT_TRUE(day.noon);
  }
}

// Every crossing is a crossing: the sun's centre stands at the geometric elevation asked for,
// just below it a second before a sunrise and just above it a second after.
TEST(SunriseSunset, CrossingsLieOnTheElevationAskedFor) {
  const Place place{66.5, 0};
  for (const double elevation : {-0.8333, -6.0, -12.0, -18.0, 0.0}) {
    const RiseSetDay day =
        sunrise_sunset(place, kDecemberSolstice - std::chrono::months{2}, 0min, elevation);
    ASSERT_TRUE(day.sunrise && day.sunset) << elevation;
    const auto at = [&](Instant instant) { return sun(place, instant, kGeometric).elevation; };
    EXPECT_NEAR(at(day.sunrise->instant), elevation, 1e-5);
    EXPECT_NEAR(at(day.sunset->instant), elevation, 1e-5);
    EXPECT_LT(at(day.sunrise->instant - 1s), elevation);
    EXPECT_GT(at(day.sunrise->instant + 1s), elevation);
    EXPECT_GT(at(day.sunset->instant - 1s), elevation);
    EXPECT_LT(at(day.sunset->instant + 1s), elevation);
    // The events carry the sun as sun() gives it with the conditions: refracted by default.
    EXPECT_EQ(day.sunrise->sun, sun(place, day.sunrise->instant));
  }
}

// At the equator the day at -0.8333 degrees lasts about twelve hours and seven minutes all year.
TEST(SunriseSunset, TheEquatorsDayLastsTwelveHoursAndSevenMinutes) {
  for (unsigned month = 1; month <= 12; ++month) {
    const RiseSetDay day = sunrise_sunset(
        {0, 0}, std::chrono::year{2026} / std::chrono::month{month} / 15, 0min, kGeometric);
    ASSERT_TRUE(day.day_length()) << month;
    const double hours = std::chrono::duration<double, std::ratio<3600>>(*day.day_length()).count();
    EXPECT_NEAR(hours, 12 + 7.0 / 60, 1.5 / 60) << month;
  }
}

// Oulu, 65 degrees north, on Finnish summer time: the midsummer sun sets twenty minutes after
// local midnight. June 21's daylight runs from its sunrise to that sunset on June 22; the sunset
// just after June 21's own midnight ended June 20's daylight.
TEST(SunriseSunset, TheSunsetAfterMidnightEndsTheDatesDaylight) {
  const Place oulu{65.01, 25.47};
  const RiseSetDay day = sunrise_sunset(oulu, kJuneSolstice, 3h);
  const RiseSetDay before = sunrise_sunset(oulu, 2026y / 6 / 20, 3h);
  ASSERT_EQ(day.kind, Daylight::rises_and_sets);
  ASSERT_EQ(before.kind, Daylight::rises_and_sets);
  const Instant local_midnight = utc(kJuneSolstice) - 3h;
  EXPECT_LT(day.sunrise->instant, local_midnight + 2h + 30min);
  EXPECT_GT(day.sunset->instant, local_midnight + 24h);
  EXPECT_LT(day.sunset->instant, local_midnight + 24h + 30min);
  EXPECT_GT(before.sunset->instant, local_midnight);
  EXPECT_LT(before.sunset->instant, day.sunrise->instant);
  EXPECT_GT(*day.day_length(), 21h);
}

// The daylights do not depend on where the dates are cut: on clocks an hour apart every event
// lies on the sun's same crossings, and the daylights follow one another without overlap.
TEST(SunriseSunset, DaylightsFollowOneAnotherWhereverTheDatesAreCut) {
  const Place oulu{65.01, 25.47};
  std::vector<Instant> seen_at_utc_plus_3;
  std::vector<Instant> seen_at_utc_plus_2;
  for (int day_of_june = 18; day_of_june <= 24; ++day_of_june) {
    const auto date = 2026y / 6 / day_of_june;
    for (const auto& [offset, seen] :
         {std::pair{3h, &seen_at_utc_plus_3}, std::pair{2h, &seen_at_utc_plus_2}}) {
      const RiseSetDay day = sunrise_sunset(oulu, date, offset);
      const RiseSetDay next = sunrise_sunset(oulu, 2026y / 6 / (day_of_june + 1), offset);
      if (day.sunset && next.sunrise) {
        EXPECT_LT(day.sunset->instant, next.sunrise->instant);
      }
      if (day.sunrise) seen->push_back(day.sunrise->instant);
      if (day.sunset) seen->push_back(day.sunset->instant);
    }
  }
  int matched = 0;
  for (const Instant a : seen_at_utc_plus_3) {
    for (const Instant b : seen_at_utc_plus_2) {
      if (seconds_between(a, b) < 600) {
        EXPECT_LT(seconds_between(a, b), 0.01);
        ++matched;
      }
    }
  }
  EXPECT_GE(matched, 10);
}

// Longyearbyen on 25 August 2026 (UTC+2): the sun sets twice on the date, just after midnight
// and before the next. The evening sunset ends the 25th's daylight. The morning one ends the
// midnight sun, which no row's sunrise began: the 24th, with no crossing within it, is up all day
// though its sun sets after its midnight, and the 25th reports its own daylight.
TEST(SunriseSunset, OfTwoSunsetsOnADateItReportsTheOneEndingItsDaylight) {
  const Place longyearbyen{78.22, 15.65};
  const RiseSetDay day = sunrise_sunset(longyearbyen, 2026y / 8 / 25, 2h, kGeometric);
  const RiseSetDay before = sunrise_sunset(longyearbyen, 2026y / 8 / 24, 2h, kGeometric);
  const Instant midnight = utc(2026y / 8 / 25) - 2h;
  ASSERT_EQ(day.kind, Daylight::rises_and_sets);
  EXPECT_EQ(before.kind, Daylight::up_all_day);
  EXPECT_FALSE(before.sunset);
  const auto up = [&](Instant instant) { return is_up(longyearbyen, instant, kGeometric); };
  EXPECT_TRUE(up(midnight));
  EXPECT_FALSE(up(day.sunrise->instant - 1min));
  EXPECT_GT(day.sunset->instant, midnight + 23h);
  EXPECT_LT(day.sunset->instant, midnight + 24h);
}

// A date that begins with the sun up and sees no sunrise reports the sunset within it, unless
// that sunset ends the date before's daylight: then the date has no daylight of its own. One with
// a sunrise and no sunset within the day after reports the sunrise alone. The kind says which.
TEST(SunriseSunset, ADateNearThePolarCircleMayHoldJustOneEvent) {
  // 67.5 N, 113.522 W at -7:45 on 13 July: up since the midnight sun, sets at 23:48; the 12th,
  // with no crossing within it, is up all day.
  const Place arctic_coast{67.5, -113.522};
  const RiseSetDay sets_only = sunrise_sunset(arctic_coast, 2026y / 7 / 13, -465min);
  EXPECT_EQ(sets_only.kind, Daylight::sets_only);
  EXPECT_FALSE(sets_only.sunrise);
  ASSERT_TRUE(sets_only.sunset);
  EXPECT_LT(sets_only.sunset->instant, utc(2026y / 7 / 14) + 465min);
  EXPECT_FALSE(sets_only.day_length());
  EXPECT_EQ(sunrise_sunset(arctic_coast, 2026y / 7 / 12, -465min).kind, Daylight::up_all_day);
  // 58 N, 12.37 W at -4 h on 8 July: the sun rose a minute before the date and sets at 17:48,
  // which the 7th's row reports; the next sunrise comes after the date.
  const RiseSetDay none_of_its_own = sunrise_sunset({58, -12.37}, 2026y / 7 / 8, -240min);
  const RiseSetDay day_before = sunrise_sunset({58, -12.37}, 2026y / 7 / 7, -240min);
  EXPECT_EQ(none_of_its_own.kind, Daylight::sets_for_day_before);
  EXPECT_FALSE(none_of_its_own.sunrise || none_of_its_own.sunset);
  ASSERT_TRUE(day_before.sunset);
  EXPECT_GT(day_before.sunset->instant, utc(2026y / 7 / 8) + 240min);
  // 66 N, 12.37 W at -1 h on 12 June: the last sunrise before the midnight sun.
  const RiseSetDay rises_only = sunrise_sunset({66, -12.37}, 2026y / 6 / 12, -60min);
  EXPECT_EQ(rises_only.kind, Daylight::rises_only);
  EXPECT_TRUE(rises_only.sunrise);
  EXPECT_FALSE(rises_only.sunset);
}

// A sun that stays above the elevation for only two minutes, well inside one step of the
// search, is still found; one that stops just short of it gives no crossing.
TEST(SunriseSunset, FindsAGrazeShorterThanTheSearchStep) {
  const Place place{50, 0};
  const auto date = 2026y / 3 / 1;
  double highest = -90;
  for (std::chrono::seconds time = 11h + 50min; time < 12h + 35min; time += 5s) {
    highest = std::max(highest, sun(place, utc(date, time), kGeometric).elevation);
  }
  const RiseSetDay grazed = sunrise_sunset(place, date, 0min, highest - 0.0005);
  ASSERT_TRUE(grazed.day_length());
  const double minutes_up =
      std::chrono::duration<double, std::ratio<60>>(*grazed.day_length()).count();
  EXPECT_GT(minutes_up, 1);
  EXPECT_LT(minutes_up, 4);

  const RiseSetDay missed = sunrise_sunset(place, date, 0min, highest + 0.0005);
  EXPECT_EQ(missed.kind, Daylight::down_all_day);
  EXPECT_FALSE(missed.sunrise || missed.sunset);
}

// As the declination climbs, the sun's highest comes some seconds after its transit and stands
// 0.00006 degrees above it at 50 degrees north on 1 March: a graze between the two, a spell of
// half a minute that never reaches the transit, is still found.
TEST(SunriseSunset, FindsAGrazeThatTheTransitMisses) {
  const Place place{50, 0};
  const auto date = 2026y / 3 / 1;
  const RiseSetDay noon = sunrise_sunset(place, date, 0min, kGeometric);
  const double at_transit = sun(place, noon.noon->instant, kGeometric).elevation;
  double highest = -90;
  for (std::chrono::seconds time = -10min; time < 10min; time += 1s) {
    highest = std::max(highest, sun(place, noon.noon->instant + time, kGeometric).elevation);
  }
  ASSERT_GT(highest - at_transit, 0.00004);
  const RiseSetDay grazed = sunrise_sunset(place, date, 0min, highest - 0.00002);
  ASSERT_TRUE(grazed.day_length());
  EXPECT_GT(grazed.sunrise->instant, noon.noon->instant);
  EXPECT_LT(*grazed.day_length(), 1min);
}

// Solar noon: the sun due south (north of the tropic) at its highest, on the date's clock.
TEST(SunriseSunset, NoonIsTheTransit) {
  const Place toronto{43.6, -79.3};
  const RiseSetDay day = sunrise_sunset(toronto, kJuneSolstice, Zone::locate("America/Toronto"));
  ASSERT_TRUE(day.noon);
  EXPECT_NEAR(day.noon->sun.bearing, 180, 0.001);
  const double before = sun(toronto, day.noon->instant - 1min).elevation;
  const double after = sun(toronto, day.noon->instant + 1min).elevation;
  EXPECT_GT(day.noon->sun.elevation, before);
  EXPECT_GT(day.noon->sun.elevation, after);
  EXPECT_EQ(day.noon->sun, sun(toronto, day.noon->instant));
  // 13:19 EDT, twenty minutes past the zone's mean noon.
  EXPECT_GT(day.noon->instant, utc(kJuneSolstice, 17h + 18min));
  EXPECT_LT(day.noon->instant, utc(kJuneSolstice, 17h + 20min));
}

// The sun is up by the sunrise rule exactly from sunrise to sunset, both instants included.
TEST(SunriseSunset, TheSunIsUpFromSunriseToSunset) {
  const Place toronto{43.6, -79.3};
  for (const Conditions& conditions : {Conditions{}, kGeometric, Conditions{.pressure = 900}}) {
    const RiseSetDay day = sunrise_sunset(toronto, kJuneSolstice, -240min, conditions);
    ASSERT_TRUE(day.sunrise && day.sunset);
    const auto up = [&](Instant instant) { return is_up(toronto, instant, conditions); };
    EXPECT_FALSE(up(day.sunrise->instant - 1s));
    EXPECT_TRUE(up(day.sunrise->instant));
    EXPECT_TRUE(up(day.sunrise->instant + 1s));
    EXPECT_TRUE(up(day.sunset->instant - 1s));
    EXPECT_TRUE(up(day.sunset->instant));
    EXPECT_FALSE(up(day.sunset->instant + 1s));
    const SunPosition at_sunrise = sun_position(toronto, day.sunrise->instant, conditions);
    EXPECT_EQ(at_sunrise.direction, sun(toronto, day.sunrise->instant, conditions));
    EXPECT_TRUE(at_sunrise.is_up);
  }
}

// A local date the zone skipped has no daylight of its own: it is refused, naming the date.
TEST(SunriseSunset, RefusesADateTheZoneSkipped) {
  for (const auto& [zone, date] : {std::pair{"Pacific/Apia", 2011y / 12 / 30},
                                   std::pair{"Pacific/Kiritimati", 1994y / 12 / 31}}) {
    try {
      (void)sunrise_sunset({0, -170}, date, Zone::locate(zone));
      ADD_FAILURE() << zone;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find("local_date"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(zone), std::string::npos) << error.what();
    }
  }
}

// The search against the sun itself, at random places (pole to pole) and dates of 1900-2100 and
// at twilight and daytime elevations: the sunrise is the first upward crossing within the date
// and the sunset the first downward one after it within a day after the date's end, as a scan
// of sun() at one-minute steps, each crossing halved down to a millisecond, finds them. Each
// lies within a millisecond of the scan's, or where the sun climbs slowly (a polar dawn), on the
// elevation to within the search's few milliarcseconds.
TEST(SunriseSunset, AgreesWithAScanOfTheSun) {
  constexpr std::size_t kCases = 120;
  constexpr auto kScanStep = 1min;
  std::mt19937 generator(2026);
  std::uniform_real_distribution<double> latitude(-90, 90);
  std::uniform_real_distribution<double> longitude(-180, 180);
  std::uniform_int_distribution<int> day_number(0, 73000);
  const double kElevations[] = {-0.8333, -6, -18, 10};
  for (std::size_t index = 0; index < kCases; ++index) {
    const Place place{latitude(generator), longitude(generator)};
    const auto date = std::chrono::year_month_day{std::chrono::sys_days{1900y / 1 / 1} +
                                                  std::chrono::days{day_number(generator)}};
    const std::chrono::minutes offset{60 * std::lround(place.longitude / 15)};
    const double elevation = kElevations[index % std::size(kElevations)];
    const auto height = [&](Instant instant) {
      return sun(place, instant, kGeometric).elevation - elevation;
    };
    // The scan's crossings: each sign change, halved to a millisecond.
    const Instant start = utc(date) - offset;
    std::vector<std::pair<Instant, bool>> crossings;
    for (Instant low = start; low < start + 48h; low += kScanStep) {
      Instant high = low + kScanStep;
      const bool rises = height(high) > 0;
      if ((height(low) > 0) == rises) continue;
      for (Instant from = low; high - from > 1ms;) {
        const Instant middle = from + (high - from) / 2;
        ((height(middle) > 0) == rises ? high : from) = middle;
      }
      crossings.emplace_back(high, rises);
    }
    std::optional<Instant> sunrise;
    std::optional<Instant> sunset;
    for (const auto& [instant, rises] : crossings) {
      if (!sunrise && rises && instant < start + 24h) sunrise = instant;
      if (sunrise && !sunset && !rises) sunset = instant;
    }

    const RiseSetDay day = sunrise_sunset(place, date, offset, elevation);
    SCOPED_TRACE(::testing::Message()
                 << "latitude " << place.latitude << ", longitude " << place.longitude << ", "
                 << static_cast<int>(date.year()) << "-" << static_cast<unsigned>(date.month())
                 << "-" << static_cast<unsigned>(date.day()) << ", elevation " << elevation);
    const auto same_crossing = [&](Instant found, Instant scanned) {
      return seconds_between(found, scanned) < 0.002 ||
             (seconds_between(found, scanned) < 1 && std::abs(height(found)) < 2e-6);
    };
    ASSERT_EQ(day.sunrise.has_value(), sunrise.has_value());
    if (sunrise) {
      EXPECT_TRUE(same_crossing(day.sunrise->instant, *sunrise));
    }
    ASSERT_EQ(day.sunset.has_value() && day.sunrise.has_value(), sunset.has_value());
    if (sunset) {
      EXPECT_TRUE(same_crossing(day.sunset->instant, *sunset));
    }
  }
}

// A place's days date after date, through one SunriseSunset, are each date's own search to the
// microsecond: across the changes of daylight-saving time, as polar day begins and ends, where
// the sunsets come after midnight, about the solstice by the polar circle, by the pole and about
// a graze, whose half days are sampled; forwards and backwards.
TEST(SunriseSunset, DateAfterDateEachDayIsItsOwnSearch) {
  // Just below the sun's highest on 1 March at 50 degrees north, as in the graze above.
  double grazing = -90;
  for (std::chrono::seconds time = 11h + 50min; time < 12h + 35min; time += 5s) {
    grazing = std::max(grazing, sun({50, 0}, utc(2026y / 3 / 1, time), kGeometric).elevation);
  }
  grazing -= 0.0005;
  struct RangeCase {
    const char* what;
    Place place;
    const char* zone;
    std::chrono::year_month_day first;
    std::chrono::year_month_day last;
    std::optional<double> elevation;
    std::vector<Daylight> kinds;  // the kinds the range shows, all of them
    bool sets_after_midnight;     // whether some sunset falls on the next date
  };
  const RangeCase kRanges[] = {
      {"Toronto across the spring change",
       {43.65, -79.38},
       "America/Toronto",
       2026y / 3 / 1,
       2026y / 3 / 15,
       std::nullopt,
       {Daylight::rises_and_sets},
       false},
      {"Toronto across the autumn change, civil twilight",
       {43.65, -79.38},
       "America/Toronto",
       2026y / 10 / 25,
       2026y / 11 / 8,
       -6.0,
       {Daylight::rises_and_sets},
       false},
      {"Tromso as polar day begins",
       {69.65, 18.96},
       "Europe/Oslo",
       2026y / 5 / 10,
       2026y / 5 / 25,
       std::nullopt,
       {Daylight::rises_and_sets, Daylight::rises_only, Daylight::up_all_day},
       true},
      {"Tromso as polar day ends",
       {69.65, 18.96},
       "Europe/Oslo",
       2026y / 7 / 18,
       2026y / 8 / 2,
       std::nullopt,
       {Daylight::up_all_day, Daylight::rises_and_sets},
       true},
      {"Fairbanks, the sunsets after midnight",
       {64.84, -147.72},
       "America/Anchorage",
       2026y / 6 / 1,
       2026y / 7 / 10,
       std::nullopt,
       {Daylight::rises_and_sets},
       true},
      {"by the polar circle about the solstice",
       {65.8, 25.7},
       "Europe/Helsinki",
       2026y / 6 / 1,
       2026y / 7 / 12,
       std::nullopt,
       {Daylight::rises_and_sets, Daylight::rises_only, Daylight::up_all_day},
       true},
      {"McMurdo as polar night ends",
       {-77.85, 166.67},
       "Antarctica/McMurdo",
       2026y / 8 / 15,
       2026y / 8 / 30,
       std::nullopt,
       {Daylight::down_all_day, Daylight::rises_and_sets},
       false},
      {"by the pole as the sun rises",
       {89.7, 0},
       "UTC",
       2026y / 3 / 12,
       2026y / 3 / 28,
       std::nullopt,
       {Daylight::down_all_day, Daylight::rises_and_sets, Daylight::rises_only,
        Daylight::up_all_day},
       false},
      {"a noon that grazes the elevation for two minutes",
       {50, 0},
       "UTC",
       2026y / 2 / 25,
       2026y / 3 / 5,
       grazing,
       {Daylight::down_all_day, Daylight::rises_and_sets},
       false},
  };
  for (const RangeCase& range : kRanges) {
    const Zone zone = Zone::locate(range.zone);
    const auto own_search = [&](std::chrono::year_month_day date) {
      return range.elevation ? sunrise_sunset(range.place, date, zone, *range.elevation)
                             : sunrise_sunset(range.place, date, zone);
    };
    const auto date_after_date = [&] {
      return range.elevation ? SunriseSunset(range.place, zone, *range.elevation)
                             : SunriseSunset(range.place, zone);
    };
    std::vector<std::chrono::year_month_day> dates;
    for (auto day = std::chrono::sys_days{range.first}; day <= std::chrono::sys_days{range.last};
         day += std::chrono::days{1}) {
      dates.emplace_back(day);
    }
    std::set<Daylight> kinds;
    bool sets_after_midnight = false;
    SunriseSunset forwards = date_after_date();
    for (const auto date : dates) {
      const RiseSetDay own = own_search(date);
      EXPECT_EQ(forwards.day(date), own) << range.what << ", forwards, " << date_text(date);
      kinds.insert(own.kind);
      sets_after_midnight =
          sets_after_midnight || (own.sunset && zone.date_of(own.sunset->instant) != date);
    }
    SunriseSunset backwards = date_after_date();
    for (auto date = dates.rbegin(); date != dates.rend(); ++date) {
      EXPECT_EQ(backwards.day(*date), own_search(*date))
          << range.what << ", backwards, " << date_text(*date);
    }
    EXPECT_EQ(kinds, std::set<Daylight>(range.kinds.begin(), range.kinds.end())) << range.what;
    EXPECT_EQ(sets_after_midnight, range.sets_after_midnight) << range.what;
  }
}

}  // namespace
}  // namespace meridane::precise
