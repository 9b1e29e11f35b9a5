// Heliostat and surface geometry in double precision, for a sun direction from either engine (or
// from anywhere else). Pure functions of their arguments, safe to call from several threads.
// They live in a namespace of their own, beside meridane::classic's calculator-precision
// functions of the same names, so that either can be called unqualified after its using-directive.
#pragma once

#include <optional>

#include "meridane/types.hpp"

namespace meridane::geometry {

// The aim of a flat mirror that reflects the sun's rays onto a target, as a heliostat needs it.
//   Given:   sun, target: the directions toward the sun and toward the target, in degrees.
//   Returns: the direction of the mirror's perpendicular (the way its reflecting face looks): the
//            bisector of the two directions, elevation [-90, 90], bearing [0, 360); with the
//            mirror's cosine efficiency, cos(g / 2) for the angle g between the two directions
//            (see MirrorAim, and tracking::cosine_efficiency).
//   Notes:   empty when the target lies opposite the sun (to within about 1e-10 degrees): no
//            mirror can reflect onto it. A perpendicular straight up or down (within about 1e-10
//            degrees) has no bearing to tell and is given bearing 0. Any finite angles are taken.
//   Throws:  std::invalid_argument naming the argument ("target.bearing") for NaN or an infinity.
[[nodiscard]] std::optional<MirrorAim> mirror_aim(const Direction& sun, const Direction& target);

// The angle of sunlight on a tilted plane surface and its insolation factor.
//   Given:   sun: the direction toward the sun, in degrees;
//            surface: its tilt and the azimuth its face looks toward, degrees (see
//            meridane::Surface).
//   Returns: the strike angle [0, 90], the percentage [0, 100] and the angle of incidence
//            [0, 90] (see Strike).
//   Notes:   empty when the sun lights the other face (its rays meet the upward face from
//            behind, the cosine of incidence negative). A sun in the plane itself is on the edge:
//            angle 0 and 0 percent, or empty when rounding puts it a hair behind. The sun below
//            the horizon is geometry like any other.
//   Throws:  std::invalid_argument naming the argument ("surface.tilt") for NaN or an infinity.
[[nodiscard]] std::optional<Strike> surface_strike(const Direction& sun, const Surface& surface);

}  // namespace meridane::geometry
