// Menu action 1: the sun's elevation and bearing at a typed clock time, then, with the sun not
// below the horizon, the mirror dialogue and the insolation dialogue.
#pragma once

#include "calculator/program_state.h"
#include "console/console.h"

namespace meridane {

void sun_position(ProgramState& state, Console& console);

}  // namespace meridane
