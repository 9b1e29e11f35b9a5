// The module's functions, one file each, registered by module.cpp.
#pragma once

#include <pybind11/pybind11.h>

namespace meridane::python {

void add_sun_positions(pybind11::module_& module);    // sun_positions.cpp
void add_solar_days(pybind11::module_& module);       // solar_days.cpp
void add_single_axis(pybind11::module_& module);      // single_axis.cpp
void add_heliostat_field(pybind11::module_& module);  // heliostat_field.cpp
void add_sunrise_sunset(pybind11::module_& module);   // sunrise_sunset.cpp
void add_ranges(pybind11::module_& module);           // ranges.cpp

}  // namespace meridane::python
