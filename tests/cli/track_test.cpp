// The tracking feed on a scripted clock: the first row at once, then whole multiples of --every;
// ticks skipped rather than caught up when a row is late; a clock set back or forward answered at
// once with a row for the time then, neither a silence until the old tick nor a stale row; and the
// statuses of its ends (a stop, the reader gone, the terminal hung up, a failed write).
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/clock_zone.h"
#include "cli/command_line.h"
#include "cli/command_line_run.h"
#include "cli/track_schedule.h"
#include "fixed_clock.h"

namespace meridane::cli {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::sys_days;
using Event = TickClock::Event;

const Instant kNoon = sys_days(std::chrono::year(2026) / 6 / 21) + 12h;

TEST(TrackSchedule, WholeMultiplesOfTheTickInUtc) {
  EXPECT_EQ(first_tick(kNoon, 1s), kNoon);
  EXPECT_EQ(first_tick(kNoon + 1us, 1s), kNoon + 1s);
  EXPECT_EQ(first_tick(kNoon + 7min + 1s, 15min), kNoon + 15min);
  EXPECT_EQ(first_tick(kNoon + 1s, 500ms), kNoon + 1s);
  EXPECT_EQ(first_tick(kNoon + 1s + 1ms, 500ms), kNoon + 1500ms);
  // An odd tick: a multiple of 7 s since 1970, at or after now and less than 7 s later.
  const Instant odd = first_tick(kNoon, 7s);
  EXPECT_EQ(odd.time_since_epoch() % 7s, 0s);
  EXPECT_GE(odd, kNoon);
  EXPECT_LT(odd, kNoon + 7s);
  // On time: the next tick. Late by more than a tick: the next one still ahead, none caught up.
  EXPECT_EQ(next_tick(kNoon, kNoon + 300ms, 1s), kNoon + 1s);
  EXPECT_EQ(next_tick(kNoon, kNoon + 3500ms, 1s), kNoon + 4s);
  // After a row written at once, off the hour: the next whole hour.
  EXPECT_EQ(next_tick(kNoon + 34min + 56s, kNoon + 34min + 56s + 200ms, 1h), kNoon + 1h);
}

TEST(TrackSchedule, ARowAtOnceIsForNowToTheSecondOrToAShorterTick) {
  EXPECT_EQ(row_now(kNoon + 34min + 56s + 789ms, 1h), kNoon + 34min + 56s);
  EXPECT_EQ(row_now(kNoon + 56s + 789ms, 1s), kNoon + 56s);
  EXPECT_EQ(row_now(kNoon + 56s + 789ms, 200ms), kNoon + 56s + 600ms);
  EXPECT_EQ(row_now(kNoon, 1s), kNoon);
}

TEST(TrackSchedule, TheScheduleIsLostWhenTheClockJumpsPastItsMargin) {
  static const struct {
    microseconds due_after_now;  // how far ahead of the clock the row is due (behind: negative)
    microseconds every;
    bool lost;
  } kCases[] = {
      {1s, 1s, false},            // on time
      {1500ms, 1s, false},        // set back by half a tick: the row waits a little longer
      {1501ms, 1s, true},         // set back by more
      {-500ms, 1s, false},        // woken half a tick late
      {-501ms, 1s, true},         // later: the row's time would be stale
      {1h + 1s, 1h, false},       // an hour's tick: the margin is a second
      {1h + 1s + 1us, 1h, true},  // set back
      {-1s - 1us, 1h, true},      // set forward
      {-50ms, 200ms, false},      // a short tick: half of it
      {-101ms, 200ms, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.due_after_now.count());
    EXPECT_EQ(schedule_lost(kNoon + c.due_after_now, kNoon, c.every), c.lost);
  }
}

// A clock for the feed whose sleeps take no time: each moves its monotonic count and its wall
// clock on together, and the wall clock is set when the monotonic count reaches a given point.
// It keeps each delivery with the monotonic count then. After a given number of deliveries it
// ends the feed with a given event: at the next sleep, or at the next delivery (which then takes
// nothing, or fails with an errno).
struct ClockSet {
  microseconds at;  // on the monotonic count
  microseconds by;  // forward, or back when negative
};

struct Ending {
  std::size_t after_rows = 1000;
  Event event = Event::stop_requested;
  bool in_delivery = false;
  int error = 0;  // not 0: the delivery fails with it
};

class ScriptedClock : public TickClock {
 public:
  struct Delivery {
    microseconds at;
    std::string bytes;
  };

