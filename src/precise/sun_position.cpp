// Whether the sun is up at a place and instant, worked from the sun it computes itself.
#include "meridane/precise.hpp"
#include "precise/sunrise_rule.h"

namespace meridane::precise {

bool up_by_sunrise_rule(const Direction& sun, Instant instant, const Conditions& conditions) {
  // The rule rises with the elevation, so the allowance lifts the direction judged.
  return is_up(Direction{sun.elevation + kUpAllowance, sun.bearing}, instant, conditions);
}

SunPosition sun_position(const Place& place, Instant instant, const Conditions& conditions) {
  const Direction direction = sun(place, instant, conditions);
  return SunPosition{direction, up_by_sunrise_rule(direction, instant, conditions)};
}

bool is_up(const Place& place, Instant instant, const Conditions& conditions) {
  return sun_position(place, instant, conditions).is_up;
}

}  // namespace meridane::precise
