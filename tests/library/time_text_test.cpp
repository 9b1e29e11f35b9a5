// Instants as ISO 8601 text: the forms parse_instant reads and the words of its refusals, the
// text format_instant writes on each kind of clock and at the ends of the instant's range, and
// the round trip between them.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

#include "meridane/zone.hpp"

namespace meridane {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr sys_days kMidsummer{2026y / 6 / 21};

// The message parse_instant refuses the text with, or "(taken)".
std::string refusal_of(const std::string& text, const Zone& zone = {}) {
  try {
    (void)parse_instant(text, zone);
  } catch (const std::invalid_argument& refusal) {
    return refusal.what();
  }
  return "(taken)";
}

TEST(ParseInstant, ReadsTheIsoForms) {
  const Zone toronto = Zone::locate("America/Toronto");
  const struct {
    const char* text;
    Instant instant;
  } cases[] = {
      {"2026-06-21T12:00-05:00", kMidsummer + 17h},
      {"2026-06-21T12:00:30Z", kMidsummer + 12h + 30s},
      {"2026-06-21t12:00:30.25z", kMidsummer + 12h + 30s + 250ms},
      {"2026-06-21 23:59:59,000001+0545", kMidsummer + 18h + 14min + 59s + 1us},
      {"2026-06-21T00:00+14", kMidsummer - 14h},
      {"2026-06-21T00:00-18", kMidsummer + 18h},  // both ends of the offsets are offsets
      {"2026-06-21T00:00+18:00", kMidsummer - 18h},
      {"2024-02-29T00:00Z", sys_days{2024y / 2 / 29}},
      // Nanoseconds, as date -Ins and date --rfc-3339=ns write them, kept to the microsecond
      // below: never the next second.
      {"2026-06-21T12:00:00,123456789+00:00", kMidsummer + 12h + 123456us},
      {"2026-06-21 23:59:59.999999999-05:00", kMidsummer + 28h + 59min + 59s + 999999us},
      {"2026-06-21T12:00:00.0000001Z", kMidsummer + 12h},
      // Without an offset, on the zone's clock: summer time in Toronto.
      {"2026-06-21T06:30", kMidsummer + 10h + 30min},
      {"2026-06-21T06:30:00.5", kMidsummer + 10h + 30min + 500ms},
      // The hour summer time ends repeats: the first of its two instants, on summer time.
      {"2026-11-01T01:30", sys_days{2026y / 11 / 1} + 5h + 30min},
      {"2026-03-08T03:00", sys_days{2026y / 3 / 8} + 7h},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_instant(c.text, toronto), c.instant) << c.text;
  // UTC by default.
  EXPECT_EQ(parse_instant("2026-06-21T06:30"), kMidsummer + 6h + 30min);
}

TEST(ParseInstant, RefusesImpossibleDatesTimesAndFormsInWords) {
  const struct {
    std::string text;
    std::string says;  // after "meridane::parse_instant: "
  } cases[] = {
      {"2026-02-30T12:00Z", "no such date in '2026-02-30T12:00Z'"},
      {"2026-02-29T12:00Z", "no such date in '2026-02-29T12:00Z'"},
      {"2026-13-01T12:00Z", "no such date in '2026-13-01T12:00Z'"},
      {"2026-06-21T24:00Z", "no such time of day in '2026-06-21T24:00Z'"},
      {"2026-06-21T12:60Z", "no such time of day in '2026-06-21T12:60Z'"},
      {"2026-06-21T12:00:60Z", "no such time of day in '2026-06-21T12:00:60Z'"},
      {"2026-06-21T12:00+18:01", "offset '2026-06-21T12:00+18:01' is beyond 18 hours"},
      {"2026-06-21T12:00-19:00", "offset '2026-06-21T12:00-19:00' is beyond 18 hours"},
      {"2026-06-21T12:00:00.1234567891Z", "at most 9 decimals of a second"},
      // The text is echoed printable and cut after 40 characters.
      {"2026-06-21T12:00\n",
       "'2026-06-21T12:00?' is not a time: give one such as "
       "2026-06-21T12:00-05:00"},
      {std::string(45, '7'),
       "'" + std::string(40, '7') + "...' is not a time: give one such as 2026-06-21T12:00-05:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(refusal_of(c.text), "meridane::parse_instant: " + c.says) << c.text;
  }
  for (const char* bad :
       {"", "2026-06-21", "2026-6-21T12:00Z", "2026-06-21T12Z", "12:00", "2026-06-21T12:00Zulu",
        "2026-06-21T12:00+5", "2026-06-21T12:00:00.Z", "2026-06-21T12:00 -05:00", "now"}) {
    EXPECT_EQ(refusal_of(bad), "meridane::parse_instant: '" + std::string(bad) +
                                   "' is not a time: give one such as 2026-06-21T12:00-05:00")
        << bad;
  }
  // A reading that the change to summer time skips names itself.
  EXPECT_EQ(refusal_of("2026-03-08T02:30", Zone::locate("America/Toronto")),
            "meridane::parse_instant: the clocks skip 2026-03-08T02:30:00 in that zone (a change "
            "to daylight-saving time)");
}

TEST(FormatInstant, TheOffsetInForceFractionsAndUtc) {
  const Zone toronto = Zone::locate("America/Toronto");
  const Instant noon = kMidsummer + 17h;
  const struct {
    Instant instant;
    Zone zone;
    const char* text;
  } cases[] = {
      {noon, Zone::fixed(-5h), "2026-06-21T12:00:00-05:00"},
      {noon, toronto, "2026-06-21T13:00:00-04:00"},
      {sys_days{2026y / 1 / 15} + 17h, toronto, "2026-01-15T12:00:00-05:00"},
      {noon, Zone::utc(), "2026-06-21T17:00:00Z"},
      {noon, Zone::fixed(0s), "2026-06-21T17:00:00Z"},
      // A named zone at offset 0 is not UTC itself: its offset is written.
      {sys_days{2026y / 3 / 8}, Zone::locate("Europe/London"), "2026-03-08T00:00:00+00:00"},
      {noon + 1us, Zone::fixed(5h + 45min), "2026-06-21T22:45:00.000001+05:45"},
      {noon, Zone::fixed(-(4h + 56min + 2s)), "2026-06-21T12:03:58-04:56:02"},
      {kMidsummer, Zone::fixed(-1s), "2026-06-20T23:59:59-00:00:01"},
      // Dublin's mean time before 1916, 25 minutes 21 seconds behind Greenwich.
      {sys_days{1900y / 6 / 21} + 12h, Zone::locate("Europe/Dublin"),
       "1900-06-21T11:34:39-00:25:21"},
      // Beyond four digits of years, and before the first year.
      {sys_days{10000y / 1 / 1}, Zone::utc(), "10000-01-01T00:00:00Z"},
      {sys_days{year{-1} / 12 / 31}, Zone::utc(), "-0001-12-31T00:00:00Z"},
      // Within a day of the ends of the instant's range, beyond std::chrono's calendar (by
      // Python's proleptic Gregorian calendar, moved by whole 400-year cycles).
      {Instant::max() - days(1) - 1us, Zone::utc(), "294247-01-09T04:00:54.775806Z"},
      {Instant::min() + days(1) + 1us, Zone::utc(), "-290308-12-22T19:59:05.224193Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_instant(c.instant, c.zone), c.text) << c.zone.name();
  }
  EXPECT_THROW((void)format_instant(Instant::max()), std::invalid_argument);
  // Any sys_time, the system clock's own included.
  EXPECT_EQ(format_instant(sys_seconds{kMidsummer + 12h}), "2026-06-21T12:00:00Z");
  const auto now = system_clock::now();
  EXPECT_EQ(parse_instant(format_instant(now)), to_instant(now));
}

// Every instant written on a clock reads back as itself, on that clock or without it (offsets of
// whole minutes: ISO 8601 has no seconds in an offset, and parse_instant reads none).
TEST(FormatInstant, ReadsBackAsTheSameInstant) {
  const Zone zones[] = {Zone::utc(),
                        Zone::fixed(5h + 30min),
                        Zone::fixed(-18h),
                        Zone::locate("America/Toronto"),
                        Zone::locate("Australia/Lord_Howe"),
                        Zone::locate("Europe/Dublin")};
  std::mt19937_64 generator(2026);
  std::uniform_int_distribution<std::int64_t> microseconds_since_1970(
      sys_days{1920y / 1 / 1}.time_since_epoch().count() * 86'400'000'000LL,
      sys_days{2100y / 12 / 31}.time_since_epoch().count() * 86'400'000'000LL);
  for (int i = 0; i < 20000; ++i) {
    const Instant instant{microseconds(microseconds_since_1970(generator))};
    const Instant whole = i % 2 == 0 ? instant : floor<seconds>(instant);
    for (const Zone& zone : zones) {
      const std::string text = format_instant(whole, zone);
      ASSERT_EQ(parse_instant(text), whole) << text << " on " << zone.name();
      ASSERT_EQ(parse_instant(text, zone), whole) << text << " on " << zone.name();
    }
  }
}

}  // namespace
}  // namespace meridane
