#include "precise/arguments.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace meridane::precise {

void require_one_direction_each(const char* name, std::size_t length, std::size_t count,
                                const char* counted) {
  if (length == count) return;
  std::ostringstream message;
  message << kEngineName << ": " << name << " must hold one direction for each of the " << count
          << " " << counted << ", not " << length;
  throw std::invalid_argument(message.str());
}

void require_places(const char* name, std::span<const Place> places) {
  for (std::size_t index = 0; index < places.size(); ++index) {
    const Place& place = places[index];
    if (kLatitudes.contains(place.latitude) && std::isfinite(place.longitude)) [[likely]] {
      continue;
    }
    const std::string field = std::string(name) + "[" + std::to_string(index) + "].";
    require_within(field + "latitude", place.latitude, kLatitudes);
    checks::require_finite(kEngineName, field + "longitude", place.longitude);
  }
}

void require_conditions(const Conditions& conditions) {
  require_within("conditions.height", conditions.height, kHeights);
  require_within("conditions.pressure", conditions.pressure, kPressures);
  require_within("conditions.temperature", conditions.temperature, kTemperatures);
  if (conditions.dut1) require_within("conditions.dut1", *conditions.dut1, kDut1s);
}

}  // namespace meridane::precise
