#include "calculator/date_entry_dialogue.h"

#include <vector>

#include "calculator/precise_values.h"
#include "classic/angle_helpers.h"
#include "classic/date_entry.h"

namespace meridane {
namespace {

constexpr double kMinutesPerDegreeOfArc = 4.0;  // the sun moves one degree in four minutes

}  // namespace

void enter_date(ProgramState& state, Console& console, DataStream& data) {
  for (;;) {
    const std::vector<Real> entry = console.input_numbers("Date: (month#, day)", 2);
    state.month = entry[0];
    state.day = entry[1];
    // The precise engine takes the date in its year, so it must be a date of that year.
    const bool accepted =
        is_accepted_date(state.month, state.day) &&
        (state.precise_year == 0 || precise_date(state.precise_year, state.month, state.day));
    if (accepted) break;
    console.print_text("Invalid Entry!");
    console.end_line();
  }

  const SolarEphemeris ephemeris = solar_ephemeris(data, state.month, state.day);
  state.day_number = ephemeris.day_number;
  state.declination = ephemeris.declination;
  state.equation_of_time = ephemeris.equation_of_time;
  if (state.precise_year != 0) {
    const SolarDay day =
        precise_solar_day(*precise_date(state.precise_year, state.month, state.day));
    state.declination = Real(day.declination);
    state.equation_of_time = Real(day.equation_of_time / kMinutesPerDegreeOfArc);
  }

  console.print_text("solar declination: ");
  console.print_number(round_tenth(state.declination));
  console.print_text(" degrees");
  console.end_line();
  console.print_text("equation of time: ");
  console.print_number(round_tenth(Real(kMinutesPerDegreeOfArc) * state.equation_of_time));
  console.print_text(" minutes");
  console.end_line();

  state.declination = state.declination * state.deg_to_rad;
}

}  // namespace meridane
