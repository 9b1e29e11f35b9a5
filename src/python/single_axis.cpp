// Single-axis trackers over many suns, and the slope helpers over many axes: the library's
// tracking functions, with a missing value (NaN) giving a missing answer.
#include <pybind11/pybind11.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "meridane/tracking.hpp"
#include "python/bindings.h"
#include "python/chunks.h"
#include "python/columns.h"

namespace meridane::python {

namespace {

namespace py = pybind11;

// The chunk size that single_axis hands to in_chunks. over_slopes takes no part in this: it runs
// as one plain loop on the calling thread.
constexpr std::size_t kSmallestChunk = 100000;

// The aims at the suns given by their zenith and azimuth (pvlib's apparent_zenith and
// apparent_azimuth): rotation, incidence, surface tilt and azimuth, NaN where the sun is down or
// a value is missing.
py::tuple single_axis(const Array<double>& zenith, const Array<double>& azimuth,
                      const tracking::SingleAxis& mount, unsigned threads) {
  // Numbers lets a column of one value answer for every index, so one zenith can be paired with
  // many azimuths, or the reverse. The loops below therefore index both columns up to count
  // without looking at their sizes.
  const Numbers zeniths(zenith);
  const Numbers azimuths(azimuth);
  const std::size_t count =
      element_count({zeniths.size(), azimuths.size()}, "apparent_zenith and apparent_azimuth");
  // The four answers start out as NaN and are written only where there is an aim, so skipping an
  // element is all it takes to report it as missing.
  Array<double> rotation = filled(count);
  Array<double> incidence = filled(count);
  Array<double> surface_tilt = filled(count);
  Array<double> surface_azimuth = filled(count);
  // The raw pointers are taken while the interpreter lock is still held. The chunks then write
  // through them without touching a Python object, which they may not do once the lock is
  // released.
  double* rotations = rotation.mutable_data();
  double* incidences = incidence.mutable_data();
  double* tilts = surface_tilt.mutable_data();
  double* bearings = surface_azimuth.mutable_data();
  {
    py::gil_scoped_release unlocked;
    in_chunks(count, threads, kSmallestChunk, [&](std::size_t begin, std::size_t end) {
      // The library gets a dense list without gaps, and present remembers where each sun came
      // from: suns[k] belongs to element present[k]. If element 1 of 0, 1 and 2 has a NaN, present
      // is {0, 2} and aims[1] is written to element 2. The two vectors must therefore grow
      // together.
      std::vector<std::size_t> present;
      std::vector<Direction> suns;
      for (std::size_t index = begin; index < end; ++index) {
        if (is_missing(zeniths[index]) || is_missing(azimuths[index])) continue;
        present.push_back(index);
        // A Direction holds elevation before bearing, so the zenith is turned into an elevation: a
        // zenith of 30 gives 60, and one of 95 gives -5, a sun below the horizon.
        suns.push_back({90 - zeniths[index], azimuths[index]});
      }
      std::vector<std::optional<tracking::SingleAxisAim>> aims(suns.size());
      tracking::single_axis(suns, mount, aims);
      for (std::size_t k = 0; k < present.size(); ++k) {
        // An empty aim is a sun the tracker has no answer for, and its four values stay NaN.
        if (!aims[k]) continue;
        const std::size_t index = present[k];
        rotations[index] = aims[k]->rotation;
        incidences[index] = aims[k]->incidence;
        tilts[index] = aims[k]->surface_tilt;
        bearings[index] = aims[k]->surface_azimuth;
      }
    });
  }
  return py::make_tuple(rotation, incidence, surface_tilt, surface_azimuth);
}

// One of the slope helpers over broadcast columns: function(ground, axis_azimuth, axis_tilt).
template <typename Helper>
Array<double> over_slopes(const Array<double>& slope_azimuth, const Array<double>& slope_tilt,
                          const Array<double>& axis_azimuth, const Array<double>& axis_tilt,
                          const Helper& helper) {
  // These locals say "ground" where the Python arguments say "slope".
  const Numbers ground_azimuths(slope_azimuth);
  const Numbers ground_tilts(slope_tilt);
  const Numbers axis_azimuths(axis_azimuth);
  const Numbers axis_tilts(axis_tilt);
  const std::size_t count = element_count(
      {ground_azimuths.size(), ground_tilts.size(), axis_azimuths.size(), axis_tilts.size()},
      "slope_azimuth, slope_tilt, axis_azimuth and axis_tilt");
  Array<double> result = filled(count);
  double* values = result.mutable_data();
  for (std::size_t index = 0; index < count; ++index) {
    if (is_missing(ground_azimuths[index]) || is_missing(ground_tilts[index]) ||
        is_missing(axis_azimuths[index]) || is_missing(axis_tilts[index])) {
      continue;
    }
    // Ground takes its tilt first and its azimuth second, the reverse of the order in which the
    // columns arrive. Both are doubles, so a swap would compile and give wrong angles.
    values[index] = helper(tracking::Ground{ground_tilts[index], ground_azimuths[index]},
                           axis_azimuths[index], axis_tilts[index]);
  }
  return result;
}

}  // namespace

void add_single_axis(py::module_& module) {
  // The class is registered before the function that takes it as mount, so that pybind11 can show
  // its Python name in that function's signature.
  py::class_<tracking::SingleAxis>(module, "SingleAxis",
                                   "A single-axis tracker's mount, as pvlib reads it.")
      .def(py::init([](double axis_tilt, double axis_azimuth, double min_angle, double max_angle,
                       bool backtrack, double gcr, double cross_axis_tilt) {
             // The values fill the struct by position, so this order must follow the order of
             // SingleAxis's fields. Neighbours such as min_angle and max_angle have the same type,
             // and the compiler would not notice an exchange.
             return tracking::SingleAxis{axis_tilt, axis_azimuth, min_angle,      max_angle,
                                         backtrack, gcr,          cross_axis_tilt};
           }),
           py::arg("axis_tilt"), py::arg("axis_azimuth"), py::arg("min_angle"),
           py::arg("max_angle"), py::arg("backtrack"), py::arg("gcr"), py::arg("cross_axis_tilt"));
  module.def("single_axis", &single_axis, py::arg("apparent_zenith"), py::arg("apparent_azimuth"),
             py::arg("mount"), py::arg("threads"),
             "(tracker_theta, aoi, surface_tilt, surface_azimuth) for each sun, degrees.");
  module.def(
      "axis_tilt_on_slope",
      [](const Array<double>& slope_azimuth, const Array<double>& slope_tilt,
         const Array<double>& axis_azimuth) {
        // This helper needs no axis tilt, but over_slopes wants a column for it. A column of one
        // zero broadcasts to any count, and it must not be NaN, because over_slopes would then
        // skip every element. The lambda ignores the value.
        return over_slopes(slope_azimuth, slope_tilt, axis_azimuth, filled(1, 0),
                           [](const tracking::Ground& ground, double azimuth, double) {
                             return tracking::axis_tilt_on_slope(ground, azimuth);
                           });
      },
      py::arg("slope_azimuth"), py::arg("slope_tilt"), py::arg("axis_azimuth"),
      "The tilt of an axis laid on the slope, degrees.");
  module.def(
      "cross_axis_tilt",
      [](const Array<double>& slope_azimuth, const Array<double>& slope_tilt,
         const Array<double>& axis_azimuth, const Array<double>& axis_tilt) {
        return over_slopes(slope_azimuth, slope_tilt, axis_azimuth, axis_tilt,
                           [](const tracking::Ground& ground, double azimuth, double tilt) {
                             return tracking::cross_axis_tilt(ground, azimuth, tilt);
                           });
      },
      py::arg("slope_azimuth"), py::arg("slope_tilt"), py::arg("axis_azimuth"),
      py::arg("axis_tilt"), "The cross-axis tilt of an axis on the slope, degrees.");
}

}  // namespace meridane::python
