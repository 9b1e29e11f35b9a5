// A state record as start-up, location entry and date entry leave it, for the solar calculations.
#pragma once

#include "arithmetic/real.h"
#include "console/program_state.h"

namespace meridane {

struct Place {
  double latitude = 0;          // degrees north
  double longitude = 0;         // degrees west
  double declination = 0;       // degrees
  double equation_of_time = 0;  // degrees of arc
  double gmt_offset = 0;        // hours; also the offset in use, as if local time were chosen
};

inline ProgramState solar_state(const Place& place) {
  ProgramState state;
  state.pi = atan(Real(1)) * 4;
  state.deg_to_rad = state.pi / 180;
  state.preset_elevation = -0.75;
  state.latitude = place.latitude;
  state.longitude = place.longitude;
  state.latitude_rad = state.latitude * state.deg_to_rad;
  state.declination = Real(place.declination) * state.deg_to_rad;
  state.equation_of_time = place.equation_of_time;
  state.offset_in_use = place.gmt_offset;
  state.gmt_offset = place.gmt_offset;
  return state;
}

// Degrees to radians as the program converts them.
inline Real radians(const ProgramState& state, double degrees) {
  return Real(degrees) * state.deg_to_rad;
}

}  // namespace meridane
