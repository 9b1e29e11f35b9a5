// A process that a test started, followed from its start to its end and reaping, however the test
// ends.
//
// It is followed through a pidfd (pidfd_open), opened as soon as its id is known, so that once it
// has ended and been reaped by another parent, a new process given the same id is never taken for
// it. Its destructor kills (SIGKILL) a process that still runs and reaps it when it is the test
// process's child, by birth or by adoption (adopted_processes.h): a failed assertion, an exception
// or a time-out leaves nothing behind. While it lives its id is registered, so that the ending of
// adopted processes leaves it to its owner.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

namespace meridane {

class OwnedProcess {
 public:
  // Follows the process `pid`: a child just forked or spawned, or a process that one of them
  // started for the test. One that has already ended and been reaped counts as ended. Throws
  // std::invalid_argument for an id below 1, as a failed fork gives.
  explicit OwnedProcess(pid_t pid);
  ~OwnedProcess();
  OwnedProcess(const OwnedProcess&) = delete;
  OwnedProcess& operator=(const OwnedProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool ended() const;
  // Stopped by a signal, as for job control.
  bool stopped() const;
  // Sends the signal while it runs; nothing once it has ended.
  void send(int signal_number) const;
  // Waits up to `limit` for it to end; true once it has.
  bool wait_for_end(std::chrono::milliseconds limit) const;
  // Once it has ended, its wait status, when it is the test process's child (it is reaped then);
  // nothing while it runs or when another parent reaps it.
  std::optional<int> wait_status();
  // Kills it if it still runs, waits for its end and reaps it when it is the test process's child.
  void kill_and_reap();

 private:
  pid_t pid_;
  int pidfd_ = -1;  // -1: it had ended and been reaped before it was followed
  std::optional<int> wait_status_;
};

// Whether a living OwnedProcess follows the process `pid`.
bool owned(pid_t pid);

}  // namespace meridane
