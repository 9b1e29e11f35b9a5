// The daylight of local dates, date after date, by a request's engine, place, clock and conditions,
// and the rule of its crossings: the engine's sunrise rule, or the sun centre at an elevation.
// meridane sunrise writes them as rows; meridane wait finds its events among them.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "cli/request.h"
#include "meridane/precise.hpp"
#include "meridane/types.hpp"

namespace meridane::cli {

class Daylights {
 public:
  // Given the request (which must outlive this) and the elevation of the sun's centre at the
  // crossings, degrees; none for the engine's sunrise rule.
  Daylights(const Request& request, std::optional<double> elevation);

  // The date's sunrise, sunset and noon (see RiseSetDay). On the precise engine each date takes up
  // what the search of the date before it found.
  // Throws Refusal naming the argument the date came from for a date the clock skipped, and for
  // one beyond the engine's years (or with an event beyond them).
  [[nodiscard]] RiseSetDay day(std::chrono::year_month_day date, std::string_view argument);

 private:
  const Request& request_;
  std::optional<double> elevation_;
  std::optional<precise::SunriseSunset> precise_days_;  // made with the first precise date
};

}  // namespace meridane::cli
