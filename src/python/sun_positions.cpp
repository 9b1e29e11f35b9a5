// The sun's position for many elements (instants, places and air broadcast together): for one
// place and many instants through a precise::Site per place, for many places at one instant
// through one precise::Sky; by the classic engine through a meridane::Sun per place.
#include <pybind11/pybind11.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "meridane/classic.hpp"
#include "meridane/engine.hpp"
#include "meridane/precise.hpp"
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

// Fewer elements than this are not worth a thread of their own.
constexpr std::size_t kSmallestChunk = 20000;

// Pointers to the start of the four whole output columns. They are indexed by the element's own
// number, not by its position in the visiting order, so the answers land in the caller's order
// however the elements were sorted. Each element stands once in that order, so two chunks do not
// write to the same slot.
struct Positions {
  double* apparent_elevation;  // degrees; the classic engine's geometric elevation
  double* elevation;           // degrees, geometric
  double* azimuth;             // degrees clockwise from north
  double* equation_of_time;    // minutes
};

// One place and air for each run of instants: a Site refracted and one without air.
void positions_by_site(const Counts& time, const ObserverColumns& observers,
                       const std::vector<std::size_t>& order, const Positions& out,
                       unsigned threads) {
  // The chunks cut the visiting order without regard to places. A place whose run crosses a cut
  // gets its own pair of Sites in each chunk it touches, which changes the work done but not which
  // elements are answered.
  in_chunks(order.size(), threads, kSmallestChunk, [&](std::size_t begin, std::size_t end) {
    // These buffers belong to one chunk, so threads do not share them, and they are kept across
    // its runs so that their memory is reused from place to place.
    std::vector<Instant> instants;
    std::vector<Direction> apparent;
    std::vector<Direction> geometric;
    for_each_observer(observers, order, begin, end, [&](std::size_t first, std::size_t last) {
      // The elements of a run share one observer, so the first of them can speak for all.
      const std::size_t one = order[first];
      precise::Site refracted(observers.place(one),
                              observers.conditions(one, precise::Refraction::on));
      precise::Site airless(observers.place(one),
                            observers.conditions(one, precise::Refraction::off));
      instants.clear();
      for (std::size_t k = first; k < last; ++k) instants.push_back(instant_of(time[order[k]]));
      // The outputs are resized to the run's length before the calls, because sun writes one
      // direction for each instant into them.
      apparent.resize(instants.size());
      geometric.resize(instants.size());
      refracted.sun(instants, apparent);
      airless.sun(instants, geometric);
      for (std::size_t k = 0; k < instants.size(); ++k) {
        // Here k counts from the start of the run, whereas in the loop that gathered the instants
        // it was a position in order. In a run that starts at position 3, instants[0] belongs to
        // element order[3].
        const std::size_t index = order[first + k];
        out.apparent_elevation[index] = apparent[k].elevation;
        out.elevation[index] = geometric[k].elevation;
        // Refraction lifts the sun without turning it, so one bearing serves both elevations.
        out.azimuth[index] = apparent[k].bearing;
        out.equation_of_time[index] = precise::solar_day(instants[k]).equation_of_time;
      }
    });
  });
}

// One instant for all: the Sky of that instant, from each place in its own air.
void positions_by_sky(Instant instant, const ObserverColumns& observers,
                      const std::vector<std::size_t>& elements, const Positions& out,
                      unsigned threads) {
  // The Sky and the equation of time depend only on the instant, so they are worked out once
  // before the chunks start, and all threads read them.
  const precise::Sky sky(instant);
  const double equation_of_time = precise::solar_day(instant).equation_of_time;
  in_chunks(elements.size(), threads, kSmallestChunk, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      const std::size_t index = elements[k];
      // Place and air are read afresh for each element, so the elements need no sorting by
      // observer here.
      const Place place = observers.place(index);
      const Direction apparent =
          sky.sun(place, observers.conditions(index, precise::Refraction::on));
      const Direction geometric =
          sky.sun(place, observers.conditions(index, precise::Refraction::off));
      out.apparent_elevation[index] = apparent.elevation;
      out.elevation[index] = geometric.elevation;
      out.azimuth[index] = apparent.bearing;
      out.equation_of_time[index] = equation_of_time;
    }
  });
}

