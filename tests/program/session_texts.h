// The texts of a plain session, as keys typed and as the transcript shows them, for the program
// tests to put together.
#pragma once

#include <string>

namespace meridane::session {

// Start-up up to the first prompt, and the answer "n" to the documentation offer.
inline const std::string kTitleAndOffer = "Meridane\n\n\nRead documentation? (y/n)  > ";
inline const std::string kDeclined = "n\n\f\n";

inline std::string location_prompt() { return "latitude (n), longitude (w)? "; }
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

// The status block for a place and an offset, each given as the number's text (" 43.6", "-5"),
// before a date has been entered.
inline std::string status_block(const std::string& latitude, const std::string& longitude,
                                const std::string& offset) {
  return "\ndate:  Month:  0 , Day:  0 \n"
         "latitude: " + latitude + "  (north),  longitude: " + longitude + "  (west)\n"
         "local time = gmt +(" + offset + " ) hours\n\n";
}

}  // namespace meridane::session
