// Menu action 2: the clock times of sunrise and sunset for a settable solar elevation. A replaced
// elevation stays in preset_elevation for later uses.
#pragma once

#include "calculator/program_state.h"
#include "console/console.h"

namespace meridane {

void sunrise_sunset(ProgramState& state, Console& console);

}  // namespace meridane
