// The classic engine's public face: the caller's doubles become the calculator's Reals, the
// calculator's own steps run on them, and their Reals come back as doubles.
#include "meridane/classic.hpp"

#include <sstream>
#include <stdexcept>

#include "checks/arguments.h"
#include "classic/classic_numbers.h"
#include "classic/date_entry.h"
#include "classic/ephemeris_data.h"
#include "classic/mirror_orientation.h"
#include "classic/sun_position.h"
#include "classic/sunrise_sunset.h"
#include "classic/surface_insolation.h"
#include "vectors/sky_vector.h"

namespace meridane::classic {
namespace {

constexpr double kSecondsPerHour = 3600.0;
// The calculator holds the equation of time in degrees of arc, four minutes of time each; the
// library in minutes. Both scalings are exact.
constexpr double kMinutesOfTimePerDegree = 4.0;
constexpr double kDegreesPerMinuteOfTime = 0.25;
constexpr double kRightAngle = 90.0;

// The place and the sun of the day as location and date entry leave them.
struct SolarInputs {
  Location place;
  SunOfDay sun;
};

SolarInputs solar_inputs(const Place& place, const SolarDay& day, const char* function) {
  checks::require_place(function, place);
  const Real deg_to_rad = classic_constants().deg_to_rad;
  const Real latitude = to_real(place.latitude, function, "place.latitude");
  // The calculator counts longitude west positive; negation is exact.
  const Real west_longitude = -to_real(place.longitude, function, "place.longitude");
  checks::require_within(function, "day.declination", day.declination, kLatitudes);
  const Real declination = to_real(day.declination, function, "day.declination");
  const Real equation_minutes = to_real(day.equation_of_time, function, "day.equation_of_time");
  return SolarInputs{
      Location{latitude * deg_to_rad, west_longitude},
      SunOfDay{declination * deg_to_rad, equation_minutes * kDegreesPerMinuteOfTime}};
}

// A direction in degrees as the calculator takes a typed one: each angle the Real nearest to it,
// times deg_to_rad.
struct Radians {
  Real elevation;
  Real bearing;
};

Radians radians_of(const Direction& direction, const char* function,
                   const checks::DirectionNames& names) {
  const Real elevation = to_real(direction.elevation, function, names.elevation);
  const Real bearing = to_real(direction.bearing, function, names.bearing);
  const Real deg_to_rad = classic_constants().deg_to_rad;
  return Radians{elevation * deg_to_rad, bearing * deg_to_rad};
}

// The clock's offset in hours as the calculator holds a typed one: the Real nearest to seconds /
// 3600 (-5 for -18000 s, 5.75 for 20700 s, exactly).
Real offset_hours(std::chrono::seconds utc_offset) {
  return Real(static_cast<double>(utc_offset.count()) / kSecondsPerHour);
}

ClockTime clock_time_of(const meridane::ClockTime& time) {
  return ClockTime{time.hours.to_double(), time.minutes.to_double()};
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
  DataStream data = ephemeris_data_stream();
  const SolarEphemeris ephemeris =
      classic_steps([&] { return solar_ephemeris(data, month_number, day_of_month); });
  return SolarDay{ephemeris.declination.to_double(),
                  (ephemeris.equation_of_time * kMinutesOfTimePerDegree).to_double()};
}

Direction sun(const Place& place, const SolarDay& day, const ClockTime& clock,
              std::chrono::seconds utc_offset) {
  constexpr const char* kFunction = "meridane::classic::sun";
  const SolarInputs inputs = solar_inputs(place, day, kFunction);
  const Real offset = offset_hours(utc_offset);
  const meridane::ClockTime time{to_real(clock.hours, kFunction, "clock.hours"),
                                 to_real(clock.minutes, kFunction, "clock.minutes")};
  const SunDirection sun = classic_steps(
      [&] { return sun_direction(classic_constants(), inputs.place, inputs.sun, offset, time); });
  return Direction{sun.elevation_degrees.to_double(), sun.bearing_degrees.to_double()};
}

std::optional<RiseSet> sunrise_sunset(const Place& place, const SolarDay& day,
                                      std::chrono::seconds utc_offset, double elevation) {
  constexpr const char* kFunction = "meridane::classic::sunrise_sunset";
  const SolarInputs inputs = solar_inputs(place, day, kFunction);
  const Real offset = offset_hours(utc_offset);
  const Real event_elevation = to_real(elevation, kFunction, "elevation");
  const AngleUnits& units = classic_constants();
  return classic_steps([&]() -> std::optional<RiseSet> {
    const auto hour_angle = event_hour_angle(units, inputs.place, inputs.sun, event_elevation);
    if (!hour_angle) return std::nullopt;
    const EventTimes times = event_times(units, inputs.place, inputs.sun, offset, *hour_angle);
    return RiseSet{clock_time_of(times.sunrise), clock_time_of(times.sunset)};
  });
}

std::optional<MirrorAim> mirror_aim(const Direction& sun, const Direction& target) {
  constexpr const char* kFunction = "meridane::classic::mirror_aim";
  const Radians sun_radians = radians_of(sun, kFunction, checks::kSunNames);
  const Real target_bearing = to_real(target.bearing, kFunction, checks::kTargetNames.bearing);
  const Real target_elevation =
      to_real(target.elevation, kFunction, checks::kTargetNames.elevation);
  const auto aim = classic_steps([&] {
    return meridane::mirror_aim(classic_constants(), sun_radians.elevation, sun_radians.bearing,
                                target_bearing, target_elevation);
  });
  if (!aim) return std::nullopt;
  // The efficiency in double precision: the calculator works out none.
  return MirrorAim{{aim->elevation_degrees.to_double(), aim->bearing_degrees.to_double()},
                   vectors::cosine_efficiency(sun, target)};
}

std::optional<Strike> surface_strike(const Direction& sun, const Surface& surface) {
  constexpr const char* kFunction = "meridane::classic::surface_strike";
  const Radians sun_radians = radians_of(sun, kFunction, checks::kSunNames);
  const Real tilt_degrees = to_real(surface.tilt, kFunction, "surface.tilt");
  // The calculator asks for the bearing of the downward slope: the bearing the face looks toward.
  const Real slope_degrees = to_real(surface.azimuth, kFunction, "surface.azimuth");
  const auto strike = classic_steps([&] {
    return meridane::surface_strike(classic_constants(), sun_radians.elevation, sun_radians.bearing,
                                    tilt_degrees, slope_degrees);
  });
  if (!strike) return std::nullopt;
  const double angle = strike->strike_angle_degrees.to_double();
  return Strike{angle, strike->percentage.to_double(), kRightAngle - angle};
}

}  // namespace meridane::classic
