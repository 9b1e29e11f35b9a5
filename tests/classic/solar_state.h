// A place and day as start-up, location entry and date entry leave them: as the values the solar
// calculations take, and as a state record for the dialogues.
#pragma once

#include "arithmetic/real.h"
#include "calculator/program_state.h"
#include "classic/solar_values.h"

namespace meridane {

// The calculator's own entries (longitude west positive, equation of time in degrees of arc);
// named apart from the library's public meridane::Place, which the same programs link.
struct PlaceAndDay {
  double latitude = 0;          // degrees north
  double longitude = 0;         // degrees west
  double declination = 0;       // degrees
  double equation_of_time = 0;  // degrees of arc
  double gmt_offset = 0;        // hours; also the offset in use, as if local time were chosen
};

// The angle units as start-up computes them.
inline AngleUnits program_units() {
  const Real pi = atan(Real(1)) * 4;
  return {pi, pi / 180};
}

// Degrees to radians as the program converts them.
inline Real radians(const AngleUnits& units, double degrees) {
  return Real(degrees) * units.deg_to_rad;
}

struct SolarValues {
  AngleUnits units;
  Location place;
  SunOfDay sun;
  Real offset_in_use;
};

inline SolarValues solar_values(const PlaceAndDay& place) {
  const AngleUnits units = program_units();
  return {units,
          {radians(units, place.latitude), place.longitude},
          {radians(units, place.declination), place.equation_of_time},
          place.gmt_offset};
}

inline ProgramState solar_state(const PlaceAndDay& place) {
  const SolarValues values = solar_values(place);
  ProgramState state;
  state.pi = values.units.pi;
  state.deg_to_rad = values.units.deg_to_rad;
  state.preset_elevation = -0.75;
  state.latitude = place.latitude;
  state.longitude = place.longitude;
  state.latitude_rad = values.place.latitude_rad;
  state.declination = values.sun.declination;
  state.equation_of_time = values.sun.equation_of_time;
  state.offset_in_use = values.offset_in_use;
  state.gmt_offset = place.gmt_offset;
  return state;
}

inline Real radians(const ProgramState& state, double degrees) {
  return radians(state.angle_units(), degrees);
}

}  // namespace meridane
