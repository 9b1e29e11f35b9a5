#include "precise/arguments.h"

#include <sstream>
#include <stdexcept>

namespace meridane::precise {

void require_one_per_instant(const char* name, std::size_t length, std::size_t instants) {
  if (length == instants) return;
  std::ostringstream message;
  message << kEngineName << ": " << name << " must hold one direction for each of the " << instants
          << " instants, not " << length;
  throw std::invalid_argument(message.str());
}

void require_conditions(const Conditions& conditions) {
  require_within("conditions.height", conditions.height, kHeights);
  require_within("conditions.pressure", conditions.pressure, kPressures);
  require_within("conditions.temperature", conditions.temperature, kTemperatures);
  if (conditions.dut1) require_within("conditions.dut1", *conditions.dut1, kDut1s);
}

}  // namespace meridane::precise
