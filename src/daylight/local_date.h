// A local date as both engines' daylights read it: its span on the zone's clock, refused where
// the zone skipped the date, and the instant its solar noon is looked for from.
#pragma once

#include <chrono>
#include <string_view>

#include "meridane/types.hpp"
#include "meridane/zone.hpp"

namespace meridane::daylight {

// Given a valid date, the zone and the name of the function asking (for the message).
// Returns the date's span. Throws std::invalid_argument naming "local_date" for a date the zone
// skipped whole: "<function>: local_date 2011-12-30 is a date that Pacific/Apia skipped".
[[nodiscard]] LocalDay date_span(std::chrono::year_month_day date, const Zone& zone,
                                 std::string_view function);

// The date's 12:00 on the zone's clock (the first of two where the clock is set back over it),
// or the middle of its span where a change skips 12:00.
[[nodiscard]] Instant clock_noon(std::chrono::year_month_day date, const LocalDay& span,
                                 const Zone& zone);

}  // namespace meridane::daylight
