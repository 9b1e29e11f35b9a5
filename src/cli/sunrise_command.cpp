// meridane sunrise: the daylight of a local date, one row; or of each local date of a range, both
// ends included, a row each, by the same rows.
#include <optional>

#include "cli/commands.h"
#include "cli/sunrise_rows.h"

namespace meridane::cli {

void run_sunrise(const Request& request, Output& output) {
  using std::chrono::sys_days;
  using std::chrono::year_month_day;
  SunriseRows rows(request);
  const sys_days first(request.date);
  const sys_days last(request.last_date.value_or(request.date));
  // In a range, a date that the zone skipped (Samoa's 30 December 2011) is no local date: it has
  // no row. A single date goes to its row, whatever it is (a range of one date too).
  const auto has_row = [&](sys_days date) {
    return first == last || request.clock.day(year_month_day(date)).has_value();
  };
  // The ends' days before anything is written: a refusal comes first, and every date between the
  // ends lies within the engine's years.
  const bool range = request.last_date.has_value();
  if (last != first && has_row(last)) (void)rows.day(year_month_day(last), "--to");
  std::optional<RiseSetDay> first_day;
  if (has_row(first)) first_day = rows.day(request.date, range ? "--from" : "--date");
  rows.header(output);
  for (sys_days date = first; date <= last; date += std::chrono::days(1)) {
    if (!has_row(date)) continue;
    if (date == first) {
      rows.write(request.date, *first_day, output);
    } else {
      rows.row(year_month_day(date), output);
    }
    output.pass_on();
  }
}

}  // namespace meridane::cli
