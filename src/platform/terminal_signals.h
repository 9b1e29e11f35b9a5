// The signals that matter to a program on a terminal, turned into events that the keyboard wait
// sees: each handler only writes one byte into a pipe (the one thing a handler may safely do),
// and the wait watches that pipe beside the terminal, so a signal wakes it at once.
#pragma once

#include <csignal>
#include <vector>

namespace meridane {

enum class TerminalSignal {
  interrupt,         // SIGINT from outside the terminal: the break
  terminate,         // SIGTERM: stop now
  hang_up,           // SIGHUP: the terminal went away
  quit,              // SIGQUIT from outside the terminal: stop now, as SIGTERM
  resize,            // SIGWINCH: the terminal changed its size
  stop,              // SIGTSTP from outside the terminal: stop until continued
  background_read,   // SIGTTIN: the terminal was read from the background
  background_write,  // SIGTTOU: the terminal was written or set from the background
  continued,         // SIGCONT: the process goes on after a stop
  output_closed,     // SIGPIPE: the reader of the output, a pipe, has gone
};

// Catches SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT and
// SIGPIPE (the failed write then reports EPIPE) for as long as it lives and puts the handlers found
// back afterwards. One at a time: the handlers share a single pipe. A read of the terminal or a
// change of its settings that SIGTTIN or SIGTTOU interrupts fails with EINTR instead of being
// restarted, since a restart would only raise the signal again; every other interrupted call is
// restarted.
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
