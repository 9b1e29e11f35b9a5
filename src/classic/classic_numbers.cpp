/*
 * Converts doubles to Reals, with unusable values reported as std::invalid_argument, and holds the
 * angle units that the engine's callers share.
 */
#include "classic/classic_numbers.h"

#include <sstream>
#include <stdexcept>

#include "checks/arguments.h"

namespace meridane::classic {

const AngleUnits& classic_constants() {
  // Computed on the first call and kept, so later calls return a reference to the same object.
  static const AngleUnits constants = [] {
    const Real pi = atan(Real(1)) * 4;
    return AngleUnits{pi, pi / 180};
  }();
  return constants;
}

Real to_real(double value, std::string_view function, std::string_view argument) {
  // Refused before the conversion, so the handler below deals with finite values.
  checks::require_finite(function, argument, value);
  try {
    return Real(value);
  } catch (const Fault&) {  // rounds to a magnitude beyond the largest Real
    std::ostringstream message;
    message << function << ": " << argument << " lies beyond the classic engine's numbers ("
            << value << "; the largest is about 1.7e38)";
    throw std::invalid_argument(message.str());
  }
}

StepError::StepError(const std::string& message, int step)
    : std::domain_error(message), step_(step) {}

}  // namespace meridane::classic
