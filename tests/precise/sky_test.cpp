// The Sky against astropy's sun from fields of places at a few instants (a table committed with
// the command that made it), and against the stateless sun: the same directions from places all
// over the Earth, at any height, with and without refraction and dut1, at instants of every
// time-scale regime; the same from many threads at once, and from a span of places in one call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "meridane/precise.hpp"
#include "precise/astropy_sky_reference.h"
#include "precise/precise_cases.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;
using cases::degrees_apart;
using cases::degrees_text;
using cases::from_unix_seconds;
using cases::utc;

constexpr double kTrusted = 0.0001;
// Degrees: far below anything but the last bits of the Earth rotation angle.
constexpr double kRounding = 1e-9;

// Both poles and their neighbourhoods, the polar circles, the tropics and the equator.
constexpr double kLatitudes[] = {-90,  -89.9999, -66.56, -45,     -23.44, 0,
                                 12.3, 43.6,     66.56,  89.9999, 90};

// Both sides of the date line, the prime meridian and meridians written beyond +-180.
constexpr double kLongitudes[] = {-180,  -179.9999, -120, -79.3, 0,   10,
                                  151.2, 179.9999,  180,  540,   -370};

// Heights from a mine to the edge of the range, the air from none to a cold high pressure, and
// dut1 near both of its bounds and at 0 (all others take the IERS's).
const Conditions kConditions[] = {
    {},
    {.height = -1000},
    {.height = 8848},
    {.height = 100000},
    {.pressure = 1013.25, .temperature = 15},
    {.pressure = 1200, .temperature = -100},
    {.height = 3000, .pressure = 700, .temperature = 40, .dut1 = 0.899},
    {.dut1 = -0.899},
    {.pressure = 1010, .dut1 = 0.3},
    {.dut1 = 0.0},
};

// Instants where TT comes from the leap-second table (a solstice, a microsecond before and at
// the 2016 leap second) and where it follows UT1 (the first and last microseconds of the range,
// 1955, 2060).
struct SkyInstant {
  Instant instant;
  bool tt_follows_ut1;
};

const SkyInstant kInstants[] = {
    {utc(2026y / 6 / 21, 12h), false}, {utc(2026y / 12 / 21, 3h + 17min + 45s + 123456us), false},
    {utc(2017y / 1 / 1) - 1us, false}, {utc(2017y / 1 / 1), false},
    {utc(1900y / 1 / 1), true},        {utc(1955y / 3 / 20, 21h), true},
    {utc(2060y / 9 / 22, 6h), true},   {utc(2101y / 1 / 1) - 1us, true},
};

struct SkyCase {
  Place place;
  Conditions conditions;
};

std::vector<SkyCase> sky_cases() {
  std::vector<SkyCase> result;
  for (const double latitude : kLatitudes) {
    for (const double longitude : kLongitudes) {
      for (const Conditions& conditions : kConditions) {
        result.push_back({{latitude, longitude}, conditions});
      }
    }
  }
  return result;
}

constexpr double kArcsecond = 1.0 / 3600;

// A field of places at each of the table's instants, in one call: within an arcsecond of
// astropy's sun (with the IERS's UT1 and pole, as the engine's defaults take them), and each
// the very number of one place at a time.
TEST(Sky, AgreesWithAstropyOverAFieldOfPlaces) {
  double worst = 0;
  std::span<const astropy_sky::SkyRow> rows = astropy_sky::kSkyRows;
  while (!rows.empty()) {
    const astropy_sky::SkyRow& first = rows.front();
    std::size_t count = 0;
    while (count < rows.size() && rows[count].unix_seconds == first.unix_seconds) ++count;
    const std::span<const astropy_sky::SkyRow> field = rows.first(count);
    rows = rows.subspan(count);

    const Sky sky(from_unix_seconds(first.unix_seconds));
    const Conditions geometric{.height = first.height, .refraction = Refraction::off};
    std::vector<Place> places;
    for (const astropy_sky::SkyRow& row : field) places.push_back({row.latitude, row.longitude});
    std::vector<Direction> out(places.size());
    sky.sun(places, out, geometric);
    for (std::size_t i = 0; i < field.size(); ++i) {
      const double apart = degrees_apart(out[i], {field[i].elevation, field[i].bearing});
      worst = std::max(worst, apart);
      EXPECT_LT(apart, kArcsecond)
          << places[i].latitude << ", " << places[i].longitude << " at " << first.unix_seconds;
      const Direction alone = sky.sun(places[i], geometric);
      EXPECT_EQ(out[i], alone) << places[i].latitude << ", " << places[i].longitude;
    }
  }
  RecordProperty("worst_arcseconds", std::to_string(worst * 3600));
}