  ScriptedClock(Instant start, std::vector<ClockSet> sets = {}, Ending ending = {},
                microseconds work = 0us)
      : start_(start), sets_(std::move(sets)), ending_(ending), work_(work) {}

  void catch_stop_requests() override { caught = true; }
  Instant now() override {
    Instant wall = start_ + monotonic_;
    for (const ClockSet& set : sets_) {
      if (monotonic_ >= set.at) wall += set.by;
    }
    return wall;
  }
  Event sleep_for(microseconds length) override {
    if (ending_due() && !ending_.in_delivery) return ending_.event;
    if (length <= 0us) return Event::done;
    microseconds end = monotonic_ + length;
    for (const ClockSet& set : sets_) {
      if (wakes_when_set && set.at > monotonic_ && set.at < end) end = set.at;
    }
    monotonic_ = end;
    return Event::done;
  }
  Event deliver(std::string_view bytes) override {
    if (ending_due() && ending_.in_delivery) {
      if (ending_.error != 0) throw std::system_error(ending_.error, std::generic_category());
      return ending_.event;
    }
    deliveries.push_back({monotonic_, std::string(bytes)});
    monotonic_ += work_;
    return Event::done;
  }

  bool caught = false;
  // As the system's clock does: a sleep ends when the clock is set, not at its end.
  bool wakes_when_set = false;
  std::vector<Delivery> deliveries;

 private:
  bool ending_due() const { return deliveries.size() >= ending_.after_rows; }

  Instant start_;
  std::vector<ClockSet> sets_;
  Ending ending_;
  microseconds work_;
  microseconds monotonic_{0};
};

Written run_feed(const std::vector<std::string>& arguments, ScriptedClock& clock) {
  // On UTC as the system's zone, whatever the machine's.
  return run_with_clock(arguments, clock);
}

// Each row delivered as the monotonic count then and the row's time of day (CSV, in UTC).
using Rows = std::vector<std::pair<microseconds, std::string>>;

Rows rows_of(const ScriptedClock& clock) {
  Rows rows;
  for (const ScriptedClock::Delivery& delivery : clock.deliveries) {
    std::istringstream lines(delivery.bytes);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("time,")) continue;  // the header, with the first row
      rows.emplace_back(delivery.at, line.substr(11, 8));
    }
  }
  return rows;
}

const std::vector<std::string> kFeed = {"track", "--place", "43.6N,79.3W", "--format", "csv"};

std::vector<std::string> feed(std::initializer_list<std::string> more) {
  std::vector<std::string> arguments = kFeed;
  arguments.insert(arguments.end(), more);
  return arguments;
}

TEST(TrackCommand, TheFirstRowAtOnceThenTheTicks) {
  ScriptedClock seconds(kNoon + 200ms);
  EXPECT_EQ(run_feed(feed({"--count", "3"}), seconds).status, kSucceeded);
  EXPECT_TRUE(seconds.caught);
  EXPECT_EQ(rows_of(seconds), (Rows{{0ms, "12:00:00"}, {800ms, "12:00:01"}, {1800ms, "12:00:02"}}));
  ASSERT_FALSE(seconds.deliveries.empty());
  EXPECT_TRUE(seconds.deliveries[0].bytes.starts_with("time,apparent_elevation,bearing\n"));

  // An hour's tick: the first row does not wait for 13:00.
  ScriptedClock hours(kNoon + 34min + 56s + 500ms);
  EXPECT_EQ(run_feed(feed({"--every", "1h", "--count", "3"}), hours).status, kSucceeded);
  EXPECT_EQ(
      rows_of(hours),
      (Rows{{0s, "12:34:56"}, {25min + 3500ms, "13:00:00"}, {1h + 25min + 3500ms, "14:00:00"}}));
}

