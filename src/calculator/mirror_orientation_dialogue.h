// The mirror dialogue of action 1: for each target the user types, the bearing and elevation at
// which a flat mirror reflects the sun's rays onto it. Loops until the user answers no.
#pragma once

#include "arithmetic/real.h"
#include "calculator/program_state.h"
#include "console/console.h"

namespace meridane {

// The sun's elevation and bearing in radians, as sun_direction gives them.
void mirror_orientation(ProgramState& state, Console& console, Real sun_elevation,
                        Real sun_bearing);

}  // namespace meridane
