// The checks every public function makes on its caller's numbers before it computes: a NaN, an
// infinity or a latitude beyond a pole is a std::invalid_argument that names the function and the
// argument, never a made-up result. The message form is the precise engine's (precise/arguments.h).
#pragma once

#include <string_view>

#include "meridane/types.hpp"

namespace meridane::library {

// Throws std::invalid_argument("<function>: <argument> must be a finite number, not <value>").
void require_finite(double value, std::string_view function, std::string_view argument);

// The names of a Direction argument's fields, as the messages give them.
struct DirectionNames {
  std::string_view elevation;
  std::string_view bearing;
};
inline constexpr DirectionNames kSunNames{"sun.elevation", "sun.bearing"};
inline constexpr DirectionNames kTargetNames{"target.elevation", "target.bearing"};

// Both fields finite.
void require_direction(const Direction& direction, std::string_view function,
                       const DirectionNames& names);

// Finite and within kLatitudes: a latitude, or the sun's declination.
void require_latitude(double value, std::string_view function, std::string_view argument);

// Both fields finite and the latitude within kLatitudes; any finite longitude is a meridian.
void require_place(const Place& place, std::string_view function);

}  // namespace meridane::library
