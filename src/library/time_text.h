// Instants as ISO 8601 text and back, the one implementation of the library's format_instant and
// parse_instant and of the command line's times: the text as written (its clock reading and its
// offset, if any), the instant a clock shows a reading at, and the text of an instant at an offset,
// made without allocating (a table writes one for each of its rows).
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "checks/text_cursor.h"
#include "meridane/zone.hpp"

namespace meridane::library {

// The name the messages of time text begin with.
inline constexpr std::string_view kParseFunction = "meridane::parse_instant";

// A time as written: the date and clock reading, and the offset when the text gives one.
struct TimeText {
  LocalTime local;                             // the date and clock time as written
  std::optional<std::chrono::seconds> offset;  // from "Z" or "+05:30"; empty when not written
};

// The date that begins a time's text, "YYYY-MM-DD", read from the cursor; whether it is a date of
// the calendar is not checked (2026-02-30 is read). Nothing when the text is not of that form.
std::optional<std::chrono::year_month_day> read_date(checks::TextCursor& cursor);

// Given "YYYY-MM-DDTHH:MM[:SS[.fffffffff]]" with an optional "Z" or offset ("+05:30", "+0530",
// "-05"); a blank or "t" may take the place of "T", "z" that of "Z", a comma that of the point.
// Up to 9 decimals of a second (date -Ins, date --rfc-3339=ns) are read, kept to the microsecond
// (the digits beyond it dropped).
// Returns the clock reading and the offset. Throws std::invalid_argument, "meridane::parse_instant:
// " and what is wrong, for other text, an impossible date or time (2026-02-30, 24:00, a second of
// 60) or an offset beyond Zone::kWidestFixedOffset.
TimeText read_time_text(std::string_view text);

// Given a zone and a reading of its clock. Returns the instant at which the clock shows it, the
// earlier one in the hour that a change back from daylight-saving time repeats. Throws
// std::invalid_argument, "meridane::parse_instant: the clocks skip 2026-03-08T02:30:00 in that zone
// (a change to daylight-saving time)", for a reading that a change skips.
Instant instant_on(const Zone& zone, LocalTime reading);

// The ISO 8601 text of an instant, held in place.
struct TimeString {
  std::array<char, 48> characters;
  std::size_t length;
  [[nodiscard]] std::string_view view() const { return {characters.data(), length}; }
};

// The instant shown at an offset: "2026-06-21T12:00:00-05:00", with ".ffffff" when the instant is
// not a whole second, "Z" when `utc` is set, and ":SS" in the offset when it is not a whole
// minute. Any year of the instant's range (from 1 to 9999 in four digits, beyond in more or with
// a minus sign). The instant lies at least a day inside Instant's range.
TimeString iso_time(Instant instant, std::chrono::seconds offset, bool utc);

// The instant on the zone's clock, as format_instant writes it. Throws as Zone::local_time does.
TimeString zone_time(Instant instant, const Zone& zone);

// "2026-06-21".
TimeString iso_date(std::chrono::year_month_day date);

// Writes the value with at least `width` digits (a minus sign before them) at `out`; returns the
// end. For the other texts of times made in place.
char* put_number(char* out, std::int64_t value, int width);

}  // namespace meridane::library
