// meridane wait on a scripted clock: its moment against PyEphem's events and against meridane
// sunrise's rows on both engines, moved by --before and --after; the sleeps that take it there
// (none longer than a second), through a clock set forward or back; the grace for a moment just
// passed; the stop requests, the hang-up and the reader gone with their statuses; the polar days
// and nights that have no event, with theirs; and its refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line_run.h"
#include "cli/time_columns.h"
#include "command_output.h"
#include "fixed_clock.h"
#include "sky_light_reference.h"

namespace meridane::cli {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::sys_days;
using Event = TickClock::Event;

Instant unix_instant(double seconds) { return Instant(microseconds(std::llround(seconds * 1e6))); }

// A clock whose sleeps take no time: each moves the wall clock on by its length. It may set the
// wall clock forward or back at a sleep, and end the wait with an event at a sleep.
class WaitClock : public TickClock {
 public:
  struct Ending {
    std::size_t at_sleep;
    Event event;
    int signal = SIGTERM;
  };
  struct Setting {
    std::size_t at_sleep;
    microseconds by;
  };

  explicit WaitClock(Instant now, std::optional<Ending> ending = {},
                     std::optional<Setting> setting = {})
      : wall_(now), ending_(ending), setting_(setting) {}

  void catch_stop_requests() override { caught = true; }
  Instant now() override { return wall_; }
  Event sleep_for(microseconds length) override {
    sleeps.push_back(length);
    if (ending_ && sleeps.size() >= ending_->at_sleep) {
      signal_ = ending_->signal;
      return ending_->event;
    }
    wall_ += std::max(length, 0us);
    if (setting_ && sleeps.size() == setting_->at_sleep) wall_ += setting_->by;
    return Event::done;
  }
  Event deliver(std::string_view) override { return Event::done; }
  int stop_signal() const override { return signal_; }

  bool caught = false;
  std::vector<microseconds> sleeps;

