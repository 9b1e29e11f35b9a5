// meridane wait: finds the moment (the next event, moved by --before or --after), says it, and
// sleeps until the system's clock reaches it. It sleeps as the feed does, in slices of at most a
// second on a clock that setting the time does not move, cut short where the system says that its
// clock was set, reading the system's clock after each: a clock set forward past the moment, or a
// machine woken from a suspend after it, ends the wait at once (and says how late); a clock set
// back waits on until it reads the moment. A stop request, a hang-up or the loss of the output
// ends it at once with the status of that signal, never with the moment's 0.
#include <algorithm>
#include <csignal>
#include <string>

#include "cli/clock_zone.h"
#include "cli/command_line_run.h"
#include "cli/commands.h"
#include "cli/number_text.h"
#include "cli/wait_search.h"

namespace meridane::cli {
namespace {

using Event = TickClock::Event;
using namespace std::chrono_literals;

// The longest sleep: how soon a clock that was set, or a machine that woke, is noticed.
constexpr std::chrono::microseconds kLongestSleep = 1s;

// Sleeps until the clock reads the moment. Returns done then, or the event that cut it short.
Event sleep_until(Instant moment, TickClock& clock) {
  for (;;) {
    const std::chrono::microseconds left = moment - clock.now();
    if (left <= 0us) return Event::done;
    if (const Event event = clock.sleep_for(std::min(left, kLongestSleep)); event != Event::done) {
      return event;
    }
  }
}

// The event in words: its name, or the crossing of the elevation given ("rising through 30°").
std::string event_words(const Request& request) {
  const WaitRequest& wait = *request.wait;
  if (wait.event != kRising && wait.event != kSetting) return wait.event;
  return wait.event + " through " + shown_number(*request.event_elevation) + "\u00b0";
}

// "until 2026-06-21T05:25:55-04:00, 10m before sunrise at 2026-06-21T05:35:55-04:00".
std::string moment_words(const Request& request, const WaitMoment& found) {
  const WaitRequest& wait = *request.wait;
  const auto shown = [&request](Instant instant) {
    return std::string(time_text(request.clock, instant, request.time_format).view());
  };
  std::string words = "until " + shown(found.moment) + ", ";
  if (wait.shift_text.empty()) return words + event_words(request);
  return words + wait.shift_text + " " + event_words(request) + " at " + shown(found.event);
}

// Why no moment came: the sun stays on one side of the event's threshold.
std::string missing_words(const Request& request, Instant now) {
  const WaitRequest& wait = *request.wait;
  std::string words = "no " + event_words(request) + " within the next " +
                      std::to_string(kWaitDays.count()) + " days";
  if (wait.crossing == Crossing::transit) return words;
  const bool above = sun_above_threshold(request, now + kWaitDays);
  if (!request.event_elevation) {
    return words +
           (above ? ": the sun stays up (polar day)" : ": the sun stays down (polar night)");
  }
  return words + ": the sun stays " + (above ? "above " : "below ") +
         shown_number(*request.event_elevation) + "\u00b0";
}

int status_of(Event end, const TickClock& clock) {
  switch (end) {
    case Event::done: return kSucceeded;
    case Event::stop_requested: return clock.stop_signal() == SIGINT ? kInterrupted : kTerminated;
    case Event::reader_gone: return kReaderGone;
    case Event::hung_up: return kHungUp;
  }
  return kSucceeded;
}

}  // namespace

int run_wait(const Request& request, Output& output, TickClock& clock, std::FILE* errors) {
  const WaitRequest& wait = *request.wait;
  const std::string who = "meridane " + request.name;
  // The signals are taken before the search, so that one during it is not lost.
  if (!wait.dry_run) clock.catch_stop_requests();
  const Instant now = clock.now();
  const std::optional<WaitMoment> found = next_moment(request, now);
  // Past its refusals: its notes before what it says.
  output.past_refusals();
  if (!found) {
    std::fprintf(errors, "%s: %s\n", who.c_str(), missing_words(request, now).c_str());
    return kNoEventSoon;
  }
  if (wait.print) {
    output.buffer() += time_text(request.clock, found->moment, request.time_format).view();
    output.buffer() += '\n';
    output.flush();  // before the wait: a reader has it at once
  } else {
    std::fprintf(errors, "%s: %s\n", who.c_str(), moment_words(request, *found).c_str());
  }
  if (wait.dry_run) return kSucceeded;
  const Event end = sleep_until(found->moment, clock);
  if (end == Event::done) {
    const std::chrono::microseconds late = clock.now() - found->moment;
    if (late > std::chrono::microseconds(kWaitGrace)) {
      std::fprintf(errors,
                   "%s: note: the moment came %s late (the machine slept, or its clock "
                   "was set)\n",
                   who.c_str(), std::string(clock_duration(late).view()).c_str());
    }
  }
  return status_of(end, clock);
}

}  // namespace meridane::cli
