// The clock a command reads and shows its times on, a meridane::Zone: UTC, a fixed offset
// (--offset, or the one written in --at) or a zone of the database (--tz) with its daylight-saving
// changes; here what the command line adds to it: its arguments and its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/civil_time.h"
#include "meridane/zone.hpp"

namespace meridane::cli {

// Given the text of --tz. Returns its zone. Throws Refusal naming --tz when the name is not a
// zone name, no such zone is installed, or its file is not a zone file.
Zone zone_argument(std::string_view text);

// The instant as ISO 8601 text at the offset in force then, as meridane::format_instant writes it:
// "Z" whenever the clock is UTC itself
// (Zone::is_utc: --tz UTC or Etc/UTC, --offset 0, a system zone of UTC), "+00:00" on a zone that
// is at UTC only for now (London in winter).
TimeString shown_time(const Zone& clock, Instant instant);

// The width of a time's fraction of a second, when it has one, in ISO 8601 text and in seconds
// since 1970 alike: a point and the microseconds (".250000").
inline constexpr std::size_t kFractionWidth = 7;

// The width of the times shown on the clock from the instant on, for the text format's columns:
// 25 characters ("2026-06-21T12:00:00-05:00"), 7 more for a fraction of a second, 3 more when
// the offset in force has seconds (a local mean time such as -00:44:30).
std::size_t shown_time_width(const Zone& clock, Instant from, bool with_fraction);

// Given the argument's name (for the message) and a reading of the clock. Returns the instant it
// shows; the earlier one in the hour that a change back from daylight-saving time repeats.
// Throws Refusal naming the argument for a reading in the hour that a change skips.
Instant instant_of(std::string_view argument, const Zone& clock, LocalTime reading);

// Given the argument's name, its text as read, and the clock of --offset or --tz when given.
// Returns the instant: by the offset written in the text when there is one, by the clock
// otherwise. Throws Refusal naming the argument when the text has no offset and no clock is given.
Instant instant_argument(std::string_view argument, const TimeText& text,
                         const std::optional<Zone>& clock);

// The clock to show results on: the one given with --offset or --tz, else the offset written in
// the time's text.
Zone shown_clock(const TimeText& text, const std::optional<Zone>& clock);

}  // namespace meridane::cli
