#include "calculator/sunrise_sunset_dialogue.h"

#include <string_view>

#include "calculator/key_prompts.h"
#include "calculator/precise_values.h"
#include "classic/sunrise_sunset.h"

namespace meridane {
namespace {

void print_event(Console& console, std::string_view label, const ClockTime& time) {
  console.print_text(label);
  console.print_number(time.hours);
  console.print_text("hours, ");
  console.print_number(time.minutes);
  console.print_text("minutes");
  console.end_line();
}

void print_no_event(Console& console) {
  console.print_text("no sunrise/set at this place and date");
  console.end_line();
}

// The same questions and lines on the precise engine: polar day and night are known before the
// local or Greenwich question, as the classic method knows them; a local day that lacks one of
// the two crossings (near the polar circles) has the same line after it.
void precise_sunrise_sunset(ProgramState& state, Console& console) {
  const std::chrono::year_month_day date =
      *precise_date(state.precise_year, state.month, state.day);
  const TypedPlace place{state.latitude, state.longitude};
  if (!precise_sun_crosses(date, place, state.preset_elevation)) {
    print_no_event(console);
    return;
  }
  ask_local_or_greenwich(state, console);
  const std::optional<EventTimes> times =
      precise_event_times(date, place, state.offset_in_use, state.preset_elevation);
  if (!times) {
    print_no_event(console);
    return;
  }
  print_event(console, "sunrise: ", times->sunrise);
  print_event(console, "sunset: ", times->sunset);
}

}  // namespace

void sunrise_sunset(ProgramState& state, Console& console) {
  console.print_text("preset geometrical solar elevation at sunrise/set is ");
  console.print_number(state.preset_elevation);
  console.print_text(" degrees.");
  console.end_line();
  console.print_text("keep this? ");
  ask_yes_no(state, console);
  if (state.yes_no.is_zero()) {
    state.preset_elevation = console.input_numbers("solar elevation", 1)[0];
  }

  if (state.precise_year != 0) {
    precise_sunrise_sunset(state, console);
    return;
  }
  const auto hour_angle = event_hour_angle(state.angle_units(), state.location(),
                                           state.sun_of_day(), state.preset_elevation);
  if (!hour_angle) {
    print_no_event(console);
    return;
  }
  ask_local_or_greenwich(state, console);
  const EventTimes times = event_times(state.angle_units(), state.location(), state.sun_of_day(),
                                       state.offset_in_use, *hour_angle);
  print_event(console, "sunrise: ", times.sunrise);
  print_event(console, "sunset: ", times.sunset);
}

}  // namespace meridane
