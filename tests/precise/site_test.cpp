// The Site against the stateless sun: within 0.0001 degrees for every instant, whatever the
// order of the instants, across day boundaries, leap seconds and the ends of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "meridane/precise.hpp"
#include "precise/precise_cases.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;
using cases::degrees_apart;
using cases::degrees_text;
using cases::utc;

constexpr double kTrusted = 0.0001;

struct TrackedPlace {
  Place place;
  Conditions conditions;
};

// A day and a half at one-minute steps from each place, so that the nodes move on once.
TEST(Site, FollowsTheStatelessSunOverDaysAtOneMinuteSteps) {
  static const TrackedPlace kPlaces[] = {
      {{43.6, -79.3}, {}},
      {{-33.9, 151.2}, {.height = 500, .pressure = 1013, .temperature = 25, .dut1 = -0.3}},
      {{89.99, 0}, {}},
      {{0, 180}, {.height = 4000}},
  };
  double worst = 0;
  for (const TrackedPlace& tracked : kPlaces) {
    Site site(tracked.place, tracked.conditions);
    const Instant start = utc(2026y / 6 / 20, 12h);
    for (auto minute = 0min; minute < 36h; minute += 1min) {
      const Instant instant = start + minute;
      const double apart =
          degrees_apart(site.sun(instant), sun(tracked.place, instant, tracked.conditions));
      worst = std::max(worst, apart);
      ASSERT_LT(apart, kTrusted) << tracked.place.latitude << " at minute " << minute.count();
    }
  }
  RecordProperty("worst_degrees", degrees_text(worst));
}

// Instants at random over the whole range, in random order: every one a jump.
TEST(Site, FollowsTheStatelessSunAtRandomInstants) {
  std::mt19937 generator(13);
  std::uniform_int_distribution<long long> microsecond(
      utc(1900y / 1 / 1).time_since_epoch().count(),
      utc(2101y / 1 / 1).time_since_epoch().count() - 1);
  const Place place{60, 10};
  Site site(place);
  for (int i = 0; i < 300; ++i) {
    const Instant instant{std::chrono::microseconds{microsecond(generator)}};
    ASSERT_LT(degrees_apart(site.sun(instant), sun(place, instant)), kTrusted)
        << instant.time_since_epoch().count();
  }
}

// Going back a day, and over the steps of TT - UTC: the leap second at the end of 2016, and the
// ends of the leap-second era, where the delta T model takes over.
TEST(Site, FollowsTheStatelessSunAcrossStepsOfTheTimeScales) {
  const Place place{-45, -70};
  Site site(place);
  for (const Instant step : {utc(2017y / 1 / 1), utc(1972y / 1 / 1), utc(2027y / 1 / 1)}) {
    std::vector<Instant> instants;
    for (auto offset = -90min; offset <= 90min; offset += 7min) instants.push_back(step + offset);
    instants.push_back(step - 1us);
    instants.push_back(step + 30h);
    instants.push_back(step - 30h);
    for (const Instant instant : instants) {
      ASSERT_LT(degrees_apart(site.sun(instant), sun(place, instant)), kTrusted)
          << instant.time_since_epoch().count();
    }
  }
}

// One batch of instants in random order over three days and the 2016 leap second, from places
// of both hemispheres, a pole and the date line, at heights, in the air and with dut1: the very
// numbers of one call at a time, and within 0.0001 degrees of the stateless sun.
TEST(Site, GivesInOneBatchWhatItGivesOneCallAtATime) {
  static const TrackedPlace kPlaces[] = {
      {{51.48, 0}, {}},
      {{-33.9, 151.2}, {.height = 500, .pressure = 1013, .temperature = 25, .dut1 = -0.3}},
      {{-90, 0}, {.height = 2835, .pressure = 680, .temperature = -50}},
      {{65.7, -180}, {.dut1 = 0.7}},
      {{-0.5, 179.9999}, {.height = 100000}},
  };
  std::mt19937 generator(7);
  std::uniform_int_distribution<long long> microsecond((utc(2016y / 12 / 30) - Instant{}).count(),
                                                       (utc(2017y / 1 / 2) - Instant{}).count());
  std::vector<Instant> instants{utc(2017y / 1 / 1) - 1us, utc(2017y / 1 / 1)};
  for (int i = 0; i < 400; ++i)
    instants.emplace_back(std::chrono::microseconds{microsecond(generator)});
  double worst = 0;
  for (const TrackedPlace& tracked : kPlaces) {
    Site batch(tracked.place, tracked.conditions);
    std::vector<Direction> out(instants.size());
    batch.sun(instants, out);
    Site single(tracked.place, tracked.conditions);
    for (std::size_t i = 0; i < instants.size(); ++i) {
      const Direction one = single.sun(instants[i]);
      ASSERT_EQ(out[i].elevation, one.elevation) << i;
      ASSERT_EQ(out[i].bearing, one.bearing) << i;
      const double apart =
          degrees_apart(out[i], sun(tracked.place, instants[i], tracked.conditions));
      worst = std::max(worst, apart);
      ASSERT_LT(apart, kTrusted) << tracked.place.latitude << " at " << i;
    }
  }
  RecordProperty("worst_degrees", degrees_text(worst));
}

}  // namespace
}  // namespace meridane::precise
