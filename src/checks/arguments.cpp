#include "checks/arguments.h"

#include "precise/arguments.h"

namespace meridane::library {

void require_finite(double value, std::string_view function, std::string_view argument) {
  precise::require_finite(function, argument, value);
}

void require_direction(const Direction& direction, std::string_view function,
                       const DirectionNames& names) {
  require_finite(direction.elevation, function, names.elevation);
  require_finite(direction.bearing, function, names.bearing);
}

void require_latitude(double value, std::string_view function, std::string_view argument) {
  precise::require_within(function, argument, value, kLatitudes);
}

void require_place(const Place& place, std::string_view function) {
  require_latitude(place.latitude, function, "place.latitude");
  require_finite(place.longitude, function, "place.longitude");
}

}  // namespace meridane::library
