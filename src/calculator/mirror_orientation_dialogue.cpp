#include "calculator/mirror_orientation_dialogue.h"

#include "calculator/key_prompts.h"
#include "classic/angle_helpers.h"
#include "classic/mirror_orientation.h"

namespace meridane {

void mirror_orientation(ProgramState& state, Console& console, Real sun_elevation,
                        Real sun_bearing) {
  console.print_text("calculate mirror orientation to reflect sunlight on a target? ");
  for (;;) {
    ask_yes_no(state, console);
    if (state.yes_no.is_zero()) return;
    const auto target = console.input_numbers("target bearing, elevation", 2);
    const auto aim =
        mirror_aim(state.angle_units(), sun_elevation, sun_bearing, target[0], target[1]);
    if (aim) {
      console.print_text("mirror bearing");
      console.print_number(round_tenth(aim->bearing_degrees));
      console.print_text(" degrees");
      console.end_line();
      console.print_text("mirror elevation");
      console.print_number(round_tenth(aim->elevation_degrees));
      console.print_text(" degrees");
      console.end_line();
    } else {
      console.print_text("target is opposite the sun: no mirror can reflect sunlight on it");
      console.end_line();
    }
    console.print_text("another target? ");
  }
}

}  // namespace meridane
