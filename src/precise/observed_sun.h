// The sun as the observer sees it: the apparent topocentric direction, refracted when the
// conditions give a pressure. Shared by sun(), the rise and set solver and the Site; the
// callers check the arguments.
#pragma once

#include "meridane/precise.hpp"
#include "precise/apparent_place.h"

namespace meridane::precise {

// Given the sky state, the Earth rotation angle (radians) and the pole's tilt of one instant, the
// observer and the conditions. Returns the direction sun() returns.
Direction observed_sun(const SkyState& sky, double rotation_angle, const PoleTilt& tilt,
                       const Observer& observer, const Conditions& conditions);

// Given the observer, an instant (within a few days of the supported span) and the conditions.
// Returns the direction with the sky state evaluated in full.
Direction exact_sun(const Observer& observer, Instant instant, const Conditions& conditions);

}  // namespace meridane::precise
