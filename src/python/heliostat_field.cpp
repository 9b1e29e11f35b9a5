// A field of heliostats aimed at one receiver, at one instant or many: the sun by either engine
// at the field's place, and the library's aims of every mirror while the sun is up.
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "meridane/engine.hpp"
#include "meridane/precise.hpp"
#include "meridane/tracking.hpp"
#include "python/bindings.h"
#include "python/chunks.h"
#include "python/columns.h"
#include "python/engines.h"
#include "python/errors.h"
#include "python/zones.h"

namespace meridane::python {

namespace {

namespace py = pybind11;

// Fewer mirror aims than this are not worth a thread of their own.
constexpr std::size_t kSmallestShare = 200000;

tracking::Enu point_of(const double* coordinates) {
  return {coordinates[0], coordinates[1], coordinates[2]};
}

// Given the instants (T), the field's place and air, the engine and its clock, the heliostats
// (N rows of east, north, up in metres) and the receiver (east, north, up). Returns the mirrors'
// elevation, azimuth and cosine efficiency, T x N each in one flat array, NaN while the sun is
// down, at a missing instant and for a heliostat with a missing coordinate.
py::tuple heliostat_aims(const Array<std::int64_t>& time, double latitude, double longitude,
                         double altitude, double pressure, double temperature,
                         const std::string& engine, const py::object& tz,
                         const Array<double>& heliostats, const Array<double>& receiver,
                         unsigned threads) {
  if (heliostats.ndim() != 2 || heliostats.shape(1) != 3) {
    throw std::invalid_argument("heliostats: an N x 3 array of east, north, up, metres");
  }
  if (receiver.size() != 3) {
    throw std::invalid_argument("receiver: three numbers, east, north, up, metres");
  }
  const Engine chosen = engine_of(engine);
  const Counts times(time);
  const std::size_t instants = times.size();
  const std::size_t field = static_cast<std::size_t>(heliostats.shape(0));
  const Zone zone = zone_of(tz);
  precise::Conditions conditions;
  if (chosen == Engine::precise) {
    conditions.height = altitude;
    conditions.pressure = pressure;
    conditions.temperature = temperature;
  }
  const Place place{latitude, longitude};
  const tracking::Enu target = point_of(receiver.data());
  // The heliostats with every coordinate given, aimed in one call for each instant.
  std::vector<std::size_t> present;
  std::vector<tracking::Enu> mirrors;
  for (std::size_t row = 0; row < field; ++row) {
    const double* coordinates = heliostats.data() + 3 * row;
    if (std::none_of(coordinates, coordinates + 3,
                     [](double value) { return is_missing(value); })) {
      present.push_back(row);
      mirrors.push_back(point_of(coordinates));
    }
  }
  Array<double> elevation = filled(instants * field);
  Array<double> azimuth = filled(instants * field);
  Array<double> efficiency = filled(instants * field);
  double* elevations = elevation.mutable_data();
  double* azimuths = azimuth.mutable_data();
  double* efficiencies = efficiency.mutable_data();
  {
    py::gil_scoped_release unlocked;
    const std::size_t smallest =
        std::max<std::size_t>(1, kSmallestShare / std::max<std::size_t>(1, field));
    naming_span("time", [&] {
      in_chunks(instants, threads, smallest, [&](std::size_t begin, std::size_t end) {
        Sun sun(chosen, place, conditions, zone);
        std::vector<std::optional<tracking::HeliostatAim>> aims(mirrors.size());
        for (std::size_t at = begin; at < end; ++at) {
          if (is_missing(times[at])) continue;
          const SunPosition now = sun.position(instant_of(times[at]));
          if (!now.is_up) continue;
          tracking::heliostat_aims(now.direction, target, mirrors, aims);
          for (std::size_t k = 0; k < present.size(); ++k) {
            if (!aims[k]) continue;
            const std::size_t index = at * field + present[k];
            elevations[index] = aims[k]->mirror.elevation;
            azimuths[index] = aims[k]->mirror.bearing;
            efficiencies[index] = aims[k]->cosine_efficiency;
          }
        }
      });
    });
  }
  return py::make_tuple(elevation, azimuth, efficiency);
}

}  // namespace

void add_heliostat_field(py::module_& module) {
  module.def("heliostat_aims", &heliostat_aims, py::arg("time"), py::arg("latitude"),
             py::arg("longitude"), py::arg("altitude"), py::arg("pressure"), py::arg("temperature"),
             py::arg("engine"), py::arg("tz"), py::arg("heliostats"), py::arg("receiver"),
             py::arg("threads"),
             "(mirror_elevation, mirror_azimuth, cosine_efficiency), instants x heliostats.");
}

}  // namespace meridane::python
