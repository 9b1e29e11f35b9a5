// Job control for a program that has the terminal in raw mode: it catches the signals that would
// stop it, so as to give the terminal back first, and then stops itself as the signal's default
// action would have done.
#pragma once

#include <unistd.h>

namespace meridane {

// Stops the process as the default action of `signal_number` (SIGTSTP, SIGTTIN or SIGTTOU) does,
// and returns once it is continued (SIGCONT). The signal's handler is the same afterwards as
// before. A process whose group is orphaned (no shell with job control above it) is not stopped
// by such a signal: the call then returns at once.
void stop_as_by_default(int signal_number);

// True when `terminal_fd` is the controlling terminal of a process group other than this
// process's own: the program runs in the background, where reading the terminal or changing its
// settings stops it.
bool runs_in_background(int terminal_fd);

}  // namespace meridane
