// A clock for the commands that stands still at a chosen instant, and a run of a command line on
// it in the test's own process: what the commands read as the time now is the same wherever and
// whenever the test runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/environment.h"
#include "cli/tick_clock.h"

namespace meridane::cli {

// The time now is the instant given, a sleep takes no time, and what the tracking feed delivers
// is kept in `delivered`.
class FixedClock : public TickClock {
 public:
  explicit FixedClock(Instant now) : now_(now) {}
  void catch_stop_requests() override {}
  Instant now() override { return now_; }
  Event sleep_for(std::chrono::microseconds) override { return Event::done; }
  Event deliver(std::string_view bytes) override {
    delivered += bytes;
    return Event::done;
  }

  std::string delivered;

 private:
  Instant now_;
};

// What a command line wrote on each stream, and its status.
struct Written {
  std::string output, errors;
  int status = -1;
};

// Runs the command line on the clock, in the environment given: UTC as the system's zone and no
// MERIDANE_PLACE unless said.
Written run_with_clock(const std::vector<std::string>& arguments, TickClock& clock,
                       const Environment& environment = {});

}  // namespace meridane::cli
