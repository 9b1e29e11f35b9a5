// The texts of a plain session, as keys typed and as the transcript shows them, for the program
// tests to put together.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/program_state.h"
#include "data/built_in_data.h"

namespace meridane::session {

// Start-up up to the first prompt, and the answer "n" to the documentation offer.
inline const std::string kTitleAndOffer = "Meridane\n\n\nRead documentation? (y/n)  > ";
inline const std::string kDeclined = "n\n\f\n";

inline std::string location_prompt() { return "latitude (n), longitude (w)? "; }
// Date entry of 21 June, as typed and shown.
inline const std::string kDateEntry = "Date: (month#, day)? 6,21\n"
                                      "solar declination:  23.5  degrees\n"
                                      "equation of time: -1.7  minutes\n";
inline std::string offset_prompt() {
  return "Example: For Eastern Standard Time, enter '-5'.\n"
         "offset of local time from Greenwich Mean Time? ";
}

inline const std::string kMenu =
    "1. Calculate elevation and bearing of sun, mirror orientation, insolation\n"
    "2. Calculate times of sunrise and sunset\n"
    "3. Reset date, calculate solar declination, equation of time\n"
    "4. Reset latitude and longitude\n"
    "5. Reset local time offset from GMT\n"
    "6. Read documentation\n"
    "7. Quit\n"
    "\n"
    "Which? (by number)  > ";

inline const std::string kPause = "\nPress RETURN (or ENTER) to continue\n\n\f";

// The status block for a place, an offset and a date (21 June unless given), each given as the
// number's text (" 43.6", "-5").
inline std::string status_block(const std::string& latitude, const std::string& longitude,
                                const std::string& offset, const std::string& month = " 6",
                                const std::string& day = " 21") {
  return "\ndate:  Month: " + month + " , Day: " + day + " \n"
         "latitude: " + latitude + "  (north),  longitude: " + longitude + "  (west)\n"
         "local time = gmt +(" + offset + " ) hours\n\n";
}

// A routine of the program that reads the data stream, as a dialogue for TestConsole::run, on a
// built-in stream of its own.
inline std::function<void(ProgramState&, Console&)> on_built_in_data(
    void (*routine)(ProgramState&, Console&, DataStream&)) {
  auto data = std::make_shared<DataStream>(built_in_data_stream());
  return [routine, data](ProgramState& state, Console& console) { routine(state, console, *data); };
}

}  // namespace meridane::session
