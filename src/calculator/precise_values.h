// The calculator's values from the precise engine, for the calculator run as `meridane --precise`:
// the typed month and day taken in a given year, the typed clock time at the offset in use, the
// place as typed (longitude west positive). The dialogues show these where the classic method's
// would stand, in the same words.
#pragma once

#include <chrono>
#include <optional>

#include "arithmetic/real.h"
#include "classic/solar_values.h"
#include "classic/sunrise_sunset.h"
#include "meridane/types.hpp"

namespace meridane {

// The place as the calculator holds it: degrees as typed, longitude west positive.
struct TypedPlace {
  Real latitude;
  Real west_longitude;
};

// Given the year and the month and day as typed. Returns the calendar date, or nothing when the
// numbers are not a date of that year (a fraction, 30 February, 29 February of a common year).
std::optional<std::chrono::year_month_day> precise_date(int year, Real month, Real day);

// Given a date. Returns the precise engine's declination and equation of time at 12:00 UT.
SolarDay precise_solar_day(std::chrono::year_month_day date);

// Given the date, the place, the offset in use (hours added to Greenwich time) and the clock time
// as typed (hours and minutes, neither range-checked: they carry into the days around).
// Returns the sun's elevation and bearing in degrees at that instant.
// Throws RunTimeError("Overflow", kGreenwichHourAngleStep) for an instant beyond the engine's
// years, and RunTimeError("Illegal function call", same step) for a latitude beyond a pole.
Direction precise_sun_direction(std::chrono::year_month_day date, const TypedPlace& place,
                                Real offset_in_use, ClockTime time);

// Given the date, the place and the sun centre's elevation at sunrise and sunset (degrees).
// Returns whether the sun crosses that elevation on the date's day at Greenwich: false in polar
// day and night.
bool precise_sun_crosses(std::chrono::year_month_day date, const TypedPlace& place, Real elevation);

// Given the date, the place, the offset in use and the elevation. Returns the clock times of
// sunrise and sunset within the local day at that offset, rounded to the nearest minute; nothing
// when the day lacks one of them. Throws RunTimeError("Overflow", kEventClockTimeStep) for an
// offset that takes the day beyond the engine's years, and RunTimeError("Illegal function call",
// same step) for a latitude beyond a pole.
std::optional<EventTimes> precise_event_times(std::chrono::year_month_day date,
                                              const TypedPlace& place, Real offset_in_use,
                                              Real elevation);

}  // namespace meridane
