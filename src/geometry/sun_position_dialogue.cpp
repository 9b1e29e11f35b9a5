#include "geometry/sun_position_dialogue.h"

#include "console/key_prompts.h"
#include "geometry/angle_helpers.h"
#include "geometry/mirror_orientation_dialogue.h"
#include "geometry/sun_position.h"
#include "geometry/surface_insolation_dialogue.h"

namespace meridane {

void sun_position(ProgramState& state, Console& console) {
  ask_local_or_greenwich(state, console);
  const auto time = console.input_numbers("time (hours, mins)", 2);
  const SunDirection sun = sun_direction(state.angle_units(), state.location(), state.sun_of_day(),
                                         state.offset_in_use, {time[0], time[1]});

  console.print_text("sun's elevation ");
  console.print_number(round_tenth(sun.elevation_degrees));
  console.print_text(" degrees, bearing ");
  console.print_number(round_tenth(sun.bearing_degrees));
  console.print_text(" degrees");
  console.end_line();

  if (sun.elevation.is_negative()) return;  // below the horizon: nothing to reflect or to shine
  mirror_orientation(state, console, sun.elevation, sun.bearing);
  surface_insolation(state, console, sun.elevation, sun.bearing);
}

}  // namespace meridane
