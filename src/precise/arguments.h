// The precise engine's own checks of a caller's arguments, over the shared ones of
// checks/arguments.h and in their message form, the engine's name leading the message.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "checks/arguments.h"
#include "meridane/precise.hpp"

namespace meridane::precise {

// The name the precise engine's messages begin with.
inline constexpr std::string_view kEngineName = "meridane::precise";

// The precise engine's own arguments: checks::require_within under the engine's name.
inline void require_within(std::string_view argument, double value, Range range) {
  checks::require_within(kEngineName, argument, value, range);
}

// Given the name of a span of directions, its length, the number of what it answers and their
// name ("instants", "places"). Throws std::invalid_argument unless it holds one direction for
// each.
void require_one_direction_each(const char* name, std::size_t length, std::size_t count,
                                const char* counted);

// Each place's latitude within kLatitudes and a finite longitude, the first bad one named by its
// index in the span's name ("places[3].latitude").
void require_places(const char* name, std::span<const Place> places);

// The place's latitude within kLatitudes and a finite longitude (any meridian).
inline void require_place(const Place& place) { checks::require_place(kEngineName, place); }

// The ranges documented with Conditions.
void require_conditions(const Conditions& conditions);

}  // namespace meridane::precise
