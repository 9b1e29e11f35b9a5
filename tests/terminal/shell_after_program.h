// The shell that a user gets back after the program, put to work: proof that the program handed
// the terminal back in the state that line-by-line input needs.
#pragma once

#include <gtest/gtest.h>

#include "terminal/program_in_tmux.h"

namespace meridane::testing {

// Waits for the program to end and for the shell's prompt "$ " on the pane's last written row,
// then types "echo okx", Backspace and Enter there. On a terminal with its usual settings the
// terminal echoes the typing and takes back the "x" (canonical input with echo), the shell gets
// "echo ok" and its output starts in column 1 of the next row (output processing): the rows
// "$ echo ok", "ok" and a new prompt, with the cursor behind it. Fails with the pane as shown.
::testing::AssertionResult shell_takes_a_command_line(ProgramInTmux& program);

}  // namespace meridane::testing
