#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "platform/interrupted_calls.h"

namespace meridane {
namespace {

struct CaughtSignal {
  int number;
  TerminalSignal event;
};

constexpr std::array kCaughtSignals{
    CaughtSignal{SIGINT, TerminalSignal::interrupt},
    CaughtSignal{SIGTERM, TerminalSignal::terminate},
    CaughtSignal{SIGHUP, TerminalSignal::hang_up},
    CaughtSignal{SIGWINCH, TerminalSignal::resize},
};

// The pipe's write end for the handlers; -1 while no SignalPipe lives.
volatile std::sig_atomic_t signal_write_fd = -1;

extern "C" void note_signal(int number) {
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(number);
  // A full pipe already holds enough to wake the wait, so a failed write loses nothing that
  // matters.
  [[maybe_unused]] const ssize_t written = write(signal_write_fd, &byte, 1);
  errno = saved_errno;
}

[[noreturn]] void throw_system_error(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

SignalPipe::SignalPipe() {
  if (signal_write_fd != -1) throw std::logic_error("only one SignalPipe at a time");
  std::array<int, 2> fds{};
  if (pipe2(fds.data(), O_NONBLOCK | O_CLOEXEC) != 0) throw_system_error("pipe2");
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  signal_write_fd = write_fd_;
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const CaughtSignal& caught : kCaughtSignals) {
    struct sigaction saved {};
    sigaction(caught.number, &action, &saved);
    saved_actions_.push_back(saved);
  }
}

SignalPipe::~SignalPipe() {
  for (std::size_t i = 0; i < kCaughtSignals.size(); ++i) {
    sigaction(kCaughtSignals[i].number, &saved_actions_[i], nullptr);
  }
  signal_write_fd = -1;
  close(read_fd_);
  close(write_fd_);
}

std::vector<TerminalSignal> SignalPipe::take() {
  std::vector<TerminalSignal> events;
  std::array<unsigned char, 64> bytes{};
  for (;;) {
    const ssize_t count =
        retry_interrupted([&] { return read(read_fd_, bytes.data(), bytes.size()); });
    if (count <= 0) return events;
    for (ssize_t i = 0; i < count; ++i) {
      for (const CaughtSignal& caught : kCaughtSignals) {
        if (bytes[static_cast<std::size_t>(i)] == caught.number) events.push_back(caught.event);
      }
    }
  }
}

}  // namespace meridane
