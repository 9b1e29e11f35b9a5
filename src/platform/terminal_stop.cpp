#include "platform/terminal_stop.h"

#include <csignal>

namespace meridane {

void stop_as_by_default(int signal_number) {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  struct sigaction caught {};
  sigaction(signal_number, &default_action, &caught);
  sigset_t only_this{};
  sigemptyset(&only_this);
  sigaddset(&only_this, signal_number);
  sigset_t blocked_before{};
  sigprocmask(SIG_UNBLOCK, &only_this, &blocked_before);
  // The default action stops the process inside raise(); it returns after SIGCONT.
  raise(signal_number);
  sigprocmask(SIG_SETMASK, &blocked_before, nullptr);
  sigaction(signal_number, &caught, nullptr);
}

bool runs_in_background(int terminal_fd) {
  const pid_t foreground = tcgetpgrp(terminal_fd);
  return foreground >= 0 && foreground != getpgrp();
}

}  // namespace meridane
