// The stateless entry points: the sun's direction and the solar day at one instant.
#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <optional>

#include "meridane/precise.hpp"
#include "precise/arguments.h"
#include "precise/observed_sun.h"

namespace meridane::precise {

Direction sun(const Place& place, Instant instant, const Conditions& conditions) {
  require_place(place);
  require_conditions(conditions);
  require_supported(instant);
  return exact_sun(observer_at(place, conditions.height), instant, conditions);
}

SolarDay solar_day(Instant instant) {
  require_supported(instant);
  const TimeScales scales = time_scales(instant, std::nullopt);
  const IntermediatePlace place = geocentric_sun(sky_state(scales.tt));

  // Greenwich apparent solar time is the sun's hour angle on the Earth rotation angle from
  // midnight; mean solar time is UT1, the fraction of its day. Both in turns.
  const double hour_angle =
      eraEra00(scales.ut1.day_start, scales.ut1.fraction) - place.right_ascension;
  const double apparent_solar_time = hour_angle / ERFA_D2PI + 0.5;
  const double mean_solar_time = scales.ut1.fraction;
  const double difference = std::remainder(apparent_solar_time - mean_solar_time, 1.0);
  return {place.declination * ERFA_DR2D, difference * ERFA_DAYSEC / 60};
}

}  // namespace meridane::precise
