// What /proc/<pid>/stat tells of a process: its command name, state and parent.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace meridane {

struct ProcessStat {
  std::string command;  // the name of its program, as the kernel keeps it (at most 15 characters)
  char state = '?';     // 'R' running, 'S' sleeping, 'T' stopped (job control), 't' stopped by its
                        // tracer, 'Z' ended and not yet reaped, ...
  pid_t parent = 0;
};

// Nothing once the process has gone (ended and reaped), even when it goes while it is read.
std::optional<ProcessStat> process_stat(pid_t pid);

}  // namespace meridane
