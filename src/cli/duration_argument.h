// Steps of a table, ticks of the tracking feed and the shifts of a wait: a length of time as "30s",
// "10m", "1h30m", "1d".
#pragma once

#include <chrono>
#include <string_view>

namespace meridane::cli {

// Given the argument's name (for the message) and its text: a positive decimal number followed by
// a unit, s (seconds, also when the unit is left out), m (minutes), h (hours) or d (days): "30s",
// "1.5m", "10m", "1h", "1d", "2"; or several such parts, each in a smaller unit than the one
// before, added up: "1h30m", "1d12h", "2m30.5s".
// Returns the length in whole microseconds. Throws Refusal naming the argument for other text, a
// length of 0, one that is not a whole number of microseconds, or one beyond 100 years.
std::chrono::microseconds duration_argument(std::string_view argument, std::string_view text);

}  // namespace meridane::cli
