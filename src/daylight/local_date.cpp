#include "daylight/local_date.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "checks/arguments.h"

namespace meridane::daylight {

LocalDay date_span(std::chrono::year_month_day date, const Zone& zone, std::string_view function) {
  const std::optional<LocalDay> span = zone.day(date);
  if (!span) {
    throw std::invalid_argument(std::string(function) + ": local_date " + checks::date_text(date) +
                                " is a date that " + zone.name() + " skipped");
  }
  return *span;
}

Instant clock_noon(std::chrono::year_month_day date, const LocalDay& span, const Zone& zone) {
  const std::vector<Instant> noons =
      zone.instants_of(LocalTime{std::chrono::local_days{date} + std::chrono::hours{12}});
  return noons.empty() ? span.start + (span.end - span.start) / 2 : noons.front();
}

}  // namespace meridane::daylight