// The classic engine: the calculator's method on the zone's clock, geometric, with the equation of
// time of each local date from its ten-day table.
void classic_positions(const Counts& time, const ObserverColumns& observers,
                       const std::vector<std::size_t>& order, const Zone& zone,
                       const Positions& out, unsigned threads) {
  // The classic path uses chunks a tenth of the usual size, 2000 elements.
  in_chunks(order.size(), threads, kSmallestChunk / 10, [&](std::size_t begin, std::size_t end) {
    // Remembers the equation of time for each month and day met in this chunk. The year is left
    // out of the key because classic::solar_day does not take it, so the map holds at most 366
    // entries. It is declared outside the runs because the value does not depend on the place, and
    // inside the chunk so that threads need no lock.
    std::map<std::pair<unsigned, unsigned>, double> equation_of_time;
    for_each_observer(observers, order, begin, end, [&](std::size_t first, std::size_t last) {
      // Only the place is taken from the observer. Altitude, pressure and temperature do not reach
      // the classic engine, yet an element missing one of them still goes unanswered, because
      // present_elements has dropped it.
      Sun sun(Engine::classic, observers.place(order[first]), {}, zone);
      for (std::size_t k = first; k < last; ++k) {
        const std::size_t index = order[k];
        const Instant instant = instant_of(time[index]);
        const Direction direction = sun(instant);
        // The date is read on the same zone that the Sun was given, so the position and the
        // equation of time belong to one clock.
        const std::chrono::year_month_day date = zone.date_of(instant);
        const std::pair<unsigned, unsigned> month_day{static_cast<unsigned>(date.month()),
                                                      static_cast<unsigned>(date.day())};
        auto known = equation_of_time.find(month_day);
        // The table is consulted only for a date not met before; emplace then returns the new
        // entry's iterator, so known is valid on both paths.
        if (known == equation_of_time.end()) {
          known =
              equation_of_time
                  .emplace(month_day,
                           classic::solar_day(month_day.first, month_day.second).equation_of_time)
                  .first;
        }
        // The direction is geometric, so both elevation columns receive the same number.
        out.apparent_elevation[index] = direction.elevation;
        out.elevation[index] = direction.elevation;
        out.azimuth[index] = direction.bearing;
        out.equation_of_time[index] = known->second;
      }
    });
  });
}

py::tuple sun_positions(const Array<std::int64_t>& time, const Array<double>& latitude,
                        const Array<double>& longitude, const Array<double>& altitude,
                        const Array<double>& pressure, const Array<double>& temperature,
                        const std::string& engine, const py::object& tz, unsigned threads) {
  const Counts times(time);
  const ObserverColumns observers{Numbers(latitude), Numbers(longitude), Numbers(altitude),
                                  Numbers(pressure), Numbers(temperature)};
  const std::size_t count = element_count(
      times.size(), observers, "time, latitude, longitude, altitude, pressure and temperature");
  const Engine chosen = engine_of(engine);
  const Zone zone = zone_of(tz);
  Array<double> apparent_elevation = filled(count);
  Array<double> elevation = filled(count);
  Array<double> azimuth = filled(count);
  Array<double> equation_of_time = filled(count);
  const Positions out{apparent_elevation.mutable_data(), elevation.mutable_data(),
                      azimuth.mutable_data(), equation_of_time.mutable_data()};
  {
    py::gil_scoped_release unlocked;
    // An element with a missing value is dropped before an engine is chosen, so none of the three
    // paths has to test for one.
    const std::vector<std::size_t> present = present_elements(times, observers, count);
    naming_span("time", [&] {
      // This leaves only the lambda, and the caller still gets columns of NaN. It also guards the
      // one-instant branch below: if the single time is missing, no element is present, and
      // times[0] is never turned into an instant.
      if (present.empty()) return;
      if (chosen == Engine::classic) {
        classic_positions(times, observers, by_observer(observers, present), zone, out, threads);
      } else if (times.is_one() && count > 1) {
        // One instant for many places needs a single Sky: 1000 places would otherwise take 1000
        // pairs of Sites. A lone element goes to the Site path instead, since count must exceed 1
        // here.
        positions_by_sky(instant_of(times[0]), observers, present, out, threads);
      } else {
        // Sorting by observer is what makes the runs long. Without it, places that alternate would
        // build new Sites at each element.
        positions_by_site(times, observers, by_observer(observers, present), out, threads);
      }
    });
  }
  return py::make_tuple(apparent_elevation, elevation, azimuth, equation_of_time);
}

}  // namespace

void add_sun_positions(py::module_& module) {
  module.def("sun_positions", &sun_positions, py::arg("time"), py::arg("latitude"),
             py::arg("longitude"), py::arg("altitude"), py::arg("pressure"), py::arg("temperature"),
             py::arg("engine"), py::arg("tz"), py::arg("threads"),
             "The sun for broadcast columns (microseconds since 1970, degrees, metres, hPa, "
             "degrees Celsius): (apparent_elevation, elevation, azimuth, equation_of_time).");
}

}  // namespace meridane::python
