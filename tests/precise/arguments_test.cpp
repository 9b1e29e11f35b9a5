// A caller's bad numbers: each is a std::invalid_argument naming the argument, and an instant or
// date outside 1900-2100 a std::domain_error, from every entry point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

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

struct BadPlace {
  Place place;
  const char* name;
};

TEST(Arguments, RefusesABadPlaceEverywhere) {
  static const BadPlace kCases[] = {
      {{kNaN, 0}, "place.latitude"},       {{90.000001, 0}, "place.latitude"},
      {{-kInfinity, 0}, "place.latitude"}, {{0, kNaN}, "place.longitude"},
      {{0, -kNaN}, "place.longitude"},     {{0, kInfinity}, "place.longitude"},
  };
  for (const BadPlace& c : kCases) {
    expect_error_naming<std::invalid_argument>([&] { sun(c.place, kSomeInstant); }, c.name);
    expect_error_naming<std::invalid_argument>(
        [&] { sunrise_sunset(c.place, 2026y / 6 / 21, 0min); }, c.name);
    expect_error_naming<std::invalid_argument>([&] { Tracker tracker(c.place); }, c.name);
  }
}

struct BadConditions {
  Conditions conditions;
  const char* name;
};

TEST(Arguments, RefusesBadConditionsEverywhere) {
  static const BadConditions kCases[] = {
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
  for (const BadConditions& c : kCases) {
    expect_error_naming<std::invalid_argument>(
        [&] {
          sun({0, 0}, kSomeInstant, c.conditions);
        },
        c.name);
    expect_error_naming<std::invalid_argument>(
        [&] {
          sunrise_sunset({0, 0}, 2026y / 6 / 21, 0min, -0.8333, c.conditions);
        },
        c.name);
    expect_error_naming<std::invalid_argument>(
        [&] {
          Tracker tracker({0, 0}, c.conditions);
        },
        c.name);
  }
}

// Any finite longitude is a meridian, as everywhere in the library.
TEST(Arguments, TakesAnyFiniteLongitudeAsAMeridian) {
  const Direction west = sun({40, -170}, kSomeInstant);
  for (const double same_meridian : {190.0, 550.0, -530.0}) {
    const Direction there = sun({40, same_meridian}, kSomeInstant);
    EXPECT_EQ(there.elevation, west.elevation) << same_meridian;
    EXPECT_EQ(there.bearing, west.bearing) << same_meridian;
  }
  const Direction far = sun({40, 1e300}, kSomeInstant);
  EXPECT_TRUE(std::isfinite(far.elevation) && far.bearing >= 0 && far.bearing < 360);
}

TEST(Arguments, RefusesABadDayOffsetOrElevationForSunriseAndSunset) {
  expect_error_naming<std::invalid_argument>(
      [] {
        sunrise_sunset({0, 0}, 2026y / 2 / 30, 0min);
      },
      "local_date");
  expect_error_naming<std::invalid_argument>(
      [] {
        sunrise_sunset({0, 0}, 2026y / 6 / 21, 18h + 1min);
      },
      "utc_offset");
  expect_error_naming<std::invalid_argument>(
      [] {
        sunrise_sunset({0, 0}, 2026y / 6 / 21, -18h - 1min);
      },
      "utc_offset");
  expect_error_naming<std::invalid_argument>(
      [] {
        sunrise_sunset({0, 0}, 2026y / 6 / 21, 0min, kNaN);
      },
      "elevation");
  expect_error_naming<std::invalid_argument>(
      [] {
        sunrise_sunset({0, 0}, 2026y / 6 / 21, 0min, 90.5);
      },
      "elevation");
}

// The edges of the range: the first microsecond of 1900 and the last of 2100 are computed; a
// microsecond outside is refused, by every entry point.
TEST(Arguments, RefusesInstantsOutside1900To2100) {
  const Instant first = utc(1900y / 1 / 1);
  const Instant end = utc(2101y / 1 / 1);
  EXPECT_NO_THROW(sun({0, 0}, first));
  EXPECT_NO_THROW(sun({0, 0}, end - 1us));
  EXPECT_NO_THROW(solar_day(first));
  Tracker tracker({0, 0});
  EXPECT_NO_THROW(tracker.sun(end - 1us));
  for (const Instant outside : {first - 1us, end, utc(1600y / 1 / 1), utc(2500y / 1 / 1)}) {
    expect_error_naming<std::domain_error>([&] { sun({0, 0}, outside); }, "1900");
    expect_error_naming<std::domain_error>([&] { solar_day(outside); }, "1900");
    expect_error_naming<std::domain_error>([&] { tracker.sun(outside); }, "1900");
  }
  EXPECT_THROW(sun({0, 0}, Instant::max()), std::domain_error);
  EXPECT_THROW(sun({0, 0}, Instant::min()), std::domain_error);
}

// The local day decides: its first and last days are computed even where the UTC day of its
// midnight lies outside; a day beyond is refused.
TEST(Arguments, RefusesLocalDatesOutside1900To2100) {
  EXPECT_NO_THROW(sunrise_sunset({0, 179}, 1900y / 1 / 1, 14h));
  EXPECT_NO_THROW(sunrise_sunset({0, -179}, 2100y / 12 / 31, -12h));
  expect_error_naming<std::domain_error>(
      [] {
        sunrise_sunset({0, 0}, 1899y / 12 / 31, 0min);
      },
      "1899");
  expect_error_naming<std::domain_error>(
      [] {
        sunrise_sunset({0, 0}, 2101y / 1 / 1, 0min);
      },
      "2101");
}

TEST(Arguments, AMovedFromTrackerRefusesToCompute) {
  Tracker tracker({0, 0});
  Tracker moved = std::move(tracker);
  EXPECT_NO_THROW(moved.sun(kSomeInstant));
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is what is tested.
  EXPECT_THROW(tracker.sun(kSomeInstant), std::logic_error);
}

}  // namespace
}  // namespace meridane::precise
