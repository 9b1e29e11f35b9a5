// meridane day: the sun's declination and the equation of time for a date. The precise engine
// takes them at local noon; the classic one for the date alone, as the calculator does, so its row
// has no time.
#include <stdexcept>

#include "cli/commands.h"
#include "cli/engine_span.h"
#include "cli/local_noon.h"
#include "cli/refusal.h"
#include "meridane/meridane.hpp"

namespace meridane::cli {

void run_day(const Request& request, Output& output) {
  const Instant noon = local_noon(request.date, request.clock);
  const Column columns[] = {{"date", ColumnKind::date},
                            {"time", time_kind(request.time_format),
                             time_width(request.clock, request.time_format, noon, noon, false)},
                            {"declination", ColumnKind::degrees},
                            {"equation_of_time", ColumnKind::minutes}};
  const TimeString date = iso_date(request.date);
  const TimeString time = time_text(request.clock, noon, request.time_format);
  SolarDay day{};
  Cell cells[4];
  cells[0].text = date.view();
  if (request.engine == Engine::precise) {
    try {
      day = precise::solar_day(noon);
    } catch (const OutOfSpan&) {
      // The date's noon on the clock can lie outside the span although the date itself does not
      // (1900-01-01 at +14:00 has its noon on 1899-12-31 in UTC).
      const bool date_within =
          span_years(request.engine).holds(static_cast<int>(request.date.year()));
      throw Refusal("--date", outside_span(request.engine,
                                           date_within ? "the noon of " + std::string(date.view()) +
                                                             ", " + std::string(time.view()) + ","
                                                       : std::string(date.view())));
    }
    cells[1].text = time.view();
  } else {
    day = classic::solar_day(static_cast<unsigned>(request.date.month()),
                             static_cast<unsigned>(request.date.day()));
  }
  cells[2].number = day.declination;
  cells[3].number = day.equation_of_time;
  const std::unique_ptr<RowWriter> writer = row_writer(request.format, columns);
  writer->header(output.buffer());
  writer->row(cells, output.buffer());
}

}  // namespace meridane::cli
