#include "calculator/surface_insolation_dialogue.h"

#include "calculator/key_prompts.h"
#include "classic/angle_helpers.h"
#include "classic/surface_insolation.h"

namespace meridane {

void surface_insolation(ProgramState& state, Console& console, Real sun_elevation,
                        Real sun_bearing) {
  console.print_text("calculate insolation of sloping surface? ");
  for (;;) {
    ask_yes_no(state, console);
    if (state.yes_no.is_zero()) return;
    const Real tilt = console.input_numbers("tilt of surface from horizontal", 1)[0];
    const Real slope_bearing = console.input_numbers(
        "bearing of downward slope (in which a ball would roll down it!)", 1)[0];
    const auto strike =
        surface_strike(state.angle_units(), sun_elevation, sun_bearing, tilt, slope_bearing);
    if (strike) {
      console.print_text("angle at which sunlight strikes surface:");
      console.print_number(round_tenth(strike->strike_angle_degrees));
      console.print_text(" degrees");
      console.end_line();
      console.print_text("percentage insolation factor:");
      console.print_number(round_tenth(strike->percentage));
      console.end_line();
    } else {
      console.print_text("sun does not shine on surface!");
      console.end_line();
    }
    console.print_text("another orientation of surface? ");
  }
}

}  // namespace meridane
