// The command line's one entry, for main: reads the arguments, runs the command, writes its rows
// to standard output and its refusal or failure to standard error, and gives the exit status.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/environment.h"
#include "cli/tick_clock.h"
#include "console/program_end.h"

namespace meridane::cli {

// Exit statuses of the commands.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;   // standard output could not be written, or the engine failed
inline constexpr int kRefused = 2;  // a bad or missing argument: one line on standard error
// The tracking feed's terminal hung up, as SIGHUP would end it.
inline constexpr int kHungUp = static_cast<int>(ExitStatus::hung_up);
// The reader of standard output went away: the status that a shell shows for SIGPIPE, with nothing
// said. The program ignores SIGPIPE, so the write fails with EPIPE and it ends by itself.
inline constexpr int kReaderGone = static_cast<int>(ExitStatus::pipe_closed);
// meridane wait: its event does not come within the coming days (a sunrise in a polar day or
// night), said on standard error.
inline constexpr int kNoEventSoon = 4;
// meridane wait stopped by SIGINT or SIGTERM before its moment: the statuses a shell shows for
// them, so that `meridane wait ... && act` never acts on a wait cut short.
inline constexpr int kInterrupted = static_cast<int>(ExitStatus::interrupted);
inline constexpr int kTerminated = static_cast<int>(ExitStatus::terminated);

struct CommandLineOutcome {
  int status = kSucceeded;
  // Set for "--precise": the caller then runs the calculator on the precise engine, dates typed
  // being in this year.
  std::optional<int> precise_calculator_year;
};

// Writes a text that is the whole answer (a help, the version) on `out` and flushes it. Returns
// kSucceeded; kReaderGone when the reader went away; or kFailed, after a line on `errors` that
// starts with `who` ("meridane" or "meridane sun") and says why.
int write_answer(std::string_view text, std::FILE* out, std::FILE* errors, std::string_view who);

// Given the arguments after the program's name, the streams, and the clock (the time now, and
// the tracking feed's ticks and stop requests).
CommandLineOutcome run_command_line(std::span<const std::string> arguments, std::FILE* out,
                                    std::FILE* errors, TickClock& clock);

// The same in the environment given (the one above reads it from TZ, /etc/localtime and
// MERIDANE_PLACE).
CommandLineOutcome run_command_line(std::span<const std::string> arguments, std::FILE* out,
                                    std::FILE* errors, TickClock& clock,
                                    const Environment& environment);

}  // namespace meridane::cli
