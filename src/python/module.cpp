// The module _meridane, the compiled half of the Python package: the library's loops over numpy's
// arrays, with Python's lock released while they run. The package (python/meridane/) checks and
// broadcasts the arguments, and gives numpy or pandas results with pvlib's names.
#include <pybind11/pybind11.h>

#include "meridane/version.hpp"
#include "python/bindings.h"
#include "python/errors.h"

PYBIND11_MODULE(_meridane, module) {
  module.doc() = "Meridane's library over numpy arrays (use the package meridane).";
  module.attr("version") = meridane::version;
  meridane::python::add_errors(module);
  meridane::python::add_ranges(module);
  meridane::python::add_sun_positions(module);
  meridane::python::add_solar_days(module);
  meridane::python::add_single_axis(module);
  meridane::python::add_heliostat_field(module);
  meridane::python::add_sunrise_sunset(module);
}
