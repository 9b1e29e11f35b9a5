// The ticks of the tracking feed: whole multiples of the tick length since 1970-01-01 00:00 UTC,
// so that feeds on different machines tick together and a long run does not drift.
#pragma once

#include <chrono>

#include "cli/civil_time.h"

namespace meridane::cli {

// Given the time now and the tick length. Returns the first tick at or after now.
Instant first_tick(Instant now, std::chrono::microseconds every);

// Given the last tick written, the time now and the tick length. Returns the next tick after the
// last one that has not yet passed: ticks missed while a row was late are skipped, not caught up.
Instant next_tick(Instant last, Instant now, std::chrono::microseconds every);

}  // namespace meridane::cli
