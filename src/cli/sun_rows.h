// What every kind of row over the sun shares (the sight rows and the tracker's rows): the width of
// their times, the names of the sun's elevation, and the check of an instant against the engine.
#pragma once

#include <cstddef>
#include <string_view>

#include "cli/request.h"
#include "meridane/engine.hpp"

namespace meridane::cli {

// The width of the rows' times in text: with a fraction of a second when the instants can carry
// one (a first instant, a step or a tick with a fraction).
std::size_t row_time_width(const Request& request);

// The name over the sun's columns in text, saying which elevation they give: the apparent one,
// raised by the air's refraction (the precise engine's default), or the geometric one (the
// classic engine, or the precise engine with refraction off).
std::string_view sun_group(const Request& request);

// The CSV header and JSON key of the sun's elevation, in pvlib's words for the same two:
// "apparent_elevation" for the refracted one, "elevation" for the geometric one.
inline constexpr std::string_view kApparentElevationKey = "apparent_elevation";
inline constexpr std::string_view kGeometricElevationKey = "elevation";
std::string_view elevation_key(const Request& request);

// Computes the sun at the instant alone, so that a range error of the engine shows before
// anything is written: a Refusal naming the argument the instant came from, with the instant on
// the clock it is shown on, as the user wrote it.
void check_sun_at(Sun& sun, const Request& request, Instant instant, std::string_view argument);

}  // namespace meridane::cli
