// Heliostat and surface geometry in double precision, for a sun direction from either engine.
#pragma once

#include <optional>

#include "meridane/types.hpp"

namespace meridane {

// Given the sun's direction and the target's direction (degrees).
// Returns the direction of the perpendicular of a flat mirror that reflects the sun's rays onto
// the target: the bisector of the two directions. Empty when the target lies exactly opposite the
// sun (no mirror can reflect onto it).
// Throws std::invalid_argument naming the argument for NaN or an infinity.
std::optional<Direction> mirror_aim(const Direction& sun, const Direction& target);

// Given the sun's direction, the surface's tilt from the horizontal (degrees, 0 flat, 90
// vertical) and the bearing of its downward slope (degrees clockwise from north: the way a ball
// would roll, which is also the bearing of the upward perpendicular).
// Returns the angle of the sunlight on the surface and the insolation factor. Empty when the sun
// is behind the surface.
// Throws std::invalid_argument naming the argument for NaN or an infinity.
std::optional<Strike> surface_strike(const Direction& sun, double tilt, double slope);

}  // namespace meridane
