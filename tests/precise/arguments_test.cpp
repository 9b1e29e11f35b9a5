// A caller's bad numbers: each is a std::invalid_argument naming the argument, and an instant or
// date outside 1900-2100 a meridane::OutOfSpan, from every entry point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "meridane/precise.hpp"
#include "precise/precise_cases.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;
using cases::utc;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

const Instant kSomeInstant = utc(2026y / 6 / 21, 12h);

template <typename Error>
void expect_error_naming(const std::function<void()>& call, const std::string& name) {
  try {
    call();
    ADD_FAILURE() << "no error for " << name;
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
  }
}

// The message of the std::invalid_argument a call throws, or nothing when it throws none.
std::string refusal(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "";
}

struct BadPlace {
  Place place;
  const char* name;
};

const BadPlace kBadPlaces[] = {
    {{kNaN, 0}, "place.latitude"},       {{90.000001, 0}, "place.latitude"},
    {{-kInfinity, 0}, "place.latitude"}, {{0, kNaN}, "place.longitude"},
    {{0, -kNaN}, "place.longitude"},     {{0, kInfinity}, "place.longitude"},
};

TEST(PreciseArguments, RefusesABadPlaceEverywhere) {
  const Sky sky(kSomeInstant);
  for (const BadPlace& c : kBadPlaces) {
    expect_error_naming<std::invalid_argument>([&] { (void)sun(c.place, kSomeInstant); }, c.name);
    expect_error_naming<std::invalid_argument>(
        [&] { (void)sunrise_sunset(c.place, 2026y / 6 / 21, 0min); }, c.name);
    expect_error_naming<std::invalid_argument>([&] { Site site(c.place); }, c.name);
    expect_error_naming<std::invalid_argument>([&] { static_cast<void>(sky.sun(c.place)); },
                                               c.name);
  }
}

struct BadConditions {
  Conditions conditions;
  const char* name;
};

const BadConditions kBadConditions[] = {
    {{.height = kNaN}, "conditions.height"},
    {{.height = -1001}, "conditions.height"},
    {{.pressure = -1}, "conditions.pressure"},
    {{.pressure = 101325}, "conditions.pressure"},  // pascals, not hectopascals
    {{.pressure = kInfinity}, "conditions.pressure"},
    {{.temperature = 283.15}, "conditions.temperature"},  // kelvins, not degrees Celsius
    {{.temperature = kNaN}, "conditions.temperature"},
    {{.dut1 = 0.9}, "conditions.dut1"},
    {{.dut1 = -0.9}, "conditions.dut1"},
    {{.dut1 = kNaN}, "conditions.dut1"},
};

TEST(PreciseArguments, RefusesBadConditionsEverywhere) {
  const Sky sky(kSomeInstant);
  for (const BadConditions& c : kBadConditions) {
    expect_error_naming<std::invalid_argument>(
        [&] {
          static_cast<void>(sky.sun({0, 0}, c.conditions));
        },
        c.name);
    expect_error_naming<std::invalid_argument>(
        [&] {
          (void)sun({0, 0}, kSomeInstant, c.conditions);
        },
        c.name);
    expect_error_naming<std::invalid_argument>(
        [&] {
          (void)sunrise_sunset({0, 0}, 2026y / 6 / 21, 0min, -0.8333, c.conditions);
        },
        c.name);
    expect_error_naming<std::invalid_argument>([&] { Site site({0, 0}, c.conditions); }, c.name);
  }
}

// A Sky refuses what sun() refuses, in the same words: a bad place, bad conditions or both.
TEST(PreciseArguments, TheSkyRefusesInTheWordsOfTheStatelessSun) {
  std::vector<Place> places{{0, 0}};
  for (const BadPlace& c : kBadPlaces) places.push_back(c.place);
  std::vector<Conditions> all_conditions{{}};
  for (const BadConditions& c : kBadConditions) all_conditions.push_back(c.conditions);
  const Sky sky(kSomeInstant);
  for (std::size_t p = 0; p < places.size(); ++p) {
    for (std::size_t c = p == 0 ? 1 : 0; c < all_conditions.size(); ++c) {
      const std::string stateless =
          refusal([&] { (void)sun(places[p], kSomeInstant, all_conditions[c]); });
      EXPECT_FALSE(stateless.empty());
      EXPECT_EQ(refusal([&] { static_cast<void>(sky.sun(places[p], all_conditions[c])); }),
                stateless);
    }
  }
}

// The Site's batch refuses an out of the wrong size and an instant outside the range, before
// it writes a single direction.
TEST(PreciseArguments, TheSitesBatchRefusesBeforeWritingAnything) {
  Site site({0, 0});
  const Direction untouched{-1234, -5678};
  const std::vector<Instant> instants{kSomeInstant, kSomeInstant + 1h, kSomeInstant + 2h};
  for (const std::size_t size : {0u, 2u, 4u}) {
    std::vector<Direction> out(size, untouched);
    expect_error_naming<std::invalid_argument>([&] { site.sun(instants, out); }, "out");
    for (const Direction& direction : out) EXPECT_EQ(direction.elevation, untouched.elevation);
  }
  const std::vector<Instant> one_outside{kSomeInstant, utc(2101y / 1 / 1), kSomeInstant};
  std::vector<Direction> out(3, untouched);
  expect_error_naming<OutOfSpan>([&] { site.sun(one_outside, out); }, "1900");
  for (const Direction& direction : out) EXPECT_EQ(direction.elevation, untouched.elevation);
  EXPECT_NO_THROW(site.sun(std::span<const Instant>{}, std::span<Direction>{}));
}

