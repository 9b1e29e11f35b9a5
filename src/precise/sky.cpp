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
};

Sky::Sky(Instant instant) {
  require_supported(instant);
  const TimeScales scales = time_scales(instant, std::nullopt);
  const double ut1_minus_utc = (scales.ut1.fraction - scales.utc.fraction) * ERFA_DAYSEC;
  state_ = std::make_shared<const State>(
      State{sky_state(scales.tt), earth_rotation_angle(scales.ut1), ut1_minus_utc, scales.pole});
}

Direction Sky::sun(const Place& place, const Conditions& conditions) const {
  require_place(place);
  require_conditions(conditions);
  const double rotation_angle =
      conditions.dut1 ? state_->earth_rotation_angle +
                            kEarthRotationRate * (*conditions.dut1 - state_->ut1_minus_utc)
                      : state_->earth_rotation_angle;
  return observed_sun(state_->sky, rotation_angle, state_->pole,
                      observer_at(place, conditions.height), conditions);
}

}  // namespace meridane::precise