 private:
  Instant wall_;
  std::optional<Ending> ending_;
  std::optional<Setting> setting_;
  int signal_ = SIGTERM;
};

std::vector<std::string> wait_at(const std::string& place, const std::string& event,
                                 std::initializer_list<std::string> more = {}) {
  std::vector<std::string> arguments = {"wait", "--place", place, "--until", event};
  arguments.insert(arguments.end(), more);
  return arguments;
}

// The moment a dry run prints, as seconds since 1970.
std::optional<double> printed_moment(const Written& run) {
  if (run.status != 0 || run.output.empty()) return std::nullopt;
  return std::stod(run.output);
}

TEST(WaitCommand, TheNextEventAsPyEphemFindsItOrNoneWithinTwoDays) {
  for (const reference::NextEvent& next : reference::kNextEvents) {
    SCOPED_TRACE(std::string(next.place) + " " + next.event + " after " +
                 std::to_string(next.after));
    WaitClock clock(unix_instant(next.after));
    const Written run = run_with_clock(
        wait_at(next.place, next.event, {"--dry-run", "--print", "--time-format", "epoch"}), clock);
    EXPECT_FALSE(clock.caught);  // a dry run takes no signals
    if (!next.instant) {
      EXPECT_EQ(run.status, kNoEventSoon);
      EXPECT_EQ(run.output, "");
      EXPECT_TRUE(run.errors.starts_with("meridane wait: no " + std::string(next.event) +
                                         " within the next 2 days: the sun stays "))
          << run.errors;
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // The twilights and the noon within PyEphem's accuracy and the rounding to the second; the
    // sunrise rule's refraction and PyEphem's differ by another second or two.
    const bool sunrise_rule =
        std::string(next.event) == "sunrise" || std::string(next.event) == "sunset";
    EXPECT_NEAR(*printed_moment(run), *next.instant, sunrise_rule ? 3.0 : 1.0);
  }
}

TEST(WaitCommand, SaysWhySomeEventsDoNotCome) {
  const Instant june = sys_days(std::chrono::year(2026) / 6 / 21);
  const Instant december = sys_days(std::chrono::year(2026) / 12 / 21);
  const struct {
    Instant now;
    std::vector<std::string> arguments;
    std::string line;
  } kCases[] = {
      {june, wait_at("69.6N,18.9E", "sunset"),
       "meridane wait: no sunset within the next 2 days: the sun stays up (polar day)\n"},
      {december, wait_at("69.6N,18.9E", "sunrise", {"--before", "1h"}),
       "meridane wait: no sunrise within the next 2 days: the sun stays down (polar night)\n"},
      {june, wait_at("69.6N,18.9E", "astronomical-dusk"),
       "meridane wait: no astronomical-dusk within the next 2 days: the sun stays above -18°\n"},
      {december, wait_at("90S,0E", "rising", {"--elevation", "30"}),
       "meridane wait: no rising through 30° within the next 2 days: the sun stays below 30°\n"},
      {december, wait_at("90N,0E", "civil-dawn", {"--engine", "classic"}),
       "meridane wait: no civil-dawn within the next 2 days: the sun stays below -6°\n"},
  };
  for (const auto& each : kCases) {
    WaitClock clock(each.now);
    const Written run = run_with_clock(each.arguments, clock);
    EXPECT_EQ(run.status, kNoEventSoon) << each.line;
    EXPECT_EQ(run.errors, each.line);
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(clock.sleeps.empty());
  }
}

// meridane sunrise's instant of the event on the date, as seconds since 1970.
double sunrise_row_instant(const std::string& place, const std::string& date,
                           const std::string& column, const std::string& engine,
                           const std::string& elevation = "") {
  std::vector<std::string> arguments = {
      "sunrise",  "--place", place,           "--date", date,       "--tz", "America/Toronto",
      "--format", "csv",     "--time-format", "epoch",  "--engine", engine};
  if (!elevation.empty()) arguments.insert(arguments.end(), {"--elevation", elevation});
  const std::vector<nlohmann::json> rows = csv_records(meridane_run(arguments).output);
  EXPECT_EQ(rows.size(), 1U);
  return rows.empty() ? 0 : std::stod(rows[0].at(column).get<std::string>());
}

TEST(WaitCommand, SunrisesRowsMovedByTheShiftOnBothEngines) {
  // At 12:00 in Toronto on 21 June: this evening's sunset and dusk, tomorrow's sunrise, today's
  // noon, each as meridane sunrise gives it, with the moment moved by the shift.
  const Instant noon_in_toronto = sys_days(std::chrono::year(2026) / 6 / 21) + 16h;
  const std::string toronto = "43.6N,79.3W";
  for (const std::string engine : {"precise", "classic"}) {
    const struct {
      std::vector<std::string> arguments;
      double event;
      double shift;
    } kCases[] = {
        {wait_at(toronto, "sunset", {"--before", "10m"}),
         sunrise_row_instant(toronto, "2026-06-21", "sunset", engine), -600},
        {wait_at(toronto, "sunrise", {"--after", "1h30m"}),
         sunrise_row_instant(toronto, "2026-06-22", "sunrise", engine), 5400},
        {wait_at(toronto, "noon"), sunrise_row_instant(toronto, "2026-06-21", "noon", engine), 0},
        {wait_at(toronto, "civil-dusk", {"--after", "30s"}),
         sunrise_row_instant(toronto, "2026-06-21", "sunset", engine, "-6"), 30},
        {wait_at(toronto, "setting", {"--elevation", "10"}),
         sunrise_row_instant(toronto, "2026-06-21", "sunset", engine, "10"), 0},
    };
    for (const auto& each : kCases) {
      std::vector<std::string> arguments = each.arguments;
      arguments.insert(arguments.end(), {"--dry-run", "--print", "--time-format", "epoch",
                                         "--engine", engine, "--tz", "America/Toronto"});
      WaitClock clock(noon_in_toronto);
      const Written run = run_with_clock(arguments, clock);
      ASSERT_EQ(run.status, 0) << run.errors;
      EXPECT_EQ(*printed_moment(run), each.event + each.shift) << arguments[4] << " " << engine;
    }
  }
  // On standard error without --print: the moment, and the event when the shift moves it, on the
  // command's clock.
  WaitClock clock(noon_in_toronto);
  const Written said = run_with_clock(
      wait_at(toronto, "sunset", {"--before", "10m", "--dry-run", "--tz", "America/Toronto"}),
      clock);
  EXPECT_EQ(said.status, 0);
  EXPECT_EQ(said.output, "");
  EXPECT_EQ(said.errors,
            "meridane wait: until 2026-06-21T20:52:12-04:00, 10m before sunset at "
            "2026-06-21T21:02:12-04:00\n");
}

TEST(WaitCommand, ItsNotesComeBeforeWhatItSays) {
  const Environment no_zone{SystemZone{Zone::utc(), "no TZ, and no zone: times are in UTC", ""},
                            std::nullopt};
  WaitClock clock(sys_days(std::chrono::year(2026) / 6 / 21) + 16h);
  const Written run =
      run_with_clock(wait_at("43.6N,79.3W", "sunset", {"--dry-run"}), clock, no_zone);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors,
            "meridane wait: note: no TZ, and no zone: times are in UTC\n"
            "meridane wait: until 2026-06-22T01:02:12Z, sunset\n");
}

// The moment of the sunset in Toronto on 21 June 2026, as the wait finds it (to the second).
Instant toronto_sunset() {
  WaitClock clock(sys_days(std::chrono::year(2026) / 6 / 21) + 16h);
  const Written run = run_with_clock(
      wait_at("43.6N,79.3W", "sunset", {"--dry-run", "--print", "--time-format", "epoch"}), clock);
  return unix_instant(std::stod(run.output));
}

const std::vector<std::string> kTorontoSunset = wait_at("43.6N,79.3W", "sunset", {"--print"});

TEST(WaitCommand, SleepsToTheMomentInSlicesOfASecondAtMost) {
  const Instant sunset = toronto_sunset();
  WaitClock clock(sunset - 4500ms);
  const Written run = run_with_clock(kTorontoSunset, clock);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(clock.caught);
  EXPECT_EQ(run.output, "2026-06-22T01:02:12Z\n");
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(clock.now(), sunset);  // no later: the last sleep ends at the moment
  microseconds slept{0};
  for (const microseconds sleep : clock.sleeps) {
    EXPECT_LE(sleep, 1s);
    slept += sleep;
  }
  EXPECT_EQ(slept, 4500ms);
}

TEST(WaitCommand, AClockSetForwardPastTheMomentEndsItAtOnceAndSaysHowLate) {
  const Instant sunset = toronto_sunset();
  // Two seconds before; set forward by an hour at the first sleep (or a machine that slept).
  WaitClock clock(sunset - 2s, std::nullopt, WaitClock::Setting{1, 1h});
  const Written run = run_with_clock(kTorontoSunset, clock);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(clock.sleeps.size(), 1U);
  EXPECT_EQ(run.errors,
            "meridane wait: note: the moment came 00:59:59 late (the machine slept, or its clock "
            "was set)\n");
}

TEST(WaitCommand, AClockSetBackWaitsUntilItReadsTheMomentAgain) {
  const Instant sunset = toronto_sunset();
  WaitClock clock(sunset - 2s, std::nullopt, WaitClock::Setting{1, -10s});
  const Written run = run_with_clock(kTorontoSunset, clock);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(clock.now(), sunset);
  microseconds slept{0};
  for (const microseconds sleep : clock.sleeps) slept += sleep;
  EXPECT_EQ(slept, 12s);
  EXPECT_EQ(run.errors, "");
}

TEST(WaitCommand, AMomentJustPassedIsNowAndOneLongerPassedIsTomorrows) {
  const Instant sunset = toronto_sunset();
  WaitClock within(sunset + 900ms);
  const Written now = run_with_clock(kTorontoSunset, within);
  EXPECT_EQ(now.status, 0);
  EXPECT_EQ(now.output, "2026-06-22T01:02:12Z\n");
  EXPECT_TRUE(within.sleeps.empty());
  EXPECT_EQ(now.errors, "");  // not late: within the grace
  WaitClock beyond(sunset + 1100ms);
  const Written tomorrow =
      run_with_clock(wait_at("43.6N,79.3W", "sunset", {"--print", "--dry-run"}), beyond);
  EXPECT_EQ(tomorrow.status, 0);
  EXPECT_EQ(tomorrow.output, "2026-06-23T01:02:23Z\n");
}

TEST(WaitCommand, StopsAndLossesEndItAtOnceWithTheirStatuses) {
  const Instant sunset = toronto_sunset();
  const struct {
    Event event;
    int signal;
    int status;
  } kCases[] = {
      {Event::stop_requested, SIGINT, 130},
      {Event::stop_requested, SIGTERM, 143},
      {Event::hung_up, SIGTERM, 129},
      {Event::reader_gone, SIGTERM, 141},
  };
  for (const auto& each : kCases) {
    WaitClock clock(sunset - 1h, WaitClock::Ending{3, each.event, each.signal});
    const Written run = run_with_clock(kTorontoSunset, clock);
    EXPECT_EQ(run.status, each.status);
    EXPECT_EQ(clock.sleeps.size(), 3U);
    EXPECT_EQ(run.output, "2026-06-22T01:02:12Z\n");  // said before the wait
    EXPECT_EQ(run.errors, "");
  }
}

TEST(WaitCommand, Refusals) {
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } kCases[] = {
      {{"wait", "--place", "1,2"}, "meridane wait: --until: missing"},
      {wait_at("1,2", "moonrise"),
       "meridane wait: --until: 'moonrise' is no event: give one of sunrise, sunset, noon, "
       "civil-dawn, civil-dusk, nautical-dawn, nautical-dusk, astronomical-dawn, "
       "astronomical-dusk, or rising or setting with --elevation"},
      {wait_at("1,2", "rising"),
       "meridane wait: --elevation: missing: --until rising crosses the elevation it gives"},
      {wait_at("1,2", "rising", {"--elevation", "91"}),
       "meridane wait: --elevation: 91 is outside -90 to 90"},
      {wait_at("1,2", "sunrise", {"--elevation", "-6"}),
       "meridane wait: --elevation: only with --until rising or setting"},
      {wait_at("1,2", "sunrise", {"--before", "10m", "--after", "5m"}),
       "meridane wait: --before: not with --after: give one shift or the other"},
      {wait_at("1,2", "sunrise", {"--before", "1d1s"}),
       "meridane wait: --before: '1d1s' is longer than a day"},
      {wait_at("1,2", "sunrise", {"--after", "0m"}), "meridane wait: --after: a length of 0"},
      {wait_at("1,2", "sunrise", {"--format", "csv"}),
       "meridane wait: unexpected argument '--format' (see meridane wait --help)"},
  };
  for (const auto& each : kCases) {
    WaitClock clock(sys_days(std::chrono::year(2026) / 6 / 21));
    const Written run = run_with_clock(each.arguments, clock);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, each.line + "\n");
    EXPECT_EQ(run.output, "");
  }
}

}  // namespace
}  // namespace meridane::cli
