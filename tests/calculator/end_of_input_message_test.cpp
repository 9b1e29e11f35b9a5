// The message at the end of the input, when it goes to a terminal: after an unanswered prompt it
// starts a line of its own.
#include <gtest/gtest.h>

#include <string>

#include "calculator/session_texts.h"
#include "support/process.h"
#include "support/pseudo_terminal.h"

namespace meridane {
namespace {

struct ProgramRun {
  std::string output;  // standard output, a pipe
  std::string errors;  // standard error, a terminal, as its emulator receives it
  int status = -1;
};

// The built program with `input` on standard input (a pipe) and standard error on a terminal.
ProgramRun run_with_errors_on_a_terminal(const std::string& input) {
  ProgramRun run;
  PseudoTerminal terminal;
  if (!terminal.opened()) return run;
  const ProcessResult result =
      run_process_with_errors_on(MERIDANE_BINARY, {}, input, terminal.program_side());
  terminal.close_program_side();
  run.output = result.output;
  run.status = result.status;
  run.errors = terminal.output_until_closed();
  return run;
}

TEST(EndOfInputMessage, OnATerminalItStartsALineOfItsOwnAfterAnUnansweredPrompt) {
  const ProgramRun run = run_with_errors_on_a_terminal("n");
  EXPECT_EQ(run.output, session::kTitleAndOffer + session::kDeclined + session::location_prompt());
  EXPECT_EQ(run.errors, "\r\nmeridane: end of input\r\n");  // the terminal turns "\n" into CR LF
  EXPECT_EQ(run.status, 3);
}

}  // namespace
}  // namespace meridane
