// The Sky: the slowly changing state evaluated once for an instant, the observer's part at each
// call.
#include <erfam.h>

#include <memory>
#include <optional>

#include "meridane/precise.hpp"
#include "precise/arguments.h"
#include "precise/observed_sun.h"

namespace meridane::precise {

// Everything of the instant that is the same for every place. A caller's own UT1 - UTC turns the
// Earth alone: it enters at each call, through the rotation angle's rate.
struct Sky::State {
  SkyState sky;
  double earth_rotation_angle;  // radians, at the IERS's UT1
  double ut1_minus_utc;         // seconds, the IERS's
  PolarMotion pole;
  PoleTilt tilt;  // at the IERS's UT1
};

Sky::Sky(Instant instant) {
  require_supported(instant);
  const TimeScales scales = time_scales(instant, std::nullopt);
  const double ut1_minus_utc = (scales.ut1.fraction - scales.utc.fraction) * ERFA_DAYSEC;
  const double rotation_angle = earth_rotation_angle(scales.ut1);
  state_ =
      std::make_shared<const State>(State{sky_state(scales.tt), rotation_angle, ut1_minus_utc,
                                          scales.pole, pole_tilt(scales.pole, rotation_angle)});
}

Direction Sky::sun(const Place& place, const Conditions& conditions) const {
  require_place(place);
  require_conditions(conditions);
  return observed(place, conditions);
}

void Sky::sun(std::span<const Place> places, std::span<Direction> out,
              const Conditions& conditions) const {
  require_one_direction_each("out", out.size(), places.size(), "places");
  require_places("places", places);
  require_conditions(conditions);
  for (std::size_t i = 0; i < places.size(); ++i) out[i] = observed(places[i], conditions);
}

Direction Sky::observed(const Place& place, const Conditions& conditions) const {
  const Observer observer = observer_at(place, conditions.height);
  if (!conditions.dut1) {
    return observed_sun(state_->sky, state_->earth_rotation_angle, state_->tilt, observer,
                        conditions);
  }
  const double rotation_angle = state_->earth_rotation_angle +
                                kEarthRotationRate * (*conditions.dut1 - state_->ut1_minus_utc);
  return observed_sun(state_->sky, rotation_angle, pole_tilt(state_->pole, rotation_angle),
                      observer, conditions);
}

}  // namespace meridane::precise
