// Times as the command line reads and writes them, and the clocks they are read on.
#include "cli/civil_time.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/clock_zone.h"
#include "cli/refusal.h"
#include "refusal_text.h"

namespace meridane::cli {
namespace {

using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;
using namespace std::chrono_literals;

constexpr auto kMidsummer = sys_days(std::chrono::year(2026) / 6 / 21);

// The forms and the refusals are the library's (tests/library/time_text_test.cpp); the command
// line's refusal names the argument before the library's reason.
TEST(TimeArgument, TheLibrarysReadingUnderTheArgumentsName) {
  const TimeText read = time_argument("--from", "2026-06-21t12:00:30.25z");
  EXPECT_EQ(read.local,
            std::chrono::local_days(std::chrono::year(2026) / 6 / 21) + 12h + 30s + 250ms);
  EXPECT_EQ(read.offset, 0s);
  const auto at = [](const std::string& text) { time_argument("--at", text); };
  EXPECT_EQ(refusal_of(at, "2026-02-30T12:00Z"), "--at: no such date in '2026-02-30T12:00Z'");
  const auto to = [](const std::string& text) { time_argument("--to", text); };
  EXPECT_EQ(refusal_of(to, "now"),
            "--to: 'now' is not a time: give one such as 2026-06-21T12:00-05:00");
}

TEST(DateArgument, CalendarDatesOnly) {
  EXPECT_EQ(date_argument("--date", "2024-02-29"), std::chrono::year(2024) / 2 / 29);
  const auto date = [](const std::string& text) { date_argument("--date", text); };
  EXPECT_EQ(refusal_of(date, "2026-02-30"), "--date: no such date: '2026-02-30'");
  EXPECT_EQ(refusal_of(date, "2026-06-21T00:00"),
            "--date: '2026-06-21T00:00' is not a date: give one such as 2026-06-21");
}

TEST(OffsetArgument, HoursOrHoursAndMinutes) {
  struct Case {
    const char* text;
    seconds offset;
  };
  const Case cases[] = {{"-5", -5h},
                        {"5.5", 5h + 30min},
                        {"+5.75", 5h + 45min},
                        {"5:45", 5h + 45min},
                        {"-03:30", -3h - 30min},
                        {"-0:30", -30min},
                        {"0", 0s},
                        {"18", 18h},
                        {"-18:00", -18h},
                        {"-18", -18h},
                        {"-9.5", -9h - 30min}};
  for (const Case& each : cases) EXPECT_EQ(offset_argument(each.text), each.offset) << each.text;
  const auto offset = [](const std::string& text) { offset_argument(text); };
  EXPECT_EQ(refusal_of(offset, "19"), "--offset: offset '19' is beyond 18 hours");
  EXPECT_EQ(refusal_of(offset, "18:01"), "--offset: offset '18:01' is beyond 18 hours");
  EXPECT_EQ(refusal_of(offset, "-18.05"), "--offset: offset '-18.05' is beyond 18 hours");
  EXPECT_EQ(refusal_of(offset, "5.1234"),
            "--offset: offset '5.1234' is not a whole number of minutes");
  for (const char* bad : {"", "five", "5:7", "5:60", "5.5:00", "1e400"}) {
    EXPECT_EQ(refusal_of(offset, bad),
              "--offset: '" + std::string(bad) +
                  "' is not an offset: give hours from UTC, east positive, such as -5, 5.5 or 5:45")
        << bad;
  }
}

TEST(DateText, DatesAndLengths) {
  EXPECT_EQ(iso_date(std::chrono::year(2026) / 1 / 2).view(), "2026-01-02");
  EXPECT_EQ(clock_duration(15h + 26min + 45s + 600ms).view(), "15:26:46");
  EXPECT_EQ(clock_duration(24h).view(), "24:00:00");
}

TEST(ClockZone, ReadingsBecomeInstantsAcrossTheChanges) {
  const Zone toronto = zone_argument("America/Toronto");
  const std::chrono::local_days march_8{std::chrono::year(2026) / 3 / 8};
  const std::chrono::local_days november_1{std::chrono::year(2026) / 11 / 1};
  const Instant march_8_utc{march_8.time_since_epoch()};
  const Instant november_1_utc{november_1.time_since_epoch()};
  // Summer time starts at 02:00 EST, so 01:59 is EST and 03:00 EDT.
  EXPECT_EQ(instant_of("--at", toronto, march_8 + 1h + 59min), march_8_utc + 6h + 59min);
  EXPECT_EQ(instant_of("--at", toronto, march_8 + 3h), march_8_utc + 7h);
  try {
    (void)instant_of("--from", toronto, march_8 + 2h + 30min);
    ADD_FAILURE() << "02:30 on the day summer time starts was taken";
  } catch (const Refusal& refusal) {
    EXPECT_STREQ(refusal.what(),
                 "--from: the clocks skip 2026-03-08T02:30:00 in that zone (a change to "
                 "daylight-saving time)");
  }
  // 01:30 comes twice on the day summer time ends; the first is EDT.
  EXPECT_EQ(instant_of("--at", toronto, november_1 + 1h + 30min), november_1_utc + 5h + 30min);
  EXPECT_EQ(shown_time(toronto, november_1_utc + 5h + 30min).view(), "2026-11-01T01:30:00-04:00");
  EXPECT_EQ(shown_time(toronto, november_1_utc + 6h + 30min).view(), "2026-11-01T01:30:00-05:00");

  const Zone fixed = Zone::fixed(5h + 30min);
  EXPECT_EQ(instant_of("--at", fixed, march_8), march_8_utc - 5h - 30min);
  EXPECT_EQ(shown_time(Zone::fixed(0s), march_8_utc).view(), "2026-03-08T00:00:00Z");
  // A named zone at offset 0 is not UTC itself: its offset is written.
  EXPECT_EQ(shown_time(zone_argument("Europe/London"), march_8_utc).view(),
            "2026-03-08T00:00:00+00:00");
}

TEST(InstantArgument, TheWrittenOffsetFirstThenTheGivenClock) {
  const TimeText with_offset = time_argument("--at", "2026-06-21T12:00-05:00");
  const TimeText without = time_argument("--at", "2026-06-21T12:00");
  const std::optional<Zone> toronto = zone_argument("America/Toronto");
  EXPECT_EQ(instant_argument("--at", with_offset, std::nullopt), kMidsummer + 17h);
  EXPECT_EQ(instant_argument("--at", with_offset, toronto), kMidsummer + 17h);
  EXPECT_EQ(instant_argument("--at", without, toronto), kMidsummer + 16h);
  EXPECT_EQ(instant_argument("--at", without, Zone::fixed(-5h)), kMidsummer + 17h);
  try {
    (void)instant_argument("--at", without, std::nullopt);
    ADD_FAILURE() << "a time without offset or clock was taken";
  } catch (const Refusal& refusal) {
    EXPECT_STREQ(refusal.what(),
                 "--at: the time has no offset: add Z or one such as -05:00, or give --offset or "
                 "--tz");
  }
  EXPECT_EQ(shown_time(shown_clock(with_offset, std::nullopt), kMidsummer + 17h).view(),
            "2026-06-21T12:00:00-05:00");
  EXPECT_EQ(shown_time(shown_clock(with_offset, toronto), kMidsummer + 17h).view(),
            "2026-06-21T13:00:00-04:00");
}

}  // namespace
}  // namespace meridane::cli
