#include "precise/arguments.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace meridane::precise {
namespace {

[[noreturn]] void refuse(std::string_view function, std::string_view argument, double value,
                         const std::string& range) {
  std::ostringstream message;
  message << function << ": " << argument << " must be a finite number" << range << ", not "
          << value;
  throw std::invalid_argument(message.str());
}

std::string range_text(Range range) {
  std::ostringstream text;
  text << " within " << (range.low_open ? '(' : '[') << range.low << ", " << range.high
       << (range.high_open ? ')' : ']');
  return text.str();
}

}  // namespace

void require_within(std::string_view function, std::string_view argument, double value,
                    Range range) {
  if (std::isfinite(value) && range.contains(value)) return;
  refuse(function, argument, value, range_text(range));
}

void require_finite(std::string_view function, std::string_view argument, double value) {
  if (!std::isfinite(value)) refuse(function, argument, value, "");
}

void require_one_per_instant(const char* name, std::size_t length, std::size_t instants) {
  if (length == instants) return;
  std::ostringstream message;
  message << kEngineName << ": " << name << " must hold one direction for each of the " << instants
          << " instants, not " << length;
  throw std::invalid_argument(message.str());
}

void require_place(const Place& place) {
  require_within("place.latitude", place.latitude, kLatitudes);
  require_finite(kEngineName, "place.longitude", place.longitude);
}

void require_conditions(const Conditions& conditions) {
  require_within("conditions.height", conditions.height, kHeights);
  require_within("conditions.pressure", conditions.pressure, kPressures);
  require_within("conditions.temperature", conditions.temperature, kTemperatures);
  if (conditions.dut1) require_within("conditions.dut1", *conditions.dut1, kDut1s);
}

}  // namespace meridane::precise
