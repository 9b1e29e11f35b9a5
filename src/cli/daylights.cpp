#include "cli/daylights.h"

#include <string>

#include "cli/engine_span.h"
#include "cli/refusal.h"
#include "meridane/classic.hpp"

namespace meridane::cli {

Daylights::Daylights(const Request& request, std::optional<double> elevation)
    : request_(request), elevation_(elevation) {}

RiseSetDay Daylights::day(std::chrono::year_month_day date, std::string_view argument) {
  const Zone& clock = request_.clock;
  if (!clock.day(date)) {
    throw Refusal(argument, "'" + std::string(iso_date(date).view()) + "' is a date that " +
                                clock.name() + " skipped");
  }
  RiseSetDay day;
  try {
    if (request_.engine == Engine::classic) {
      // The classic engine's preset elevation of the centre, lowered by the horizon's dip.
      day = classic::sunrise_sunset(
          request_.place, date, clock,
          elevation_.value_or(classic::kPresetElevation - request_.conditions.horizon_dip));
    } else {
      if (!precise_days_ && elevation_) {
        precise_days_.emplace(request_.place, clock, *elevation_, request_.conditions);
      } else if (!precise_days_) {
        precise_days_.emplace(request_.place, clock, request_.conditions);
      }
      day = precise_days_->day(date);
    }
  } catch (const OutOfSpan&) {
    // The engine's span of years, said of the date as it was given.
    throw Refusal(argument, outside_span(request_.engine, iso_date(date).view()));
  }
  // An event on a date beyond the classic engine's years (a sunset after the midnight that ends
  // 9999) is refused as the rest of that span is.
  const SpanYears classic_years = span_years(Engine::classic);
  for (const std::optional<SkyEvent>* event : {&day.sunrise, &day.noon, &day.sunset}) {
    if (!*event) continue;
    const int year = static_cast<int>(clock.date_of((*event)->instant).year());
    if (!classic_years.holds(year)) {
      throw Refusal(argument, outside_span(request_.engine, iso_date(date).view()));
    }
  }
  return day;
}

}  // namespace meridane::cli
