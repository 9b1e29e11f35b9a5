// The moment a wait ends at: the next event of its kind (the request's WaitRequest) moved by the
// shift, among each local date's events as meridane sunrise gives them.
#pragma once

#include <optional>

#include "cli/request.h"

namespace meridane::cli {

struct WaitMoment {
  Instant event;   // the event, to the second, as meridane sunrise shows it
  Instant moment;  // the event moved by the shift
};

// Given the request (engine, place, clock, conditions and its wait) and the time now.
// Returns the first moment at or after now less kWaitGrace and no later than kWaitDays after now,
// with its event; nothing when the event does not come in that time (a sunrise in a polar day or
// night, a dusk of a twilight that lasts all night).
// Throws Refusal naming "the clock" when those days lie beyond the engine's years.
std::optional<WaitMoment> next_moment(const Request& request, Instant now);

// Whether the sun stands at the instant above the event's threshold: up by the sunrise rule, or
// its centre's geometric elevation at or above the event's elevation. After next_moment found
// nothing, it says whether the sun stays up or down.
bool sun_above_threshold(const Request& request, Instant instant);

}  // namespace meridane::cli
