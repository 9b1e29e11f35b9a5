// The texts of a plain session, as keys typed and as the transcript shows them, for the program
// tests to put together.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculator/built_in_data.h"
#include "calculator/program_state.h"
#include "console/console.h"

namespace meridane::session {

// Start-up up to the first prompt, and the answer "n" to the documentation offer.
inline const std::string kTitleAndOffer = "Meridane\n\n\nRead documentation? (y/n)  > ";
inline const std::string kDeclined = "n\n\f\n";

inline std::string location_prompt() { return "latitude (n), longitude (w)? "; }
// Date entry of 21 June, as typed and shown.
inline const std::string kDateEntry =
    "Date: (month#, day)? 6,21\n"
    "solar declination:  23.5  degrees\n"
    "equation of time: -1.7  minutes\n";
inline std::string offset_prompt() {
  return "Example: For Eastern Standard Time, enter '-5'.\n"
         "offset of local time from Greenwich Mean Time? ";
}

// The seven lines of the menu, and the menu as the transcript shows it, up to its prompt.
inline const std::vector<std::string> kMenuLines = {
    "1. Calculate elevation and bearing of sun, mirror orientation, insolation",
    "2. Calculate times of sunrise and sunset",
    "3. Reset date, calculate solar declination, equation of time",
    "4. Reset latitude and longitude",
    "5. Reset local time offset from GMT",
    "6. Read documentation",
    "7. Quit",
};
inline const std::string kMenuPrompt = "Which? (by number)  > ";
inline const std::string kMenu = [] {
  std::string menu;
  for (const std::string& line : kMenuLines) menu += line + "\n";
  return menu + "\n" + kMenuPrompt;
}();

inline const std::string kPause = "\nPress RETURN (or ENTER) to continue\n\n\f";

// The status block for a place, an offset and a date (21 June unless given), each given as the
// number's text (" 43.6", "-5").
inline std::string status_block(const std::string& latitude, const std::string& longitude,
                                const std::string& offset, const std::string& month = " 6",
                                const std::string& day = " 21") {
  return "\ndate:  Month: " + month + " , Day: " + day +
         " \n"
         "latitude: " +
         latitude + "  (north),  longitude: " + longitude +
         "  (west)\n"
         "local time = gmt +(" +
         offset + " ) hours\n\n";
}

// A routine of the program that reads the data stream, as a dialogue for TestConsole::run, on a
// built-in stream of its own.
inline std::function<void(ProgramState&, Console&)> on_built_in_data(void (*routine)(ProgramState&,
                                                                                     Console&,
                                                                                     DataStream&)) {
  auto data = std::make_shared<DataStream>(built_in_data_stream());
  return [routine, data](ProgramState& state, Console& console) { routine(state, console, *data); };
}

}  // namespace meridane::session
