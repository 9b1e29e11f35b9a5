// Dates and clock times as the command line reads and writes them: ISO 8601 text (through the
// library's time text, in its words, each refusal naming the argument), instants in UTC, offsets
// from UTC in seconds.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "library/time_text.h"
#include "meridane/types.hpp"
#include "meridane/zone.hpp"

namespace meridane::cli {

using library::iso_date;
using library::iso_time;
using library::TimeString;
using library::TimeText;

// The text of --at, --from or --to, read as parse_instant reads it (see library::read_time_text).
// Returns the clock reading and the offset. Throws Refusal naming the argument for other text or
// an impossible date or time (2026-02-30, 24:00, a second of 60).
TimeText time_argument(std::string_view argument, std::string_view text);

// Given "YYYY-MM-DD". Returns the date; Refusal naming the argument otherwise.
std::chrono::year_month_day date_argument(std::string_view argument, std::string_view text);

// Given the text of --offset: hours from UTC, east positive, as a decimal ("-5", "5.5", "+5.75")
// or as hours and minutes ("-05:00", "5:45").
// Returns the offset in whole seconds. Throws Refusal naming --offset for other text, an offset
// beyond 18 hours, or one that is not a whole number of minutes.
std::chrono::seconds offset_argument(std::string_view text);

// A length of time as "HH:MM:SS" (hours may pass 24), to the nearest second.
TimeString clock_duration(std::chrono::microseconds length);

}  // namespace meridane::cli