// Any finite longitude is a meridian, as everywhere in the library.
TEST(PreciseArguments, TakesAnyFiniteLongitudeAsAMeridian) {
  const Direction west = sun({40, -170}, kSomeInstant);
  for (const double same_meridian : {190.0, 550.0, -530.0}) {
    const Direction there = sun({40, same_meridian}, kSomeInstant);
    EXPECT_EQ(there.elevation, west.elevation) << same_meridian;
    EXPECT_EQ(there.bearing, west.bearing) << same_meridian;
  }
  const Direction far = sun({40, 1e300}, kSomeInstant);
  EXPECT_TRUE(std::isfinite(far.elevation) && far.bearing >= 0 && far.bearing < 360);
}

TEST(PreciseArguments, RefusesABadDayOffsetOrElevationForSunriseAndSunset) {
  expect_error_naming<std::invalid_argument>(
      [] {
        (void)sunrise_sunset({0, 0}, 2026y / 2 / 30, 0min);
      },
      "local_date");
  expect_error_naming<std::invalid_argument>(
      [] {
        (void)sunrise_sunset({0, 0}, 2026y / 6 / 21, 18h + 1min);
      },
      "utc_offset");
  expect_error_naming<std::invalid_argument>(
      [] {
        (void)sunrise_sunset({0, 0}, 2026y / 6 / 21, -18h - 1min);
      },
      "utc_offset");
  expect_error_naming<std::invalid_argument>(
      [] {
        (void)sunrise_sunset({0, 0}, 2026y / 6 / 21, 0min, kNaN);
      },
      "elevation");
  expect_error_naming<std::invalid_argument>(
      [] {
        (void)sunrise_sunset({0, 0}, 2026y / 6 / 21, 0min, 90.5);
      },
      "elevation");
}

// The edges of the range: the first microsecond of 1900 and the last of 2100 are computed; a
// microsecond outside is refused, by every entry point.
TEST(PreciseArguments, RefusesInstantsOutside1900To2100) {
  const Instant first = utc(1900y / 1 / 1);
  const Instant end = utc(2101y / 1 / 1);
  EXPECT_NO_THROW((void)sun({0, 0}, first));
  EXPECT_NO_THROW((void)sun({0, 0}, end - 1us));
  EXPECT_NO_THROW((void)solar_day(first));
  Site site({0, 0});
  EXPECT_NO_THROW((void)site.sun(end - 1us));
  EXPECT_NO_THROW(Sky{first});
  EXPECT_NO_THROW(Sky{end - 1us});
  for (const Instant outside : {first - 1us, end, utc(1600y / 1 / 1), utc(2500y / 1 / 1)}) {
    expect_error_naming<OutOfSpan>([&] { (void)sun({0, 0}, outside); }, "1900");
    expect_error_naming<OutOfSpan>([&] { (void)solar_day(outside); }, "1900");
    expect_error_naming<OutOfSpan>([&] { (void)site.sun(outside); }, "1900");
    expect_error_naming<OutOfSpan>([&] { Sky sky(outside); }, "1900");
  }
  EXPECT_THROW((void)sun({0, 0}, Instant::max()), OutOfSpan);
  EXPECT_THROW((void)sun({0, 0}, Instant::min()), OutOfSpan);
}

// The local day decides: its first and last days are computed even where the UTC day of its
// midnight lies outside; a day beyond is refused.
TEST(PreciseArguments, RefusesLocalDatesOutside1900To2100) {
  EXPECT_NO_THROW((void)sunrise_sunset({0, 179}, 1900y / 1 / 1, 14h));
  EXPECT_NO_THROW((void)sunrise_sunset({0, -179}, 2100y / 12 / 31, -12h));
  expect_error_naming<OutOfSpan>(
      [] {
        (void)sunrise_sunset({0, 0}, 1899y / 12 / 31, 0min);
      },
      "1899");
  expect_error_naming<OutOfSpan>([] { (void)sunrise_sunset({0, 0}, 2101y / 1 / 1, 0min); }, "2101");
}

TEST(PreciseArguments, AMovedFromSiteRefusesToCompute) {
  Site site({0, 0});
  Site moved = std::move(site);
  EXPECT_NO_THROW((void)moved.sun(kSomeInstant));
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is what is tested.
  EXPECT_THROW((void)site.sun(kSomeInstant), std::logic_error);
  std::vector<Direction> out(1);
  const Instant instants[] = {kSomeInstant};
  EXPECT_THROW(site.sun(instants, out), std::logic_error);
}

}  // namespace
}  // namespace meridane::precise
