// Instants, readings and offsets at the ends of their types: each function that takes one refuses
// what it cannot compute, as its header says, by the error its header names, and never computes
// with a count that overflows (the sanitizer build runs these with signed overflow an abort).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "meridane/meridane.hpp"

namespace meridane {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

const Place kToronto{43.6, -79.3};
constexpr Instant kFirst = Instant::min();
constexpr Instant kLast = Instant::max();
// Far beyond every engine's years, yet within std::chrono's calendar; and beyond that calendar,
// where a year held in a short wraps: 164 cycles of 400 years after 2026 is 67626, read as 2090.
const Instant kYear30000 = sys_days{year{30000} / 6 / 21};
const Instant kYear67626 = sys_days{year{2026} / 6 / 21} + days(146'097 * 164);

// What a call threw, as the kind a caller catches and its message.
struct Thrown {
  std::string kind;  // "OutOfSpan", "invalid_argument", or "" when it returned
  std::string message;
};

Thrown thrown_by(const std::function<void()>& call) {
  try {
    call();
  } catch (const OutOfSpan& error) {
    return {"OutOfSpan", error.what()};
  } catch (const std::invalid_argument& error) {
    return {"invalid_argument", error.what()};
  }
  return {};
}

struct Extreme {
  const char* what;
  std::function<void()> call;
  const char* kind;  // as Thrown::kind
  const char* says;  // a part of the message: the argument's name or the span
};

void expect_thrown(const Extreme& extreme) {
  const Thrown thrown = thrown_by(extreme.call);
  EXPECT_EQ(thrown.kind, extreme.kind) << extreme.what << ": " << thrown.message;
  EXPECT_NE(thrown.message.find(extreme.says), std::string::npos)
      << extreme.what << ": \"" << thrown.message << "\"";
}

TEST(Extremes, ZonesRefuseReadingsTheirTypesCannotHold) {
  const Zone toronto = Zone::locate("America/Toronto");
  for (const Zone& zone : {Zone::utc(), Zone::fixed(18h), Zone::fixed(-18h), toronto}) {
    SCOPED_TRACE(zone.name());
    const Extreme extremes[] = {
        {"local_time at the last instant", [&] { (void)zone.local_time(kLast); },
         "invalid_argument", "instant must lie more than a day inside"},
        {"local_time at the first instant", [&] { (void)zone.local_time(kFirst); },
         "invalid_argument", "instant"},
        {"instants_of the last reading", [&] { (void)zone.instants_of(LocalTime::max()); },
         "invalid_argument", "reading must lie more than three days inside"},
        {"instants_of the first reading", [&] { (void)zone.instants_of(LocalTime::min()); },
         "invalid_argument", "reading"},
        {"date_of the last instant", [&] { (void)zone.date_of(kLast); }, "invalid_argument",
         "instant"},
        {"date_of a date a short would wrap", [&] { (void)zone.date_of(kYear67626); },
         "invalid_argument", "within the years -32767 to 32767"},
    };
    for (const Extreme& extreme : extremes) expect_thrown(extreme);
    // Any instant has an offset, within a day of UTC.
    for (const Instant instant : {kFirst, kLast, kYear67626}) {
      EXPECT_LT(abs(zone.offset_at(instant)), 24h) << instant.time_since_epoch().count();
    }
    // Local noon of a date far beyond every engine's years is still on that date.
    EXPECT_EQ(zone.date_of(kYear30000 + 12h - zone.offset_at(kYear30000)), year{30000} / 6 / 21);
    EXPECT_NO_THROW((void)zone.local_time(kLast - days(1) - 1us));
  }
  // Toronto's rule carries on past the end of its table: summer time in June of year 30000.
  EXPECT_EQ(toronto.offset_at(kYear30000), -4h);
  EXPECT_EQ(toronto.offset_at(kLast), -5h);  // January of 294247, on the rule of 32767
}

TEST(Extremes, OffsetsAtTheEndsOfTheirTypes) {
  const Extreme extremes[] = {
      {"Zone::fixed, the widest seconds", [] { (void)Zone::fixed(seconds::max()); },
       "invalid_argument", "offset must be within [-64800 s, 64800 s]"},
      {"Zone::fixed, a second beyond 18 hours", [] { (void)Zone::fixed(18h + 1s); },
       "invalid_argument", "not 64801 s"},
      {"Zone::fixed, a second beyond -18 hours", [] { (void)Zone::fixed(-18h - 1s); },
       "invalid_argument", "not -64801 s"},
      {"classic::sun at an instant, the widest offset",
       [] { (void)classic::sun(kToronto, sys_days{2026y / 6 / 21}, seconds::max()); },
       "invalid_argument", "utc_offset must be within [-64800 s, 64800 s]"},
      {"classic::sun at an instant, the narrowest offset",
       [] { (void)classic::sun(kToronto, sys_days{2026y / 6 / 21}, seconds::min()); },
       "invalid_argument", "utc_offset"},
      {"precise::sunrise_sunset, the widest offset",
       [] { (void)precise::sunrise_sunset(kToronto, 2026y / 6 / 21, seconds::max()); },
       "invalid_argument",
       "utc_offset must be within [-64800 s, 64800 s] (18 hours either side "
       "of UTC), not 9223372036854775807 s"},
  };
  for (const Extreme& extreme : extremes) expect_thrown(extreme);
  // Both ends of the widest offset are offsets.
  EXPECT_EQ(Zone::fixed(18h).offset_at(kFirst), 18h);
  EXPECT_EQ(Zone::fixed(-18h).name(), "UTC-18:00");
  EXPECT_NO_THROW((void)classic::sun(kToronto, sys_days{2026y / 6 / 21}, 18h));
  EXPECT_NO_THROW((void)precise::sunrise_sunset(kToronto, 2026y / 6 / 21, -18h));
}

TEST(Extremes, EnginesCallTheEndsOfTheTypeOutsideTheirYears) {
  const Zone toronto = Zone::locate("America/Toronto");
  for (const Instant instant : {kFirst, kLast, kFirst + 1us, kLast - 1us, kYear67626}) {
    SCOPED_TRACE(instant.time_since_epoch().count());
    const Extreme extremes[] = {
        {"classic::sun at an offset", [&] { (void)classic::sun(kToronto, instant, -5h); },
         "OutOfSpan", "lies outside the years 1 to 9999"},
        {"classic::sun on a zone", [&] { (void)classic::sun(kToronto, instant, toronto); },
         "OutOfSpan", "lies outside the years 1 to 9999"},
        {"a classic Sun", [&] { (void)Sun(Engine::classic, kToronto)(instant); }, "OutOfSpan",
         "1 to 9999"},
        {"a classic Sun's position",
         [&] { (void)Sun(Engine::classic, kToronto).position(instant); }, "OutOfSpan", "1 to 9999"},
        {"precise::sun", [&] { (void)precise::sun(kToronto, instant); }, "OutOfSpan",
         "lies outside 1900-01-01 to 2100-12-31"},
        {"precise::semidiameter", [&] { (void)precise::semidiameter(instant); }, "OutOfSpan",
         "lies outside 1900-01-01 to 2100-12-31"},
        {"precise::is_up", [&] { (void)precise::is_up(kToronto, instant); }, "OutOfSpan",
         "lies outside 1900-01-01 to 2100-12-31"},
        {"precise::sun_position", [&] { (void)precise::sun_position(kToronto, instant); },
         "OutOfSpan", "lies outside 1900-01-01 to 2100-12-31"},
        {"precise::solar_day", [&] { (void)precise::solar_day(instant); }, "OutOfSpan",
         "1900-01-01"},
        {"a precise Sky", [&] { (void)precise::Sky(instant); }, "OutOfSpan", "1900-01-01"},
        {"a precise Sun", [&] { (void)Sun(Engine::precise, kToronto)(instant); }, "OutOfSpan",
         "1900-01-01"},
    };
    for (const Extreme& extreme : extremes) expect_thrown(extreme);
  }
  // Beyond the calendar the message counts microseconds rather than show a wrapped year.
  const Thrown far = thrown_by([] { (void)precise::semidiameter(kLast); });
  EXPECT_NE(far.message.find("the instant 9223372036854775807 microseconds from 1970"),
            std::string::npos)
      << far.message;
  // The span's years travel with the error.
  try {
    (void)classic::sun(kToronto, kLast, 0s);
    ADD_FAILURE() << "no OutOfSpan";
  } catch (const OutOfSpan& error) {
    EXPECT_EQ(error.first_year(), classic::kFirstYear);
    EXPECT_EQ(error.last_year(), classic::kLastYear);
  }
}

TEST(Extremes, AnySysTimeIsTakenWithinTheInstantsRange) {
  EXPECT_EQ(to_instant(sys_seconds::max()), kLast);
  EXPECT_EQ(to_instant(sys_seconds::min()), kFirst);
  EXPECT_EQ(to_instant(sys_days::max()), kLast);
  EXPECT_EQ(to_instant(sys_time<nanoseconds>::min()),
            floor<microseconds>(sys_time<nanoseconds>::min()));
  EXPECT_EQ(to_instant(sys_time<duration<double>>(duration<double>(1e300))), kLast);
  EXPECT_EQ(to_instant(sys_time<duration<double>>(duration<double>(-1e300))), kFirst);
  EXPECT_EQ(to_instant(sys_time<duration<double>>(duration<double>(1.5e-6))), Instant{1us});
  EXPECT_THROW((void)to_instant(sys_time<duration<double>>(
                   duration<double>(std::numeric_limits<double>::quiet_NaN()))),
               std::invalid_argument);
  // Through every function that takes one: refused as the end of the range is.
  EXPECT_THROW((void)precise::sun(kToronto, sys_seconds::max()), OutOfSpan);
  EXPECT_THROW((void)classic::sun(kToronto, sys_seconds::min(), 0s), OutOfSpan);
  EXPECT_THROW((void)Zone::utc().local_time(sys_seconds::max()), std::invalid_argument);
  EXPECT_THROW((void)Zone::utc().instants_of(local_seconds::max()), std::invalid_argument);
}

TEST(Extremes, ThePreciseEnginesHelpersCheckTheirArguments) {
  const Instant noon = sys_days{2026y / 6 / 21} + 12h;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Extreme extremes[] = {
      {"is_up at a NaN latitude",
       [&] {
         (void)precise::is_up({nan, 0}, noon);
       },
       "invalid_argument", "place.latitude"},
      {"is_up on an infinite meridian",
       [&] {
         (void)precise::is_up({0, std::numeric_limits<double>::infinity()}, noon);
       },
       "invalid_argument", "place.longitude"},
      {"is_up in a negative pressure",
       [&] {
         (void)precise::is_up({0, 0}, noon, {.pressure = -1});
       },
       "invalid_argument", "conditions.pressure"},
      {"is_up in the year 3000",
       [] {
         (void)precise::is_up({0, 0}, sys_days{3000y / 1 / 1});
       },
       "OutOfSpan", "3000-01-01"},
      {"semidiameter in the year 3000",
       [] { (void)precise::semidiameter(sys_days{3000y / 1 / 1}); }, "OutOfSpan", "3000-01-01"},
      {"semidiameter the first instant after 2100",
       [] { (void)precise::semidiameter(sys_days{2101y / 1 / 1}); }, "OutOfSpan", "2101-01-01"},
  };
  for (const Extreme& extreme : extremes) expect_thrown(extreme);
  EXPECT_NO_THROW((void)precise::semidiameter(sys_days{2101y / 1 / 1} - 1us));
  EXPECT_NO_THROW((void)precise::is_up({0, 0}, sys_days{1900y / 1 / 1}, {.pressure = 0}));
}

}  // namespace
}  // namespace meridane
