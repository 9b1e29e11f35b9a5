#include "precise/observed_sun.h"

#include "precise/refraction.h"

namespace meridane::precise {

Direction observed_sun(const SkyState& sky, double rotation_angle, const PoleTilt& tilt,
                       const Observer& observer, const Conditions& conditions) {
  Direction direction = topocentric_sun(sky, observer, rotation_angle, tilt);
  if (refracts(conditions)) {
    direction.elevation +=
        refraction(direction.elevation, conditions.pressure, conditions.temperature);
  }
  return direction;
}

Direction exact_sun(const Observer& observer, Instant instant, const Conditions& conditions) {
  const TimeScales scales = time_scales(instant, conditions.dut1);
  const double rotation_angle = earth_rotation_angle(scales.ut1);
  return observed_sun(sky_state(scales.tt), rotation_angle, pole_tilt(scales.pole, rotation_angle),
                      observer, conditions);
}

}  // namespace meridane::precise
