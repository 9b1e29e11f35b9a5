#include "cli/local_noon.h"

namespace meridane::cli {

Instant local_noon(std::chrono::year_month_day date, const ClockZone& clock) {
  const LocalTime noon = std::chrono::sys_days(date) + std::chrono::hours(12);
  // The offset in force near noon: off by a change of offset only if one falls within hours of
  // noon, and then noon by the offset before it.
  const Instant near_noon = noon - clock.offset_at(noon);
  return noon - clock.offset_at(near_noon);
}

}  // namespace meridane::cli
