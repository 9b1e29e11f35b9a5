// The clock a function reads local dates and times on, as the package names it: an IANA zone's
// name ("America/Toronto", "UTC") or a fixed offset east of UTC in whole seconds.
#pragma once

#include <pybind11/pybind11.h>

#include "meridane/zone.hpp"

namespace meridane::python {

// Given a str (a zone's name) or an int (seconds east of UTC). Throws std::invalid_argument
// naming "tz" for anything else, and as Zone::locate and Zone::fixed do.
[[nodiscard]] Zone zone_of(const pybind11::object& tz);

}  // namespace meridane::python
