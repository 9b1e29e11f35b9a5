// One library over two engines: a Sun of either engine gives what that engine's own calls give,
// the classic engine reads an instant as the calculator's month, day and clock time on the
// zone's clock (daylight-saving time included), and the public names can be used unqualified.
#include "meridane/engine.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "meridane/classic.hpp"
#include "meridane/geometry.hpp"
#include "meridane/precise.hpp"
#include "meridane/tracking.hpp"

// The names a program meets after its using-directives: with both the library's namespace and an
// engine's, an unqualified call is that engine's, never ambiguous (the arguments' own namespace,
// meridane, holds no function of the same name and signature).
namespace classic_user {
using namespace meridane;
using namespace meridane::classic;
std::optional<Direction> aim(const Direction& sun, const Direction& target) {
  return mirror_aim(sun, target);
}
std::optional<Strike> strike(const Direction& sun) { return surface_strike(sun, {30, 180}); }
}  // namespace classic_user

namespace geometry_user {
using namespace meridane;
using namespace meridane::geometry;
std::optional<Direction> aim(const Direction& sun, const Direction& target) {
  return mirror_aim(sun, target);
}
std::optional<Strike> strike(const Direction& sun) { return surface_strike(sun, {30, 180}); }
}  // namespace geometry_user

namespace meridane {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

const Place kToronto{43.6, -79.3};

Instant utc(year_month_day date, hours h, minutes m) { return sys_days{date} + h + m; }

TEST(EngineTest, UnqualifiedCallsAreTheEngineOfTheUsingDirective) {
  const Direction sun{35, 140};
  const Direction target{10, 0};
  EXPECT_EQ(classic_user::aim(sun, target), classic::mirror_aim(sun, target));
  EXPECT_EQ(classic_user::strike(sun), classic::surface_strike(sun, {30, 180}));
  EXPECT_EQ(geometry_user::aim(sun, target), geometry::mirror_aim(sun, target));
  EXPECT_EQ(geometry_user::strike(sun), geometry::surface_strike(sun, {30, 180}));
}

// The classic engine's reading of an instant, against the inputs a user of the calculator types
// for it: Toronto's clock is 5 hours behind UTC in winter, 4 in summer, and an evening in UTC can
// still be the previous local date.
TEST(EngineTest, ClassicAtAnInstantIsTheCalculatorsInputsOnTheZonesClock) {
  const Zone toronto = Zone::locate("America/Toronto");
  const struct {
    Instant instant;
    double month, day;
    hours offset;
    classic::ClockTime clock;
  } cases[] = {
      {utc(2026y / 1 / 15, 17h, 45min), 1, 15, -5h, {12, 45}},
      {utc(2026y / 7 / 1, 16h, 30min), 7, 1, -4h, {12, 30}},
      {utc(2026y / 3 / 1, 3h, 10min), 2, 28, -5h, {22, 10}},  // still 28 February in Toronto
      {utc(2026y / 3 / 8, 7h, 0min), 3, 8, -4h, {3, 0}},      // the first hour of summer time
      {utc(2026y / 11 / 1, 5h, 30min), 11, 1, -5h, {0, 30}},  // the repeated hour, second time
      {utc(2026y / 6 / 21, 16h, 0min) + 30s, 6, 21, -4h, {12, 0.5}},  // seconds as a fraction
  };
  for (const auto& c : cases) {
    const Direction expected =
        classic::sun(kToronto, classic::solar_day(c.month, c.day), c.clock, c.offset);
    EXPECT_EQ(classic::sun(kToronto, c.instant, toronto), expected)
        << c.instant.time_since_epoch().count();
    EXPECT_EQ(classic::sun(kToronto, c.instant, c.offset), expected)
        << c.instant.time_since_epoch().count();
    Sun classic_sun(Engine::classic, kToronto, {}, toronto);
    EXPECT_EQ(classic_sun(c.instant), expected) << c.instant.time_since_epoch().count();
  }
}

// A Sun of the precise engine is a Site: the stateless engine's numbers to 0.0001 degrees,
// over instants in any order, with the conditions it was made with.
TEST(EngineTest, PreciseSunAgreesWithTheStatelessEngine) {
  const precise::Conditions air{.height = 2000, .pressure = 800, .temperature = -5, .dut1 = 0.3};
  for (const Place& place : {kToronto, Place{-33.9, 18.4}, Place{78.2, 15.6}}) {
    Sun sun(Engine::precise, place, air);
    for (const Instant instant :
         {utc(2026y / 6 / 21, 12h, 0min), utc(1901y / 1 / 1, 0h, 1min),
          utc(2026y / 6 / 20, 23h, 59min), utc(2099y / 12 / 31, 23h, 0min)}) {
      const Direction expected = precise::sun(place, instant, air);
      const Direction got = sun(instant);
      EXPECT_NEAR(got.elevation, expected.elevation, 1e-4) << instant.time_since_epoch().count();
      EXPECT_NEAR(std::remainder(got.bearing - expected.bearing, 360), 0, 1e-4)
          << instant.time_since_epoch().count();
    }
  }
}

TEST(EngineTest, EachEngineAimsInItsOwnPrecision) {
  const Direction sun{35.123456, 140.654321};
  const Direction target{10.5, 2.25};
  const Sun classic_sun(Engine::classic, kToronto);
  const Sun precise_sun(Engine::precise, kToronto);
  EXPECT_EQ(classic_sun.mirror_aim(sun, target), classic::mirror_aim(sun, target));
  EXPECT_EQ(precise_sun.mirror_aim(sun, target), geometry::mirror_aim(sun, target));
  const Surface roof{.tilt = 40, .azimuth = 170};
  EXPECT_EQ(classic_sun.surface_strike(sun, roof), classic::surface_strike(sun, roof));
  EXPECT_EQ(precise_sun.surface_strike(sun, roof), geometry::surface_strike(sun, roof));
  // Every engine's aim carries the mirror's cosine efficiency, the two directions' own.
  const double efficiency = tracking::cosine_efficiency(sun, target);
  EXPECT_EQ(geometry::mirror_aim(sun, target)->cosine_efficiency, efficiency);
  EXPECT_NEAR(classic::mirror_aim(sun, target)->cosine_efficiency, efficiency, 1e-15);
}

// Each engine's Sun says the sun is up by that engine's sunrise rule, from its own position: the
// precise engine at the very sunrise and sunset instants it gives (a second either side down), on
// both sides of the equator and in either air; the classic engine from its preset elevation.
TEST(EngineTest, PositionsSayWhetherTheSunIsUpByTheEnginesRule) {
  const Place places[] = {kToronto, {-33.9, 151.2}, {69.6, 18.9}};
  for (const Place& place : places) {
    for (const precise::Conditions& conditions :
         {precise::Conditions{}, precise::Conditions{.refraction = precise::Refraction::off}}) {
      Sun sun(Engine::precise, place, conditions);
      for (const year_month_day date : {2026y / March / 10, 2026y / October / 2}) {
        const RiseSetDay day = precise::sunrise_sunset(place, date, Zone::utc(), conditions);
        ASSERT_TRUE(day.sunrise && day.sunset) << place.latitude;
        for (const auto& [at, up] :
             {std::pair{day.sunrise->instant - 1s, false}, std::pair{day.sunrise->instant, true},
              std::pair{day.sunset->instant, true}, std::pair{day.sunset->instant + 1s, false}}) {
          const SunPosition position = sun.position(at);
          EXPECT_EQ(position.is_up, up) << place.latitude;
          EXPECT_EQ(position.direction, sun(at));
          EXPECT_EQ(precise::is_up(place, at, conditions), up) << place.latitude;
        }
      }
    }
  }
  Sun classic_sun(Engine::classic, kToronto, {}, Zone::fixed(-5h));
  for (int minute = 0; minute < 24 * 60; minute += 7) {
    const Instant at = utc(2026y / June / 21, 0h, minutes(minute));
    const SunPosition position = classic_sun.position(at);
    EXPECT_EQ(position.is_up, position.direction.elevation >= classic::kPresetElevation);
  }
}

TEST(EngineTest, EachEnginesRangeOfYears) {
  const Instant first = sys_days{year{classic::kFirstYear} / 1 / 1};
  const Instant after_last = sys_days{year{classic::kLastYear + 1} / 1 / 1};
  EXPECT_NO_THROW((void)classic::sun(kToronto, first, Zone::utc()));
  EXPECT_NO_THROW((void)classic::sun(kToronto, after_last - 1us, Zone::utc()));
  EXPECT_THROW((void)classic::sun(kToronto, first - 1us, Zone::utc()), OutOfSpan);
  EXPECT_THROW((void)classic::sun(kToronto, after_last, Zone::utc()), OutOfSpan);
  // The local date decides: a minute into year 10000 in UTC is still 9999 five hours west.
  EXPECT_NO_THROW((void)classic::sun(kToronto, after_last + 1min, -5h));

  Sun precise_sun(Engine::precise, kToronto);
  EXPECT_THROW((void)precise_sun(sys_days{1899y / 12 / 31}), OutOfSpan);
  EXPECT_THROW(Sun(Engine::classic, kToronto, {.pressure = 900}), std::invalid_argument);
  // The classic engine is geometric: the geometric choice made plain is no condition.
  EXPECT_NO_THROW(Sun(Engine::classic, kToronto, {.refraction = precise::Refraction::off}));
}

TEST(EngineTest, AnyClockTimeIsAnInstant) {
  const auto now = system_clock::now();
  Sun sun(Engine::precise, kToronto);
  precise::Site site(kToronto);
  const Direction stateless = precise::sun(kToronto, now);
  EXPECT_NEAR(sun(now).elevation, stateless.elevation, 1e-4);
  EXPECT_NEAR(site.sun(now).elevation, stateless.elevation, 1e-4);
  EXPECT_EQ(classic::sun(kToronto, now), classic::sun(kToronto, to_instant(now), Zone::utc()));
  EXPECT_EQ(classic::sun(kToronto, floor<seconds>(now), Zone::utc()),
            classic::sun(kToronto, to_instant(floor<seconds>(now)), 0s));
  // Every other function that takes an instant takes the system clock's own as well.
  const Instant instant = to_instant(now);
  EXPECT_EQ(classic::sun(kToronto, now, -5h), classic::sun(kToronto, instant, -5h));
  const Zone toronto = Zone::locate("America/Toronto");
  EXPECT_EQ(toronto.local_time(now), toronto.local_time(instant));
  EXPECT_EQ(toronto.date_of(now), toronto.date_of(instant));
  EXPECT_EQ(precise::is_up(kToronto, now), precise::is_up(kToronto, instant));
  EXPECT_EQ(precise::semidiameter(now), precise::semidiameter(instant));
  Sun fresh(Engine::precise, kToronto);
  Sun another(Engine::precise, kToronto);
  EXPECT_EQ(fresh.position(now), another.position(instant));
  EXPECT_EQ(format_instant(now, toronto), format_instant(instant, toronto));
}

TEST(EngineTest, EnginesAndDaylightsByName) {
  EXPECT_EQ(to_string(Engine::classic), "classic");
  EXPECT_EQ(to_string(Engine::precise), "precise");
  for (const Engine engine : {Engine::classic, Engine::precise}) {
    EXPECT_EQ(engine_named(to_string(engine)), engine);
  }
  EXPECT_EQ(engine_named("Precise"), std::nullopt);
  EXPECT_EQ(engine_named(""), std::nullopt);
  const struct {
    Daylight kind;
    std::string_view name;
  } daylights[] = {{Daylight::rises_and_sets, "rises_and_sets"},
                   {Daylight::sets_only, "sets_only"},
                   {Daylight::rises_only, "rises_only"},
                   {Daylight::up_all_day, "up_all_day"},
                   {Daylight::down_all_day, "down_all_day"},
                   {Daylight::sets_for_day_before, "sets_for_day_before"}};
  for (const auto& each : daylights) EXPECT_EQ(to_string(each.kind), each.name);
}

// An open bound excludes its value, a closed one includes it, and NaN lies in no range.
TEST(EngineTest, RangesAndTheirBounds) {
  EXPECT_TRUE(precise::kHeights.contains(100000));
  EXPECT_FALSE(precise::kDut1s.contains(0.9));
  EXPECT_FALSE(precise::kDut1s.contains(-0.9));
  EXPECT_TRUE(precise::kDut1s.contains(-0.899));
  EXPECT_FALSE(kLatitudes.contains(std::nan("")));
  EXPECT_THROW((void)precise::sun(kToronto, sys_days{2026y / 1 / 1}, {.dut1 = 0.9}),
               std::invalid_argument);
}

}  // namespace
}  // namespace meridane
