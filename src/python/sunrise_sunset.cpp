// Each local date's sunrise, sunset and solar noon for many dates and places, by the library's
// daylight rule: a precise::SunriseSunset for each place's run of dates, or the classic engine's
// method date by date.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "meridane/classic.hpp"
#include "meridane/engine.hpp"
#include "meridane/precise.hpp"
#include "meridane/types.hpp"
#include "meridane/zone.hpp"
#include "python/bindings.h"
#include "python/chunks.h"
#include "python/columns.h"
#include "python/engines.h"
#include "python/errors.h"
#include "python/places.h"
#include "python/zones.h"

namespace meridane::python {

namespace {

namespace py = pybind11;

constexpr std::size_t kSmallestChunk = 2000;

// The kinds of day, in the order of the codes the module returns.
constexpr Daylight kKinds[] = {Daylight::rises_and_sets, Daylight::sets_only,
                               Daylight::rises_only,     Daylight::up_all_day,
                               Daylight::down_all_day,   Daylight::sets_for_day_before};
// The code of a date that has no day: missing, or skipped by its zone.
constexpr std::int8_t kNoDay = -1;

// The code is the kind's position in kKinds, so rises_and_sets is 0 and sets_for_day_before is 5.
// Reordering the array changes what the module returns. A kind that is not in the array gets the
// code for no day.
std::int8_t code_of(Daylight kind) {
  for (std::size_t code = 0; code < std::size(kKinds); ++code) {
    if (kKinds[code] == kind) return static_cast<std::int8_t>(code);
  }
  return kNoDay;
}

// The output columns of sunrise_sunset, indexed by element. The transit columns hold what the
// library calls noon.
struct DayColumns {
  std::int8_t* kind;
  std::int64_t* sunrise;  // microseconds since 1970
  std::int64_t* sunset;
  std::int64_t* transit;
  double* sunrise_azimuth;
  double* sunset_azimuth;
  double* transit_elevation;
};

// Writes one answered date. An event that the day lacks is left alone, so its columns keep the
// missing value they were filled with, while the kind is always written and tells such a day from
// one with no answer at all.
void write_day(const RiseSetDay& day, std::size_t index, const DayColumns& out) {
  out.kind[index] = code_of(day.kind);
  if (day.sunrise) {
    out.sunrise[index] = count_of(day.sunrise->instant);
    out.sunrise_azimuth[index] = day.sunrise->sun.bearing;
  }
  if (day.sunset) {
    out.sunset[index] = count_of(day.sunset->instant);
    out.sunset_azimuth[index] = day.sunset->sun.bearing;
  }
  if (day.noon) {
    out.transit[index] = count_of(day.noon->instant);
    out.transit_elevation[index] = day.noon->sun.elevation;
  }
}

// Counts whole days from January 1, 1970: 0 is that day, 31 is February 1 and -1 is the last day
// of 1969.
std::chrono::year_month_day date_of(std::int64_t days) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

py::tuple sunrise_sunset(const Array<std::int64_t>& dates, const Array<double>& latitude,
                         const Array<double>& longitude, const Array<double>& altitude,
                         const Array<double>& pressure, const Array<double>& temperature,
                         double elevation, const std::string& engine, const py::object& tz,
                         unsigned threads) {
  const Counts days(dates);
  const ObserverColumns observers{Numbers(latitude), Numbers(longitude), Numbers(altitude),
                                  Numbers(pressure), Numbers(temperature)};
  const std::size_t count = element_count(
      days.size(), observers, "dates, latitude, longitude, altitude, pressure and temperature");
  const Engine chosen = engine_of(engine);
  const Zone zone = zone_of(tz);
  // NaN stands for a caller who set no elevation. It becomes an empty optional, so that each
  // engine can fall back on its own default further down.
  const std::optional<double> threshold =
      std::isnan(elevation) ? std::nullopt : std::optional<double>(elevation);

  // An 8-bit integer has no NaN, so the column is filled by hand with the code for no day.
  // Elements that are never visited keep it.
  py::array_t<std::int8_t> kind(static_cast<py::ssize_t>(count));
  std::fill_n(kind.mutable_data(), count, kNoDay);
  Array<std::int64_t> sunrise = filled_counts(count);
  Array<std::int64_t> sunset = filled_counts(count);
  Array<std::int64_t> transit = filled_counts(count);
  Array<double> sunrise_azimuth = filled(count);
  Array<double> sunset_azimuth = filled(count);
  Array<double> transit_elevation = filled(count);
  const DayColumns out{kind.mutable_data(),
                       sunrise.mutable_data(),
                       sunset.mutable_data(),
                       transit.mutable_data(),
                       sunrise_azimuth.mutable_data(),
                       sunset_azimuth.mutable_data(),
                       transit_elevation.mutable_data()};
  {
    py::gil_scoped_release unlocked;
    // The dates to answer: given, at a place given, and not skipped by the zone.
    std::vector<std::size_t> present = present_elements(days, observers, count);
    // A zone can skip a whole date, as when it moves across the date line, and that date then
    // keeps the no-day code. The filter runs after present_elements, so date_of is never handed a
    // missing count.
    std::erase_if(present, [&](std::size_t index) { return !zone.day(date_of(days[index])); });
    const std::vector<std::size_t> order = by_observer(observers, present);
    naming_span("dates", [&] {
      in_chunks(order.size(), threads, kSmallestChunk, [&](std::size_t begin, std::size_t end) {
        for_each_observer(observers, order, begin, end, [&](std::size_t first, std::size_t last) {
          // The observer is read once for the run; only the dates change within it.
          const std::size_t one = order[first];
          const Place place = observers.place(one);
          if (chosen == Engine::classic) {
            for (std::size_t k = first; k < last; ++k) {
              // The classic method takes no air or height, and keeps nothing from one date to the
              // next, so each date is a call of its own. With no threshold given it uses its
              // preset elevation.
              write_day(classic::sunrise_sunset(place, date_of(days[order[k]]), zone,
                                                threshold.value_or(classic::kPresetElevation)),
                        order[k], out);
            }
            // Ends this run only; for_each_observer goes on to the next one.
            return;
          }
          const precise::Conditions air = observers.conditions(one, precise::Refraction::on);
          // With no threshold, the constructor without one is called and the choice is left to the
          // library. The object is built once for each run and asked for the run's dates in turn,
          // which is why the elements were sorted by observer.
          precise::SunriseSunset search = threshold
                                              ? precise::SunriseSunset(place, zone, *threshold, air)
                                              : precise::SunriseSunset(place, zone, air);
          for (std::size_t k = first; k < last; ++k) {
            write_day(search.day(date_of(days[order[k]])), order[k], out);
          }
        });
      });
    });
  }
  // The order is the one the docstring below promises, and Python callers unpack the tuple by
  // position.
  return py::make_tuple(kind, sunrise, sunset, transit, sunrise_azimuth, sunset_azimuth,
                        transit_elevation);
}

// Walks the same array as code_of, so the name at position n always belongs to code n. A caller
// must test for -1 before indexing, since Python reads that index as the last name.
std::vector<std::string> kind_names() {
  std::vector<std::string> names;
  for (const Daylight kind : kKinds) names.emplace_back(to_string(kind));
  return names;
}

}  // namespace

void add_sunrise_sunset(py::module_& module) {
  // pybind11/stl.h is what turns the vector of strings into a Python list here.
  module.attr("daylight_kinds") = kind_names();
  module.def("sunrise_sunset", &sunrise_sunset, py::arg("dates"), py::arg("latitude"),
             py::arg("longitude"), py::arg("altitude"), py::arg("pressure"), py::arg("temperature"),
             py::arg("elevation"), py::arg("engine"), py::arg("tz"), py::arg("threads"),
             "Each local date's (kind code, sunrise, sunset, transit, sunrise_azimuth, "
             "sunset_azimuth, transit_elevation); dates in days and instants in microseconds "
             "since 1970, kind codes indexing daylight_kinds, -1 for no day.");
}

}  // namespace meridane::python