// The span's call refuses what one call would, naming the place by its index, before it writes.
TEST(Sky, ASpanOfPlacesIsCheckedBeforeAnythingIsWritten) {
  const Sky sky(utc(2026y / 6 / 21, 12h));
  const Direction untouched{-1234, -1234};
  const std::vector<Place> places = {{43.6, -79.3}, {-33.9, 151.2}, {0, 0}, {95, 0}, {10, 10}};
  const auto refusal_of = [&](std::span<const Place> asked, std::size_t out_size,
                              const Conditions& conditions) -> std::string {
    std::vector<Direction> out(out_size, untouched);
    try {
      sky.sun(asked, out, conditions);
    } catch (const std::invalid_argument& refusal) {
      for (const Direction& each : out) EXPECT_EQ(each, untouched) << refusal.what();
      return refusal.what();
    }
    return "(answered)";
  };
  EXPECT_EQ(refusal_of(places, 5, {}),
            "meridane::precise: places[3].latitude must be a finite number within [-90, 90], not "
            "95");
  const std::vector<Place> fine(places.begin(), places.begin() + 3);
  EXPECT_EQ(refusal_of(fine, 4, {}),
            "meridane::precise: out must hold one direction for each of the 3 places, not 4");
  EXPECT_EQ(refusal_of(fine, 3, {.pressure = -1}),
            "meridane::precise: conditions.pressure must be a finite number within [0, 1200], not "
            "-1");
  const std::vector<Place> far_meridian = {{0, std::numeric_limits<double>::infinity()}};
  EXPECT_NE(refusal_of(far_meridian, 1, {}).find("places[0].longitude"), std::string::npos);
  EXPECT_EQ(refusal_of({}, 0, {}), "(answered)");
}

// Every place with every set of conditions: within 0.0001 degrees of sun(), the very same numbers
// with the IERS's UT1 (no dut1 given), and only a rounding apart where TT does not follow UT1.
TEST(Sky, GivesTheStatelessSunEverywhere) {
  const std::vector<SkyCase> all = sky_cases();
  double worst = 0;
  for (const SkyInstant& at : kInstants) {
    const Sky sky(at.instant);
    for (const SkyCase& c : all) {
      const Direction stateless = sun(c.place, at.instant, c.conditions);
      const Direction shared = sky.sun(c.place, c.conditions);
      const double apart = degrees_apart(shared, stateless);
      worst = std::max(worst, apart);
      ASSERT_LT(apart, kTrusted) << c.place.latitude << ", " << c.place.longitude << " at "
                                 << at.instant.time_since_epoch().count();
      if (!c.conditions.dut1) {
        ASSERT_EQ(shared.elevation, stateless.elevation) << c.place.latitude;
        ASSERT_EQ(shared.bearing, stateless.bearing) << c.place.longitude;
      } else if (!at.tt_follows_ut1) {
        // dut1 turns the Earth alone: the two differ by the rounding of the rotation angle.
        ASSERT_LT(apart, kRounding) << c.place.latitude << ", " << c.place.longitude;
      }
    }
  }
  RecordProperty("worst_degrees", degrees_text(worst));
}

// One Sky read by many threads at once, and its copies, give what one thread reads alone.
TEST(Sky, GivesTheSameFromManyThreadsAndFromCopies) {
  const std::vector<SkyCase> all = sky_cases();
  const Sky sky(utc(2026y / 3 / 20, 14h + 46min));
  std::vector<Direction> alone;
  for (const SkyCase& c : all) alone.push_back(sky.sun(c.place, c.conditions));

  constexpr std::size_t kThreads = 4;
  std::vector<std::vector<Direction>> seen(kThreads);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (const SkyCase& c : all) seen[t].push_back(sky.sun(c.place, c.conditions));
    });
  }
  for (std::thread& thread : threads) thread.join();

  Sky copied = sky;
  const Sky moved = std::move(copied);
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (const std::vector<Direction>& directions : seen) {
      ASSERT_EQ(directions[i].elevation, alone[i].elevation) << i;
      ASSERT_EQ(directions[i].bearing, alone[i].bearing) << i;
    }
    // NOLINTNEXTLINE(bugprone-use-after-move): a moved-from Sky keeps its state.
    for (const Sky& other : {moved, copied}) {
      const Direction again = other.sun(all[i].place, all[i].conditions);
      ASSERT_EQ(again.elevation, alone[i].elevation) << i;
      ASSERT_EQ(again.bearing, alone[i].bearing) << i;
    }
  }
}

}  // namespace
}  // namespace meridane::precise
