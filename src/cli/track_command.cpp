// meridane track: the live feed. The first row is written at once, then one row at each tick, each
// written out as it is made; between ticks the program sleeps. It sleeps in slices of at most a
// second on a clock that setting the time does not move (cut short where the system says that its
// clock was set), reading the system's clock after each, so that a clock set back or forward, or a
// machine woken from a suspend, gets a row at once for the time then and the ticks from there,
// never a silence until the old tick or a stale row. A stop request (SIGINT, SIGTERM) ends the
// feed after the row in hand, so a controller never reads half a row; if the output takes nothing
// for that row, at once. A hang-up (SIGHUP, or its terminal gone) and a reader that goes away end
// it whatever it is doing.
#include <system_error>

#include "cli/commands.h"
#include "cli/polar_rows.h"
#include "cli/sight_rows.h"
#include "cli/track_schedule.h"
#include "cli/tracker_rows.h"

namespace meridane::cli {
namespace {

using Event = TickClock::Event;
using namespace std::chrono_literals;

// The longest sleep: how soon a clock set back is noticed.
constexpr std::chrono::microseconds kLongestSleep = 1s;

// Sleeps until the clock reaches the row due; `due` becomes the time now instead when the clock no
// longer fits the schedule. Looks at the stop requests and the output once more when the row is
// due. Returns done, or the event that ends the feed.
Event wait_for_row(Instant& due, TickClock& clock, std::chrono::microseconds every) {
  for (;;) {
    const Instant now = clock.now();
    if (schedule_lost(due, now, every)) due = row_now(now, every);
    const std::chrono::microseconds left = due - now;
    const Event event = clock.sleep_for(std::min(left, kLongestSleep));
    if (event != Event::done || left <= std::chrono::microseconds(0)) return event;
  }
}

Event deliver(Output& output, TickClock& clock) {
  try {
    return clock.deliver(output.take());
  } catch (const std::system_error& failure) {
    throw OutputFailure(failure.code().value());
  }
}

// The feed of either kind of row: the sun (with its mirror aim and strike) or a tracker's.
Event feed(SunRows& rows, const Request& request, Output& output, TickClock& clock) {
  clock.catch_stop_requests();
  Instant due = row_now(clock.now(), request.every);
  rows.check(due, "the clock");
  rows.header(output);
  for (long long written = 0; !request.count || written < *request.count; ++written) {
    if (written > 0) {
      if (const Event event = wait_for_row(due, clock, request.every); event != Event::done) {
        return event;
      }
    }
    rows.row(due, output);
    if (const Event event = deliver(output, clock); event != Event::done) return event;
    due = next_tick(due, clock.now(), request.every);
  }
  return Event::done;
}

}  // namespace

Event run_track(const Request& request, Output& output, TickClock& clock) {
  if (request.mount == Mount::polar) {
    PolarRows rows(request, NightRows::stowed);
    return feed(rows, request, output, clock);
  }
  if (request.tracker) {
    TrackerRows rows(request, NightRows::stowed);
    return feed(rows, request, output, clock);
  }
  SightRows rows(request);
  return feed(rows, request, output, clock);
}

}  // namespace meridane::cli
