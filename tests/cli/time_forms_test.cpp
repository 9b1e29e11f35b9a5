// The forms of a time that `date` and controllers write: seconds since 1970 ("@1782043200") and a
// clock time today ("12:00"), read as instants on the command's clock; and the times of the rows
// as seconds since 1970 (--time-format epoch) in each format.
#include "cli/time_forms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/time_columns.h"
#include "command_output.h"
#include "refusal_text.h"

namespace meridane::cli {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::sys_days;

const Instant kSolstice = sys_days(std::chrono::year(2026) / 6 / 21) + 12h;  // @1782043200

TEST(EpochArgument, SecondsSince1970WithUpToNineDecimals) {
  const struct {
    const char* text;
    Instant instant;
  } kCases[] = {
      {"@1782043200", kSolstice},
      {"@+1782043200", kSolstice},
      {"@1782043200.25", kSolstice + 250ms},
      {"@1782043200.123456789", kSolstice + 123456us},  // the nanoseconds dropped
      {"@0", Instant{}},
      {"@-0.5", Instant{} - 500ms},
      {"@-1.0000005", Instant{} - 1000001us},  // toward the past
      {"@-2208988800", sys_days(std::chrono::year(1900) / 1 / 1)},
      {"@253402300799", sys_days(std::chrono::year(9999) / 12 / 31) + 86399s},
  };
  for (const auto& each : kCases) {
    const std::optional<Instant> read = epoch_argument("--at", each.text);
    ASSERT_TRUE(read.has_value()) << each.text;
    EXPECT_EQ(read->time_since_epoch().count(), each.instant.time_since_epoch().count())
        << each.text;
  }
  // Other forms are not this one's.
  EXPECT_FALSE(epoch_argument("--at", "2026-06-21T12:00Z"));
  EXPECT_FALSE(epoch_argument("--at", "1782043200"));

  const auto parse = [](const std::string& text) { (void)epoch_argument("--at", text); };
  const std::string form = " is not a time in seconds since 1970: give one such as @1782043200";
  for (const char* text : {"@", "@x", "@1.", "@.5", "@1e5", "@ 5", "@--5", "@5s", "@1,5"}) {
    EXPECT_EQ(refusal_of(parse, text), "--at: " + echoed(text) + form) << text;
  }
  EXPECT_EQ(refusal_of(parse, "@1.1234567891"), "--at: at most 9 decimals of a second");
  EXPECT_EQ(refusal_of(parse, "@253402300800"),
            "--at: '@253402300800' lies beyond the years 1 to 9999");
  EXPECT_EQ(refusal_of(parse, "@253402300799.5"),
            "--at: '@253402300799.5' lies beyond the years 1 to 9999");
  EXPECT_EQ(refusal_of(parse, "@-62135596801"),
            "--at: '@-62135596801' lies beyond the years 1 to 9999");
}

TEST(ClockTimeArgument, HoursMinutesAndSecondsOfADay) {
  const struct {
    const char* text;
    microseconds time_of_day;
  } kCases[] = {
      {"12:00", 12h},
      {"00:00", 0h},
      {"12:00:30", 12h + 30s},
      {"23:59:59.999999", 24h - 1us},
      {"06:30:00,5", 6h + 30min + 500ms},
  };
  for (const auto& each : kCases) {
    const std::optional<microseconds> read = clock_time_argument("--at", each.text);
    ASSERT_TRUE(read.has_value()) << each.text;
    EXPECT_EQ(*read, each.time_of_day) << each.text;
  }
  for (const char* other : {"2026-06-21T12:00", "now", "@5", "9:30", ""}) {
    EXPECT_FALSE(clock_time_argument("--at", other)) << other;
  }
  const auto parse = [](const std::string& text) { (void)clock_time_argument("--at", text); };
  const std::string form = " is not a clock time: give one such as 12:00 or 12:00:30";
  for (const char* text :
       {"12:0", "12:00:", "12:00:3", "12:00Z", "12:00-05:00", "12:00:30.", "12:00 "}) {
    EXPECT_EQ(refusal_of(parse, text), "--at: " + echoed(text) + form) << text;
  }
  for (const char* text : {"24:00", "12:60", "12:00:60"}) {
    EXPECT_EQ(refusal_of(parse, text), "--at: no such time of day: " + echoed(text)) << text;
  }
}

Request parsed(const std::vector<std::string>& arguments, Instant now,
               const Environment& environment = {}) {
  return parse_command_line(arguments, now, environment);
}

// The instant a command reads its --at as, now being `now`.
Instant at_of(std::vector<std::string> arguments, Instant now) {
  arguments.insert(arguments.begin(), {"sun", "--place", "1,2"});
  return parsed(arguments, now).at;
}

TEST(TimeForms, AClockTimeIsTodayOnTheCommandsClock) {
  // 21 June at 02:00 UTC is still 20 June in Toronto, already 21 June in Kolkata.
  const Instant now = sys_days(std::chrono::year(2026) / 6 / 21) + 2h;
  EXPECT_EQ(at_of({"--at", "12:00", "--tz", "America/Toronto"}, now),
            sys_days(std::chrono::year(2026) / 6 / 20) + 16h);
  EXPECT_EQ(at_of({"--at", "12:00", "--tz", "Asia/Kolkata"}, now),
            sys_days(std::chrono::year(2026) / 6 / 21) + 6h + 30min);
  EXPECT_EQ(at_of({"--at", "12:00:30", "--offset", "0"}, now),
            sys_days(std::chrono::year(2026) / 6 / 21) + 12h + 30s);
  // On the system's zone when no clock is given.
  const Environment toronto{SystemZone{Zone::locate("America/Toronto"), "", ""}, std::nullopt};
  EXPECT_EQ(parsed({"sun", "--place", "1,2", "--at", "12:00"}, now, toronto).at,
            sys_days(std::chrono::year(2026) / 6 / 20) + 16h);
  // Seconds since 1970 need no clock, and are shown on the command's.
  const Request epoch =
      parsed({"sun", "--place", "1,2", "--at", "@1782043200", "--tz", "Asia/Kolkata"}, now);
  EXPECT_EQ(epoch.at, kSolstice);
  EXPECT_EQ(epoch.clock.name(), "Asia/Kolkata");

  // A reading that a change of the clocks repeats is the earlier; one it skips is refused.
  const Instant fall_back = sys_days(std::chrono::year(2026) / 11 / 1) + 4h;  // Toronto, 00:00
  EXPECT_EQ(at_of({"--at", "01:30", "--tz", "America/Toronto"}, fall_back),
            sys_days(std::chrono::year(2026) / 11 / 1) + 5h + 30min);
  const Instant spring_forward = sys_days(std::chrono::year(2026) / 3 / 8) + 5h;
  const ProcessResult skipped = meridane_run(
      {"sun", "--place", "1,2", "--at", "2026-03-08T02:30", "--tz", "America/Toronto"});
  try {
    (void)at_of({"--at", "02:30", "--tz", "America/Toronto"}, spring_forward);
    ADD_FAILURE() << "02:30 taken on 8 March in Toronto";
  } catch (const Refusal& refusal) {
    // As a full time on that date is refused.
    EXPECT_EQ(std::string(refusal.what()) + "\n", skipped.errors);
  }
}

TEST(TimeFormat, SecondsSince1970InEveryFormat) {
  EXPECT_EQ(epoch_text(kSolstice).view(), "1782043200");
  EXPECT_EQ(epoch_text(kSolstice + 250ms).view(), "1782043200.250000");
  EXPECT_EQ(epoch_text(kSolstice + 1us).view(), "1782043200.000001");
  EXPECT_EQ(epoch_text(Instant{} - 500ms).view(), "-0.500000");
  EXPECT_EQ(epoch_text(Instant{} - 1s).view(), "-1");

  const std::vector<std::string> sun = {"sun",           "--place",       "43.6N,79.3W", "--at",
                                        "@1782043200.5", "--time-format", "epoch"};
  const auto in = [&sun](const char* format) {
    std::vector<std::string> arguments = sun;
    arguments.insert(arguments.end(), {"--format", format});
    return meridane_run(arguments);
  };
  const ProcessResult json = in("json");
  ASSERT_EQ(json.status, 0) << json.errors;
  const std::vector<nlohmann::json> lines = json_lines(json.output);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_TRUE(lines[0].at("time").is_number());
  EXPECT_DOUBLE_EQ(lines[0].at("time").get<double>(), 1782043200.5);
  const std::vector<nlohmann::json> records = csv_records(in("csv").output);
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].at("time"), "1782043200.500000");
  EXPECT_EQ(in("text").output,
            "                   apparent sun\n"
            "             time  elevation bearing\n"
            "1782043200.500000      23.15   79.00\n");

  // The sunrise rows' three times, the table's and the day's; the ISO form by default.
  const ProcessResult sunrise =
      meridane_run({"sunrise", "--place", "43.6N,79.3W", "--date", "2026-06-21", "--tz",
                    "America/Toronto", "--format", "csv", "--time-format", "epoch"});
  const ProcessResult sunrise_iso =
      meridane_run({"sunrise", "--place", "43.6N,79.3W", "--date", "2026-06-21", "--tz",
                    "America/Toronto", "--format", "csv", "--time-format", "iso"});
  const std::vector<nlohmann::json> days = csv_records(sunrise.output);
  const std::vector<nlohmann::json> iso_days = csv_records(sunrise_iso.output);
  ASSERT_EQ(days.size(), 1U);
  ASSERT_EQ(iso_days.size(), 1U);
  for (const char* event : {"sunrise", "noon", "sunset"}) {
    const Instant iso =
        parsed({"sun", "--place", "1,2", "--at", iso_days[0].at(event).get<std::string>()},
               kSolstice)
            .at;
    EXPECT_EQ(days[0].at(event), std::string(epoch_text(iso).view())) << event;
  }
  const ProcessResult table =
      meridane_run({"table", "--place", "1,2", "--from", "@1782043200", "--to", "@1782043260",
                    "--step", "30s", "--format", "csv", "--time-format", "epoch"});
  EXPECT_EQ(table.output.substr(0, table.output.find(',', table.output.find('\n'))),
            "time,apparent_elevation,bearing\n1782043200");
  const ProcessResult day = meridane_run({"day", "--date", "2026-06-21", "--offset", "0",
                                          "--format", "json", "--time-format", "epoch"});
  EXPECT_NE(day.output.find("\"time\":1782043200,"), std::string::npos) << day.output;
  EXPECT_EQ(meridane_run({"day", "--time-format", "unix"}).errors,
            "meridane day: --time-format: 'unix' is neither iso nor epoch\n");
}

}  // namespace
}  // namespace meridane::cli
