// The sun's declination and equation of time at many instants: the precise engine's at each
// instant, the classic engine's from its ten-day table for each instant's local date.
#include <pybind11/pybind11.h>

#include <chrono>
#include <cstddef>
#include <sstream>
#include <string>

#include "meridane/classic.hpp"
#include "meridane/engine.hpp"
#include "meridane/precise.hpp"
#include "meridane/zone.hpp"
#include "python/bindings.h"
#include "python/chunks.h"
#include "python/columns.h"
#include "python/engines.h"
#include "python/errors.h"
#include "python/zones.h"

namespace meridane::python {

namespace {

namespace py = pybind11;

constexpr std::size_t kSmallestChunk = 20000;

// The classic engine's solar day of the instant's local date, whose year it must cover.
SolarDay classic_solar_day(Instant instant, const Zone& zone) {
  // The date is the zone's and not UTC's, and near midnight the two can differ even in the year:
  // 02:00 UTC on January 1 is still December 31 of the year before on a clock five hours west.
  const std::chrono::year_month_day date = zone.date_of(instant);
  const int year = static_cast<int>(date.year());
  // Both end years are accepted. The check has to be made here because the call below passes only
  // a month and a day, so it could not notice a year outside the span.
  if (year < classic::kFirstYear || year > classic::kLastYear) {
    std::ostringstream message;
    message << "meridane::classic: the local date's year " << year << " lies outside "
            << classic::kFirstYear << " to " << classic::kLastYear;
    throw OutOfSpan(message.str(), classic::kFirstYear, classic::kLastYear);
  }
  return classic::solar_day(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

py::tuple solar_days(const Array<std::int64_t>& time, const std::string& engine,
                     const py::object& tz, unsigned threads) {
  const Counts times(time);
  const std::size_t count = times.size();
  // The engine and the zone are worked out before the lock is released, since tz is a Python
  // object. The zone is read for either engine, so a tz that zone_of refuses is an error even for
  // the precise engine, which does not use it.
  const Engine chosen = engine_of(engine);
  const Zone zone = zone_of(tz);
  Array<double> declination = filled(count);
  Array<double> equation_of_time = filled(count);
  double* declinations = declination.mutable_data();
  double* equations = equation_of_time.mutable_data();
  {
    py::gil_scoped_release unlocked;
    naming_span("time", [&] {
      in_chunks(count, threads, kSmallestChunk, [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
          // A missing instant keeps the NaN that both columns were filled with.
          if (is_missing(times[index])) continue;
          const Instant instant = instant_of(times[index]);
          // Only the classic engine depends on the local date; the precise one works from the
          // instant itself.
          const SolarDay day = chosen == Engine::classic ? classic_solar_day(instant, zone)
                                                         : precise::solar_day(instant);
          declinations[index] = day.declination;
          equations[index] = day.equation_of_time;
        }
      });
    });
  }
  return py::make_tuple(declination, equation_of_time);
}

}  // namespace

void add_solar_days(py::module_& module) {
  module.def("solar_days", &solar_days, py::arg("time"), py::arg("engine"), py::arg("tz"),
             py::arg("threads"),
             "The declination (degrees) and equation of time (minutes) at each instant "
             "(microseconds since 1970).");
}

}  // namespace meridane::python
