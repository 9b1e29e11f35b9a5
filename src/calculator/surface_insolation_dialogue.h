// The insolation dialogue of action 1: for each tilted surface the user types, the angle at which
// sunlight strikes it and the percentage insolation. Loops until the user answers no.
#pragma once

#include "arithmetic/real.h"
#include "calculator/program_state.h"
#include "console/console.h"

namespace meridane {

// The sun's elevation and bearing in radians, as sun_direction gives them.
void surface_insolation(ProgramState& state, Console& console, Real sun_elevation,
                        Real sun_bearing);

}  // namespace meridane
