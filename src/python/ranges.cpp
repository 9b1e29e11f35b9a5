// The ranges the library states for its arguments, for the package to check its own arguments
// against (and name them as the caller typed them) before any work starts.
#include <pybind11/pybind11.h>

#include "meridane/precise.hpp"
#include "meridane/tracking.hpp"
#include "meridane/types.hpp"
#include "python/bindings.h"

namespace meridane::python {

namespace {

namespace py = pybind11;

py::tuple as_tuple(const Range& range) {
  return py::make_tuple(range.low, range.high, range.low_open, range.high_open);
}

}  // namespace

void add_ranges(py::module_& module) {
  py::dict ranges;
  ranges["latitude"] = as_tuple(kLatitudes);
  ranges["elevation"] = as_tuple(kElevations);
  ranges["height"] = as_tuple(precise::kHeights);
  ranges["pressure"] = as_tuple(precise::kPressures);
  ranges["temperature"] = as_tuple(precise::kTemperatures);
  ranges["axis_tilt"] = as_tuple(tracking::kAxisTilts);
  ranges["rotation_limit"] = as_tuple(tracking::kRotationLimits);
  ranges["gcr"] = as_tuple(tracking::kGroundCoverageRatios);
  ranges["cross_axis_tilt"] = as_tuple(tracking::kCrossAxisTilts);
  ranges["slope_tilt"] = as_tuple(tracking::kSlopeTilts);
  module.attr("ranges") = ranges;
}

}  // namespace meridane::python
