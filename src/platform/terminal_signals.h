// The signals that matter to a program on a terminal, turned into events that the keyboard wait
// sees: each handler only writes one byte into a pipe (the one thing a handler may safely do),
// and the wait watches that pipe beside the terminal, so a signal wakes it at once.
#pragma once

#include <csignal>
#include <vector>

namespace meridane {

enum class TerminalSignal {
  interrupt,  // SIGINT from outside the terminal: the break
  terminate,  // SIGTERM: stop now
  hang_up,    // SIGHUP: the terminal went away
  resize,     // SIGWINCH: the terminal changed its size
};

// Catches SIGINT, SIGTERM, SIGHUP and SIGWINCH for as long as it lives and puts the handlers found
// back afterwards. One at a time: the handlers share a single pipe.
class SignalPipe {
 public:
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // Readable whenever a signal is waiting to be taken.
  int wake_fd() const { return read_fd_; }
  // The signals that arrived since the last call, oldest first; never waits.
  std::vector<TerminalSignal> take();

 private:
  int read_fd_ = -1;
  int write_fd_ = -1;
  std::vector<struct sigaction> saved_actions_;
};

}  // namespace meridane
