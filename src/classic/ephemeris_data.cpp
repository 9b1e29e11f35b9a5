#include "classic/ephemeris_data.h"

#include <iterator>

namespace meridane {
namespace {

// -1 so that 1 January is day number 0, then the lengths of January to November (no leap years),
// and a closing 0; the length of December is never needed.
const char* const kCalendarLine = "-1,31,28,31,30,31,30,31,31,30,31,30,0";

// Declination (degrees, north positive) and equation of time (degrees of arc, positive when the
// sundial is ahead of the clock), one pair every ten days from 22 December of the year before
// (day number -10) to 6 January of the year after (day number 370), four pairs to a line.
const char* const kEphemerisLines[] = {
    "-23.5,.32,-23.06,-.92,-21.85,-2.02,-19.94,-2.89",
    "-17.4,-3.43,-14.36,-3.64,-10.91,-3.52,-7.18,-3.13",
    "-3.28,-2.54,.68,-1.82,4.61,-1.06,8.39,-.35",
    "11.94,.24,15.16,.66,17.96,.85,20.26,.82",
    "21.99,.56,23.08,.14,23.5,-.37,23.23,-.88",
    "22.28,-1.29,20.7,-1.52,18.55,-1.53,15.88,-1.29",
    "12.8,-.81,9.37,-.14,5.69,.68,1.85,1.56",
    "-2.05,2.42,-5.93,3.19,-9.68,3.78,-13.19,4.11",
    "-16.36,4.12,-19.07,3.79,-21.22,3.11,-22.69,2.13",
    "-23.42,.95,-23.38,-.31,-22.55,-1.5",
};

}  // namespace

std::vector<std::string> ephemeris_data_lines() {
  std::vector<std::string> lines{kCalendarLine};
  lines.insert(lines.end(), std::begin(kEphemerisLines), std::end(kEphemerisLines));
  return lines;
}

DataStream ephemeris_data_stream() { return DataStream(ephemeris_data_lines()); }

}  // namespace meridane
