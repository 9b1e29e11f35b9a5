#include "meridane/engine.hpp"

namespace meridane {

SkyLight sky_light(const SunPosition& sun) noexcept {
  const double elevation = sun.direction.elevation;
  if (sun.is_up) return SkyLight::day;
  if (elevation >= kCivilTwilight) return SkyLight::civil_twilight;
  if (elevation >= kNauticalTwilight) return SkyLight::nautical_twilight;
  if (elevation >= kAstronomicalTwilight) return SkyLight::astronomical_twilight;
  return SkyLight::night;
}

}  // namespace meridane
