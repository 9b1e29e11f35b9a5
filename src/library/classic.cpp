// The classic engine's public face: the caller's doubles become the calculator's Reals, the
// calculator's own steps run on them, and their Reals come back as doubles.
#include "meridane/classic.hpp"

#include <sstream>
#include <stdexcept>

#include "console/program_state.h"
#include "data/built_in_data.h"
#include "ephemeris/date_entry.h"
#include "geometry/mirror_orientation.h"
#include "geometry/sun_position.h"
#include "geometry/sunrise_sunset.h"
#include "geometry/surface_insolation.h"
#include "library/arguments.h"
#include "library/classic_numbers.h"

namespace meridane::classic {
namespace {

using library::classic_constants;
using library::classic_steps;
using library::to_real;

constexpr double kMinutesPerHour = 60.0;
// The calculator holds the equation of time in degrees of arc, four minutes of time each; the
// library in minutes. Both scalings are exact.
constexpr double kMinutesOfTimePerDegree = 4.0;
constexpr double kDegreesPerMinuteOfTime = 0.25;
constexpr double kPole = 90.0;

// The calculator's record as location and date entry leave it, with the offset in use.
ProgramState solar_state(const Place& place, const SolarDay& day, double utc_offset_hours,
                         const char* function) {
  library::require_place(place, function);
  const Real latitude = to_real(place.latitude, function, "place.latitude");
  // The calculator counts longitude west positive; negation is exact.
  const Real west_longitude = -to_real(place.longitude, function, "place.longitude");
  const Real declination = to_real(day.declination, function, "day.declination");
  if (abs(declination) > Real(kPole)) {
    std::ostringstream message;
    message << function << ": day.declination lies beyond a pole: not within [-90, 90] degrees ("
            << day.declination << ')';
    throw std::invalid_argument(message.str());
  }
  const Real equation_minutes = to_real(day.equation_of_time, function, "day.equation_of_time");

  ProgramState state;
  state.pi = classic_constants().pi;
  state.deg_to_rad = classic_constants().deg_to_rad;
  state.latitude = latitude;
  state.longitude = west_longitude;
  state.latitude_rad = latitude * state.deg_to_rad;
  state.declination = declination * state.deg_to_rad;
  state.equation_of_time = equation_minutes * kDegreesPerMinuteOfTime;
  state.offset_in_use = to_real(utc_offset_hours, function, "utc_offset_hours");
  return state;
}

// A direction in degrees as the calculator takes a typed one: times deg_to_rad.
struct Radians {
  Real elevation;
  Real bearing;
};

Radians radians_of(const Direction& direction, const char* function, const char* argument) {
  library::require_direction(direction, function, argument);
  const std::string name(argument);
  const Real elevation = to_real(direction.elevation, function, name + ".elevation");
  const Real bearing = to_real(direction.bearing, function, name + ".bearing");
  const Real deg_to_rad = classic_constants().deg_to_rad;
  return Radians{elevation * deg_to_rad, bearing * deg_to_rad};
}

double clock_hours(const ClockTime& time) {
  return time.hours.to_double() + time.minutes.to_double() / kMinutesPerHour;
}

}  // namespace

SolarDay solar_day(double month, double day) {
  constexpr const char* kFunction = "meridane::classic::solar_day";
  const Real month_number = to_real(month, kFunction, "month");
  const Real day_of_month = to_real(day, kFunction, "day");
  if (!is_accepted_date(month_number, day_of_month)) {
    std::ostringstream message;
    message << kFunction << ": month " << month << ", day " << day
            << " is not a date the calculator accepts (month 1 to 12, day 1 to 31)";
    throw std::invalid_argument(message.str());
  }
  DataStream data = built_in_data_stream();
  const SolarEphemeris ephemeris =
      classic_steps([&] { return solar_ephemeris(data, month_number, day_of_month); });
  return SolarDay{ephemeris.declination.to_double(),
                  (ephemeris.equation_of_time * kMinutesOfTimePerDegree).to_double()};
}

Direction sun(const Place& place, const SolarDay& day, double utc_offset_hours, double hours,
              double minutes) {
  constexpr const char* kFunction = "meridane::classic::sun";
  const ProgramState state = solar_state(place, day, utc_offset_hours, kFunction);
  const Real clock_hour = to_real(hours, kFunction, "hours");
  const Real clock_minutes = to_real(minutes, kFunction, "minutes");
  const SunDirection sun =
      classic_steps([&] { return sun_direction(state, clock_hour, clock_minutes); });
  return Direction{sun.elevation_degrees.to_double(), sun.bearing_degrees.to_double()};
}

std::optional<RiseSet> sunrise_sunset(const Place& place, const SolarDay& day,
                                      double utc_offset_hours, double elevation) {
  constexpr const char* kFunction = "meridane::classic::sunrise_sunset";
  const ProgramState state = solar_state(place, day, utc_offset_hours, kFunction);
  const Real event_elevation = to_real(elevation, kFunction, "elevation");
  return classic_steps([&]() -> std::optional<RiseSet> {
    const auto hour_angle = event_hour_angle(state, event_elevation);
    if (!hour_angle) return std::nullopt;
    const EventTimes times = event_times(state, *hour_angle);
    return RiseSet{clock_hours(times.sunrise), clock_hours(times.sunset)};
  });
}

std::optional<Direction> mirror_aim(const Direction& sun, const Direction& target) {
  constexpr const char* kFunction = "meridane::classic::mirror_aim";
  const Radians sun_radians = radians_of(sun, kFunction, "sun");
  library::require_direction(target, kFunction, "target");
  const Real target_bearing = to_real(target.bearing, kFunction, "target.bearing");
  const Real target_elevation = to_real(target.elevation, kFunction, "target.elevation");
  ProgramState state;
  state.pi = classic_constants().pi;
  state.deg_to_rad = classic_constants().deg_to_rad;
  const auto aim = classic_steps([&] {
    return meridane::mirror_aim(state, sun_radians.elevation, sun_radians.bearing, target_bearing,
                                target_elevation);
  });
  if (!aim) return std::nullopt;
  return Direction{aim->elevation_degrees.to_double(), aim->bearing_degrees.to_double()};
}

std::optional<Strike> surface_strike(const Direction& sun, double tilt, double slope) {
  constexpr const char* kFunction = "meridane::classic::surface_strike";
  const Radians sun_radians = radians_of(sun, kFunction, "sun");
  const Real tilt_degrees = to_real(tilt, kFunction, "tilt");
  const Real slope_degrees = to_real(slope, kFunction, "slope");
  ProgramState state;
  state.pi = classic_constants().pi;
  state.deg_to_rad = classic_constants().deg_to_rad;
  const auto strike = classic_steps([&] {
    return meridane::surface_strike(state, sun_radians.elevation, sun_radians.bearing, tilt_degrees,
                                    slope_degrees);
  });
  if (!strike) return std::nullopt;
  return Strike{strike->strike_angle_degrees.to_double(), strike->percentage.to_double()};
}

}  // namespace meridane::classic
