// The forms of a time that `date` and controllers write, besides ISO 8601: seconds since
// 1970-01-01T00:00Z ("@1782043200", "@1782043200.25", as `date +@%s` and `date -d @...` take
// them), and a clock time of today ("12:00", "12:00:30") on the command's clock.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "meridane/types.hpp"

namespace meridane::cli {

// The seconds since 1970 that the form takes: the years 1 to 9999, as the classic engine's span
// (each engine refuses what lies beyond its own).
inline constexpr long long kEarliestEpochSeconds = -62135596800;  // 0001-01-01T00:00:00Z
inline constexpr long long kLatestEpochSeconds = 253402300799;    // 9999-12-31T23:59:59Z

// Given the argument's name (for the message) and its text: "@" and whole seconds, with a sign
// if need be, and up to 9 decimals ("@-86400", "@1782043200.123456789").
// Returns the instant, the digits beyond the microsecond dropped toward the past; nothing when
// the text does not begin with "@" (it is another form).
// Throws Refusal naming the argument for other text after "@", more than 9 decimals, or seconds
// beyond the years 1 to 9999.
std::optional<Instant> epoch_argument(std::string_view argument, std::string_view text);

// Given the argument's name and its text: "HH:MM", "HH:MM:SS" or "HH:MM:SS.fff" (up to 9
// decimals, kept to the microsecond), a reading of a clock within a day.
// Returns the time since the day's midnight; nothing when the text does not begin with two digits
// and a colon (it is another form).
// Throws Refusal naming the argument for other text of that beginning, or a time of day that does
// not exist (24:00, 12:60, a second of 60).
std::optional<std::chrono::microseconds> clock_time_argument(std::string_view argument,
                                                             std::string_view text);

}  // namespace meridane::cli
