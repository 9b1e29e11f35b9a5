#include "calculator/sun_position_dialogue.h"

#include "calculator/key_prompts.h"
#include "calculator/mirror_orientation_dialogue.h"
#include "calculator/precise_values.h"
#include "calculator/surface_insolation_dialogue.h"
#include "classic/angle_helpers.h"
#include "classic/sun_position.h"

namespace meridane {
namespace {

// The precise engine's sun at the typed clock time, in the calculator's units: radians (for the
// mirror and the surface, which take it as the calculator's own) and degrees (as shown).
SunDirection precise_sun(const ProgramState& state, ClockTime time) {
  const Direction sun =
      precise_sun_direction(*precise_date(state.precise_year, state.month, state.day),
                            {state.latitude, state.longitude}, state.offset_in_use, time);
  const Real elevation_degrees(sun.elevation);
  const Real bearing_degrees(sun.bearing);
  return SunDirection{elevation_degrees * state.deg_to_rad, bearing_degrees * state.deg_to_rad,
                      elevation_degrees, bearing_degrees};
}

}  // namespace

void sun_position(ProgramState& state, Console& console) {
  ask_local_or_greenwich(state, console);
  const auto time = console.input_numbers("time (hours, mins)", 2);
  const SunDirection sun =
      state.precise_year != 0
          ? precise_sun(state, {time[0], time[1]})
          : sun_direction(state.angle_units(), state.location(), state.sun_of_day(),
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
