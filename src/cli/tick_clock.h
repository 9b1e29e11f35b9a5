// The tracking feed's hold on the system: the time now on the system's clock, sleeps measured on a
// clock that setting the time does not move, the stop requests (SIGINT or SIGTERM), the hang-up
// (SIGHUP) and the output the rows go to, watched while the feed sleeps or waits for the output
// to take a row. The
// platform implements it; a test's clock can stand in for it.
#pragma once

#include <chrono>
#include <csignal>
#include <string_view>

#include "meridane/types.hpp"

namespace meridane {

class TickClock {
 public:
  using Instant = meridane::Instant;  // UTC

  // What ended a sleep or a delivery.
  enum class Event {
    done,            // the time was slept, or the bytes were written
    stop_requested,  // SIGINT or SIGTERM came, before or during the wait
    reader_gone,     // the reader of the output went away (a pipe without its reader)
    hung_up,         // SIGHUP came, or the output is a terminal and it hung up
  };

  virtual ~TickClock() = default;

  // From now on SIGINT and SIGTERM no longer end the program: they ask the feed to stop; and
  // SIGHUP is taken as the hang-up.
  virtual void catch_stop_requests() = 0;
  // The time now, UTC, as the system's clock reads it: it jumps when the clock is set, and after
  // the machine was suspended.
  virtual Instant now() = 0;
  // Sleeps for `length` (not at all when it is not positive, but the stop requests and the output
  // are still looked at), measured on a clock that setting the time does not move. Returns done,
  // also sooner when the system's clock was set meanwhile (the caller reads it again); or at once
  // the stop request, the hang-up or the loss of the output that cut the sleep short.
  virtual Event sleep_for(std::chrono::microseconds length) = 0;
  // Writes the bytes to the output, waiting for as long as the output takes to take them. Returns
  // done; or reader_gone or hung_up; or stop_requested when a stop came while the output took
  // nothing (then what was not yet written is dropped: on a pipe, a whole row or nothing). Throws
  // std::system_error when the output fails otherwise (a full disk, say).
  virtual Event deliver(std::string_view bytes) = 0;
  // The signal of the first stop request (SIGINT or SIGTERM) once sleep_for or deliver has
  // returned stop_requested, so that a command that ends by it can end with its status; a clock
  // that cannot tell gives SIGTERM.
  [[nodiscard]] virtual int stop_signal() const { return SIGTERM; }
};

}  // namespace meridane
