#include "precise/arguments.h"

#include <cmath>

namespace meridane::precise {

void require_one_direction_each(const char* name, std::size_t length, std::size_t count,
                                const char* counted) {
  checks::require_one_each(kEngineName, name, length, count, "direction", counted);
}

void require_places(const char* name, std::span<const Place> places) {
  for (std::size_t index = 0; index < places.size(); ++index) {
    const Place& place = places[index];
    if (kLatitudes.contains(place.latitude) && std::isfinite(place.longitude)) [[likely]] {
      continue;
    }
    require_within(checks::element_field(name, index, "latitude"), place.latitude, kLatitudes);
    checks::require_finite(kEngineName, checks::element_field(name, index, "longitude"),
                           place.longitude);
  }
}

void require_conditions(const Conditions& conditions) {
  require_within("conditions.height", conditions.height, kHeights);
  require_within("conditions.pressure", conditions.pressure, kPressures);
  require_within("conditions.temperature", conditions.temperature, kTemperatures);
  if (conditions.dut1) require_within("conditions.dut1", *conditions.dut1, kDut1s);
  require_within("conditions.horizon_dip", conditions.horizon_dip, kHorizonDips);
}

}  // namespace meridane::precise
