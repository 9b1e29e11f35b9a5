#include "support/owned_process.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "support/process_stat.h"

namespace meridane {
namespace {

// A killed process ends at once; the limit only keeps a test from waiting for ever on one held in
// the kernel.
constexpr auto kKillLimit = std::chrono::seconds(10);

// The system calls themselves: the C library's wrappers are missing from some of its versions, or
// declared there without C linkage.
int open_pidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

void send_through_pidfd(int pidfd, int signal_number) {
  ::syscall(SYS_pidfd_send_signal, pidfd, signal_number, nullptr, 0);
}

std::mutex& owned_mutex() {
  static std::mutex mutex;
  return mutex;
}

std::set<pid_t>& owned_pids() {
  static std::set<pid_t> pids;
  return pids;
}

}  // namespace

OwnedProcess::OwnedProcess(pid_t pid) : pid_(pid) {
  // Never 0 or -1, which kill(2) takes for a whole group or every process: a fork that failed.
  if (pid <= 0) throw std::invalid_argument("no process to own: " + std::to_string(pid));
  pidfd_ = open_pidfd(pid);
  if (pidfd_ < 0 && errno != ESRCH) {
    const int error = errno;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);  // at once, with ECHILD, when it is not the test process's child
    throw std::system_error(error, std::generic_category(), "pidfd_open");
  }
  const std::lock_guard lock(owned_mutex());
  owned_pids().insert(pid_);
}

OwnedProcess::~OwnedProcess() {
  kill_and_reap();
  if (pidfd_ >= 0) ::close(pidfd_);
  const std::lock_guard lock(owned_mutex());
  owned_pids().erase(pid_);
}

bool OwnedProcess::ended() const {
  if (pidfd_ < 0 || wait_status_) return true;
  // A pidfd becomes readable when its process ends.
  pollfd ending{pidfd_, POLLIN, 0};
  return ::poll(&ending, 1, 0) == 1;
}

bool OwnedProcess::stopped() const {
  if (ended()) return false;
  // Only a stop by a signal ('T'): a stop by a tracer ('t', as a sanitizer's leak check stops the
  // program at its exit) is not one, and a SIGCONT would disturb it.
  const std::optional<ProcessStat> stat = process_stat(pid_);
  return stat && stat->state == 'T';
}

void OwnedProcess::send(int signal_number) const {
  if (!ended()) send_through_pidfd(pidfd_, signal_number);
}

bool OwnedProcess::wait_for_end(std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!ended()) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ending{pidfd_, POLLIN, 0};
    ::poll(&ending, 1, static_cast<int>(left.count()));
  }
  return true;
}

std::optional<int> OwnedProcess::wait_status() {
  if (wait_status_ || pidfd_ < 0 || !ended()) return wait_status_;
  // Through the pidfd, so that only this process is reaped, never a new one given its id; fails
  // with ECHILD when it is not the test process's child.
  siginfo_t ending{};
  int result = ::waitid(P_PIDFD, static_cast<id_t>(pidfd_), &ending, WEXITED | WNOHANG);
  // Ended, and the test process's child, but not yet ready to be reaped: a moment more.
  while ((result == 0 && ending.si_pid == 0) || (result < 0 && errno == EINTR)) {
    result = ::waitid(P_PIDFD, static_cast<id_t>(pidfd_), &ending, WEXITED);
  }
  if (result == 0) {
    wait_status_ = ending.si_code == CLD_EXITED ? W_EXITCODE(ending.si_status, 0)
                                                : W_EXITCODE(0, ending.si_status);
  }
  return wait_status_;
}

void OwnedProcess::kill_and_reap() {
  send(SIGKILL);
  wait_for_end(kKillLimit);
  wait_status();
}

bool owned(pid_t pid) {
  const std::lock_guard lock(owned_mutex());
  return owned_pids().count(pid) != 0;
}

}  // namespace meridane
