// The system's clock and standard output for the tracking feed.
//
// SIGINT and SIGTERM (the stop requests) and SIGHUP (the terminal hung up) are blocked and taken
// through a descriptor, so a signal that comes between two waits is not lost and one that comes
// during a wait ends it at once. A sleep is a poll(2) on that descriptor, on the output and on a
// timer that the kernel cancels when the system's clock is set, timed on the monotonic clock: it
// notices at once a pipe whose reader has gone (POLLERR), a terminal that hung up (POLLHUP) and a
// clock that was set (or a machine that woke from a suspend), whatever the tick.
// A delivery waits in poll(2) for room in the output, then writes at most PIPE_BUF bytes at a
// time, which a pipe with room takes whole without blocking; a write that blocks all the same (a
// terminal with less room than the row) is interrupted every kWriteCheck by SIGALRM, so that a
// stop request ends it too.
#pragma once

#include <signal.h>

#include <chrono>

#include "cli/tick_clock.h"

namespace meridane {

class SystemTickClock : public TickClock {
 public:
  // The feed's rows go to `output_fd` (standard output).
  explicit SystemTickClock(int output_fd);
  // Closes the descriptors and puts SIGALRM's handler back. The signals taken stay blocked: the
  // program is ending, and a second request must not kill it on its way out.
  ~SystemTickClock() override;
  SystemTickClock(const SystemTickClock&) = delete;
  SystemTickClock& operator=(const SystemTickClock&) = delete;

  void catch_stop_requests() override;
  Instant now() override;
  Event sleep_for(std::chrono::microseconds length) override;
  Event deliver(std::string_view bytes) override;
  int stop_signal() const override { return stop_signal_; }

  // How often a blocked write is interrupted to look for a stop request.
  static constexpr std::chrono::milliseconds kWriteCheck{100};

 private:
  // Reads the signals that came. Returns done when none of them ends the feed, else what ends it
  // (a hang-up before a stop request).
  Event take_signals();
  // The output's loss, as poll(2) reported it.
  Event lost_output() const;
  // Arms the timer that the kernel cancels when the system's clock is set. Returns true when the
  // clock was set since it was last armed.
  bool watch_clock_setting();
  // Writes at most PIPE_BUF bytes, with SIGALRM armed; write(2)'s result and errno.
  long interruptible_write(std::string_view bytes) const;

  int output_fd_;
  bool output_is_terminal_;
  int watched_output_fd_;  // -1 once poll(2) said the descriptor is not open
  int signal_fd_ = -1;
  int clock_set_fd_ = -1;  // a timerfd on the system's clock, cancelled when the clock is set
  bool stop_requested_ = false;
  int stop_signal_ = SIGTERM;  // of the first stop request
  bool hung_up_ = false;
  struct sigaction saved_alarm_action_ {};
};

}  // namespace meridane
