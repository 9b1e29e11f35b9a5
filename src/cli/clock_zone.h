// The clock a command reads and shows its times on: UTC, a fixed offset (--offset, or the one
// written in --at), or a zone of the database (--tz) with its daylight-saving changes.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "cli/civil_time.h"
#include "cli/time_zone.h"

namespace meridane::cli {

class ClockZone {
 public:
  static ClockZone utc();
  static ClockZone fixed(std::chrono::seconds offset);
  static ClockZone named(TimeZone zone);

  // The offset east of UTC in force at the instant.
  std::chrono::seconds offset_at(Instant instant) const;

  // The instant as ISO 8601 text at the offset in force then; "Z" for UTC and for a fixed offset
  // of 0.
  TimeString shown(Instant instant) const;

  // Given the argument's name (for the message) and a reading of this clock. Returns the instant
  // it shows; the earlier one in the hour that a change back from daylight-saving time repeats.
  // Throws Refusal naming the argument for a reading in the hour that a change skips.
  Instant instant_of(std::string_view argument, LocalTime reading) const;

 private:
  std::chrono::seconds fixed_offset_{0};
  std::shared_ptr<const TimeZone> zone_;  // empty for UTC and fixed offsets
};

// Given the argument's name, its text as read, and the clock of --offset or --tz when given.
// Returns the instant: by the offset written in the text when there is one, by the clock
// otherwise. Throws Refusal naming the argument when the text has no offset and no clock is given.
Instant instant_argument(std::string_view argument, const TimeText& text,
                         const std::optional<ClockZone>& clock);

// The clock to show results on: the one given with --offset or --tz, else the offset written in
// the time's text.
ClockZone shown_clock(const TimeText& text, const std::optional<ClockZone>& clock);

}  // namespace meridane::cli
