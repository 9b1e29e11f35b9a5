// The first crossings of an elevation within one local day, each kind on its own: what the
// calculator's sunrise dialogue shows on the precise engine, whose clock times belong to the day
// they fall in.
#pragma once

#include <chrono>
#include <optional>

#include "meridane/precise.hpp"

namespace meridane::precise {

struct DayCrossings {
  std::optional<Instant> upward;    // the first upward crossing within the day, if any
  std::optional<Instant> downward;  // the first downward crossing within the day, if any
  bool crosses = false;             // whether either exists
};

// Given the place, the local date at the offset (as sunrise_sunset() checks them) and the sun
// centre's geometric elevation. Returns the first crossings each way within [00:00, 24:00) local
// time, to a millisecond.
DayCrossings day_crossings(const Place& place, std::chrono::year_month_day local_date,
                           std::chrono::seconds utc_offset, double elevation);

}  // namespace meridane::precise
