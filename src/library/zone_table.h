// A time zone's table as a TZif file of the system's database holds it: its offsets from UTC
// through history and, past its table, by its footer rule.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/posix_zone_rule.h"

namespace meridane::library {

class ZoneTable {
 public:
  // Given the bytes of a TZif file, version 2 or later (the 64-bit table and its footer rule).
  // Returns the table. Throws std::invalid_argument saying why the bytes are refused: not such a
  // file, transitions out of order, an offset of 25 hours or more (none is nearly so wide), or
  // leap seconds in the table (the "right/" zones, whose transitions count the leap seconds: read
  // as UTC they would put every change some 27 seconds late).
  static ZoneTable from_tzif(std::string_view bytes);

  // Given an instant (whole seconds, UTC). Returns the offset east of UTC in force then.
  std::chrono::seconds offset_at(std::chrono::sys_seconds instant) const;

  // Given a clock reading in whole seconds, counted as if the clock showed UTC.
  // Returns the instants at which the zone's clock shows it, earliest first: one as a rule, two
  // in the hour that a change back from daylight-saving time repeats, none in the hour that a
  // change to it skips.
  std::vector<std::chrono::sys_seconds> instants_of(std::chrono::sys_seconds clock_reading) const;

  // Whether the offset is 0 at every instant: no transition, a first offset of 0, and a footer
  // rule (if any) of 0 without daylight-saving time.
  bool always_utc() const noexcept;

 private:
  std::vector<std::int64_t> transitions_;  // instants, seconds since 1970 UTC, ascending
  std::vector<std::int32_t> offsets_;      // offsets_[i] in force from transitions_[i]
  std::int32_t first_offset_ = 0;          // before the first transition
  std::optional<PosixZoneRule> rule_;      // after the last transition, when the file has one
};

}  // namespace meridane::library
