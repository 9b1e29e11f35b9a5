// Processes the test process adopts: descendants of its children whose parents end before them (a
// tmux server once its starting client has gone, a pane's shell once the server has, the program
// that shell runs). The test process is made a child subreaper (PR_SET_CHILD_SUBREAPER), so that
// such orphans become its own children rather than init's: they stay in its tree, where a time-out
// that kills the tree finds them, and the test can end and reap them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace meridane {

// Makes the test process the reaper of its orphaned descendants, from now on.
void adopt_orphans();

// A process that had to be killed: its id and the name of its program.
struct KilledProcess {
  pid_t pid;
  std::string command;
};

// Waits up to `limit` for the test process's children that no OwnedProcess follows to end,
// reaping each as it ends, and the orphans it leaves in their turn; then kills (SIGKILL) and reaps
// those still running, and the orphans they leave, and gives them. Returns once the test process
// has no such child left.
std::vector<KilledProcess> end_adopted_processes(std::chrono::milliseconds limit);

// The processes as a failure names them: "1234 (sleep), 1240 (sh)".
std::string named(const std::vector<KilledProcess>& processes);

}  // namespace meridane