TEST(TrackCommand, ALateRowSkipsTheTicksItMissed) {
  ScriptedClock clock(kNoon, {}, {}, 2500ms);
  const Written run = run_feed(
      {"track", "--place", "43.6N,79.3W", "--count", "3", "--target", "10,0", "--format", "csv"},
      clock);
  EXPECT_EQ(run.status, kSucceeded) << run.errors;
  EXPECT_EQ(rows_of(clock), (Rows{{0s, "12:00:00"}, {3s, "12:00:03"}, {6s, "12:00:06"}}));
  EXPECT_EQ(run.output, "");
}

// A feed at --every whose clock is set once: the rows' moments and the times they give, on a
// clock whose sleep runs on past the setting and on one that says it was set (as the system's
// does), where the row for the time then comes at that moment.
TEST(TrackCommand, AClockSetBackOrForwardGetsARowAtOnceForTheTimeThen) {
  static const struct {
    const char* name;
    const char* every;
    ClockSet set;
    bool says_it_was_set;
    Rows rows;
  } kCases[] = {
      {"set back an hour, one-second ticks",
       "1s",
       {1500ms, -1h},
       false,
       {{0s, "12:00:00"}, {1s, "12:00:01"}, {2s, "11:00:02"}, {3s, "11:00:03"}}},
      {"set back an hour, hourly ticks: a row within a second, not at the old 13:00",
       "1h",
       {10min, -1h},
       false,
       {{0s, "12:00:00"}, {10min, "11:10:00"}, {1h, "12:00:00"}, {2h, "13:00:00"}}},
      {"set forward, or woken from a suspend: no stale row, no burst of missed ones",
       "1s",
       {1500ms, 10s},
       false,
       {{0s, "12:00:00"}, {1s, "12:00:01"}, {2s, "12:00:12"}, {3s, "12:00:13"}}},
      {"set forward two hours, hourly ticks",
       "1h",
       {10min, 2h},
       false,
       {{0s, "12:00:00"}, {10min, "14:10:00"}, {1h, "15:00:00"}, {2h, "16:00:00"}}},
      {"set back within the margin: the tick waits, no row twice",
       "1s",
       {1500ms, -300ms},
       false,
       {{0s, "12:00:00"}, {1s, "12:00:01"}, {2300ms, "12:00:02"}, {3300ms, "12:00:03"}}},
      {"set back an hour, said at once",
       "1s",
       {1500ms, -1h},
       true,
       {{0s, "12:00:00"}, {1s, "12:00:01"}, {1500ms, "11:00:01"}, {2s, "11:00:02"}}},
      {"set forward, said at once",
       "1s",
       {1500ms, 10s},
       true,
       {{0s, "12:00:00"}, {1s, "12:00:01"}, {1500ms, "12:00:11"}, {2s, "12:00:12"}}},
      {"set back an hour, hourly ticks, said at once",
       "1h",
       {10min + 500ms, -1h},
       true,
       {{0s, "12:00:00"}, {10min + 500ms, "11:10:00"}, {1h, "12:00:00"}, {2h, "13:00:00"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedClock clock(kNoon, {c.set});
    clock.wakes_when_set = c.says_it_was_set;
    EXPECT_EQ(run_feed(feed({"--every", c.every, "--count", "4"}), clock).status, kSucceeded);
    EXPECT_EQ(rows_of(clock), c.rows);
  }
}

TEST(TrackCommand, EachEndHasItsStatus) {
  static const struct {
    const char* name;
    Ending ending;
    int status;
    std::string errors;
  } kCases[] = {
      {"a stop while it sleeps", {2, Event::stop_requested, false}, kSucceeded, ""},
      {"a stop while the output takes nothing", {2, Event::stop_requested, true}, kSucceeded, ""},
      {"the reader gone", {2, Event::reader_gone, false}, 141, ""},
      {"the reader gone at a write", {2, Event::reader_gone, true}, 141, ""},
      {"the terminal hung up", {2, Event::hung_up, true}, 129, ""},
      {"a full disk",
       {2, Event::done, true, ENOSPC},
       kFailed,
       "meridane track: standard output: No space left on device\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedClock clock(kNoon, {}, c.ending);
    const Written run = run_feed(kFeed, clock);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(rows_of(clock).size(), 2u);  // whole rows, and nothing after the end
  }
}

}  // namespace
}  // namespace meridane::cli
