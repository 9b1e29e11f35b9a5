// The sunrise rule judged on a direction already computed: the one judgement behind
// precise::is_up, precise::sun_position and meridane::Sun::position. Not public, since a
// direction computed with other conditions than the ones given would be judged by the wrong rule.
#pragma once

#include "meridane/precise.hpp"

namespace meridane::precise {

// What the rule allows below its threshold, degrees: the sunrise search's tolerance (a tenth of
// a millisecond, under 0.000001 degrees of the sun's motion) and a Site's interpolation (a
// few milliarcseconds) both lie well within it, so that the sun is up at the very instants
// sunrise_sunset() gives however it was computed; still a fraction of the engine's accuracy.
inline constexpr double kUpAllowance = 0.0001;

// Given the direction sun() gave at the instant with these conditions. Returns whether the upper
// limb (when the conditions refract) or the centre (at kConventionalSunriseElevation otherwise)
// stands on or above its threshold.
[[nodiscard]] bool is_up(const Direction& sun, Instant instant, const Conditions& conditions);

// As is_up, with kUpAllowance.
[[nodiscard]] bool up_by_sunrise_rule(const Direction& sun, Instant instant,
                                      const Conditions& conditions);

}  // namespace meridane::precise
