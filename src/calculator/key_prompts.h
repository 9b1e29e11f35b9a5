// Single-key answers: the menu choice, yes/no questions, local or Greenwich time, and the pause
// for Enter. Keys outside the allowed set are ignored without echo; the accepted key is echoed
// and ends the line.
#pragma once

#include "calculator/program_state.h"
#include "console/console.h"

namespace meridane {

// Prints " > ", then waits as wait_for_key. Reads allowed_keys, leaves last_key.
void choose_key(ProgramState& state, Console& console);
// Waits for a key of allowed_keys, echoes it and ends the line. Leaves last_key.
void wait_for_key(ProgramState& state, Console& console);
// Prints "(y/n) " and chooses from "YyNn". Leaves yes_no (1 or 0) and last_key.
void ask_yes_no(ProgramState& state, Console& console);
// An empty line, then as wait_for_return.
void pause_for_return(ProgramState& state, Console& console);
// "Press RETURN (or ENTER) to continue", waits for Enter, clears the screen.
void wait_for_return(ProgramState& state, Console& console);
// Sets offset_in_use to 0, or asks "Local or Greenwich time? (L/G) " when gmt_offset is not 0.
void ask_local_or_greenwich(ProgramState& state, Console& console);

}  // namespace meridane
