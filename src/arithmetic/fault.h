// The ways a step of the program can fail, and how the program ends.
//
// A Fault is a step without result (an overflow, a division by zero, a printer that does not
// answer); it carries the message the user sees. The step that can fail turns it into a
// RunTimeError carrying that step's fixed number, with at_step(); the program answers a
// RunTimeError with the error stop. ProgramEnd unwinds to main with the exit status, so that
// destructors restore the terminal on every way out.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace meridane {

class Fault : public std::runtime_error {
 public:
  explicit Fault(const std::string& message) : std::runtime_error(message) {}
};

class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(const std::string& message, int step) : std::runtime_error(message), step_(step) {}
  int step() const { return step_; }

 private:
  int step_;
};

// Runs one fallible step: a Fault inside it becomes a RunTimeError naming the step.
template <typename Step>
auto at_step(int step_number, Step&& step) -> decltype(step()) {
  try {
    return std::forward<Step>(step)();
  } catch (const Fault& fault) {
    throw RunTimeError(fault.what(), step_number);
  }
}

enum class ExitStatus : int {
  quit = 0,           // key 7 at the menu
  error_stop = 1,     // a run-time error stop
  usage = 2,          // a bad argument, or a terminal too small
  end_of_input = 3,   // the input ran out while the program waited for a key or a line
  hung_up = 129,      // the terminal went away (SIGHUP)
  interrupted = 130,  // the break
  terminated = 143    // asked to stop from outside (SIGTERM)
};

class ProgramEnd {
 public:
  explicit ProgramEnd(ExitStatus status) : status_(status) {}
  ExitStatus status() const { return status_; }

 private:
  ExitStatus status_;
};

}  // namespace meridane
