// Date entry: asks for a date as month and day, shows the sun's declination and the equation of
// time for it, and leaves the date, the day number, the declination (in radians) and the
// equation of time (in degrees of arc) in the program state.
#pragma once

#include "calculator/program_state.h"
#include "classic/data_stream.h"
#include "console/console.h"

namespace meridane {

// Prompts "Date: (month#, day)" for two numbers until the date is accepted (day 1 to 31, month
// 1 to 12; "Invalid Entry!" otherwise), then shows
//   solar declination: <declination to a tenth of a degree> degrees
//   equation of time: <equation of time to a tenth of a minute> minutes
// Writes month and day (each entry as typed), day_number, declination and equation_of_time;
// reads deg_to_rad. Rewinds the data stream and reads its calendar and ephemeris items.
void enter_date(ProgramState& state, Console& console, DataStream& data);

}  // namespace meridane
