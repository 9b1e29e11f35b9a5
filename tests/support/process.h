// Runs a program with the given standard input and collects what it writes and how it ends. A run
// that has not ended after a minute fails the test, and its program is killed; the program is
// ended and reaped however the run ends. Or starts one in the background, for a test that follows
// it itself.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace meridane {

// How a program started in the background begins: where its standard streams go, its signals, and
// the changes to its environment.
struct ProgramStart {
  static constexpr int kInherited = -1;  // the stream as the test process has it
  static constexpr int kClosed = -2;     // the stream closed
  int input = kInherited;
  int output = kInherited;
  int errors = kInherited;
  bool ignores_sigpipe =
      false;  // the program starts with SIGPIPE ignored, as some parents leave it
  std::vector<std::string> environment;  // "NAME=value" sets a variable, "NAME" alone removes it
};

// Starts the program as `start` says, its descriptors other than the three streams' as they are
// (so those the test keeps should be close-on-exec). Returns its id, for an OwnedProcess to follow
// at once. Throws std::runtime_error when the fork fails.
pid_t start_process(const std::string& program, const std::vector<std::string>& arguments,
                    const ProgramStart& start);

struct ProcessResult {
  std::string output;       // standard output
  std::string errors;       // standard error
  int status = -1;          // the exit status, or 128 + the signal that ended it
  int ended_by_signal = 0;  // the signal that ended it; 0 when it exited
};

ProcessResult run_process(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& input);

// As above, with the child's environment changed: "NAME=value" sets a variable, "NAME" alone
// removes it.
ProcessResult run_process_in_environment(const std::string& program,
                                         const std::vector<std::string>& arguments,
                                         const std::string& input,
                                         const std::vector<std::string>& environment);

// Standard output sent elsewhere than to the pipe that run_process reads.
struct OutputElsewhere {
  int fd = -1;  // where it goes (a file, a pipe's end); -1: it is closed
  bool ignores_sigpipe =
      false;  // the program starts with SIGPIPE ignored, as some parents leave it
};

// As above, with standard output as `output` says; the result's output is then empty.
ProcessResult run_process(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& input, const OutputElsewhere& output);

// As run_process, with standard error on `errors_fd` (a terminal's side, a file); the result's
// errors are then empty.
ProcessResult run_process_with_errors_on(const std::string& program,
                                         const std::vector<std::string>& arguments,
                                         const std::string& input, int errors_fd);

}  // namespace meridane
