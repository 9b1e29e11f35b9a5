// The one state record of a run: every value that outlives a single step. Numbers start at 0,
// strings empty; start-up sets pi, deg_to_rad and preset_elevation.
#pragma once

#include <string>

#include "arithmetic/real.h"
#include "classic/solar_values.h"

namespace meridane {

struct ProgramState {
  Real pi;                   // 4 * atan(1)
  Real deg_to_rad;           // radians per degree: pi / 180
  Real preset_elevation;     // degrees; the solar elevation of sunrise and sunset, -0.75 at start
  Real yes_no;               // 1 or 0: the answer of the latest yes/no question
  Real month;                // as entered, 1 to 12 once accepted; fractions allowed
  Real day;                  // as entered, 1 to 31 once accepted; fractions allowed
  Real latitude;             // degrees, north positive, as entered
  Real longitude;            // degrees, west positive, as entered
  Real gmt_offset;           // hours: local time = GMT + offset
  std::string allowed_keys;  // the keys the next key prompt accepts
  std::string last_key;      // the key the latest key prompt accepted
  Real day_number;           // days from 1 January (= 0); no leap years
  Real declination;          // degrees while date entry shows it, radians afterwards
  Real equation_of_time;     // degrees of arc (4 minutes of time each), positive: sundial ahead
  Real latitude_rad;         // latitude * deg_to_rad
  Real offset_in_use;        // hours added to Greenwich time for the current calculation
  int precise_year = 0;      // the year of the dates typed when the precise engine answers
                             // (meridane --precise); 0 for the calculator's own method

  // The values the calculations take, as the state holds them (after date entry, for the sun).
  AngleUnits angle_units() const { return {pi, deg_to_rad}; }
  Location location() const { return {latitude_rad, longitude}; }
  SunOfDay sun_of_day() const { return {declination, equation_of_time}; }
};

}  // namespace meridane
