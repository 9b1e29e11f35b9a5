// Time zones: the local clock of a place, as an IANA zone of the system's database (with its
// daylight-saving changes through history and by its rule after them) or as a fixed offset from
// UTC. A Zone turns instants into local clock readings and back, and gives the span of a local
// date, so that a day's sunrise and sunset belong to the date people live it on; format_instant
// and parse_instant write and read instants as ISO 8601 text on such a clock.
//
// Offsets are east of UTC, in seconds: local time = UTC + offset (-5 h for Eastern Standard Time).
// A Zone is a small value, cheap to copy (zones read from files share their table), and safe to
// use from several threads at once. Every function that takes an instant or a reading also takes
// any std::chrono::sys_time or local_time, rounded down to the microsecond. Nothing here prints or
// ends the process.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meridane/types.hpp"

namespace meridane {

// A reading of a local clock, to the microsecond, without its zone.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The instants of one local date: from its first instant (its midnight, or the first instant
// after the midnight a change skipped) up to the first instant of the next date, not included.
// 24 hours as a rule; 23 or 25 on the days of a daylight-saving change.
struct LocalDay {
  Instant start{};
  Instant end{};
  friend bool operator==(const LocalDay&, const LocalDay&) = default;
};

class Zone {
 public:
  // The widest fixed offset taken, either side of UTC: every civil clock in use lies within it.
  static constexpr std::chrono::hours kWidestFixedOffset{18};

  // UTC itself.
  Zone();
  [[nodiscard]] static Zone utc();

  // A clock at a fixed offset from UTC, whole seconds, within kWidestFixedOffset either way, both
  // ends included (std::chrono::hours(-5), minutes(330)).
  //   Throws:  std::invalid_argument naming "offset" for an offset beyond it.
  [[nodiscard]] static Zone fixed(std::chrono::seconds offset);

  // An IANA zone by its name ("America/Toronto", "Etc/GMT+5", "UTC").
  //   Given:   the name: components of letters, digits, '_', '-' and '+' separated by '/' (no
  //            "." or "..", not absolute), looked up in $TZDIR, else /usr/share/zoneinfo; the
  //            database's links ("US/Eastern") are followed.
  //   Returns: the zone as its TZif file (version 2 or later) gives it.
  //   Throws:  std::invalid_argument naming the zone when the name is not a zone name, no such
  //            zone is installed, or its file is not a zone file: malformed, transitions out of
  //            order, an offset of 25 hours or more, or a "right/" zone that counts leap seconds
  //            (its changes would come some 27 seconds late on a UTC clock).
  [[nodiscard]] static Zone locate(std::string_view name);

  // A zone from the bytes of a TZif file, under the name given; as locate() reads it.
  [[nodiscard]] static Zone from_tzif(std::string_view bytes, std::string_view name);

  // "UTC", "UTC+05:30" for a fixed offset (seconds shown when not whole minutes), or the IANA
  // name the zone was located by.
  [[nodiscard]] const std::string& name() const noexcept { return name_; }

  // Whether the offset never changes: UTC and the fixed offsets (not a named zone, even one such
  // as "Etc/GMT+5" that keeps one offset).
  [[nodiscard]] bool is_fixed() const noexcept { return table_ == nullptr; }

  // Whether the clock is UTC itself at every instant: utc(), fixed(0), or a zone whose file never
  // leaves UTC (UTC, Etc/UTC, Etc/GMT, Zulu: no change of offset, offset 0, no daylight-saving
  // rule). Not a zone that is at UTC only for part of the time or of its history (Europe/London,
  // Africa/Abidjan).
  [[nodiscard]] bool is_utc() const noexcept;

  // The offset from UTC in force at the instant, any instant: a zone's rule after its table is
  // carried on to the end of the calendar's years and held beyond them.
  [[nodiscard]] std::chrono::seconds offset_at(Instant instant) const;
  template <typename Duration>
  [[nodiscard]] std::chrono::seconds offset_at(std::chrono::sys_time<Duration> instant) const {
    return offset_at(to_instant(instant));
  }

  // The local clock's reading at the instant.
  //   Throws:  std::invalid_argument naming "instant" within a day of the ends of Instant's range
  //            (some 292,000 years from 1970), where the reading would overflow.
  [[nodiscard]] LocalTime local_time(Instant instant) const;
  template <typename Duration>
  [[nodiscard]] LocalTime local_time(std::chrono::sys_time<Duration> instant) const {
    return local_time(to_instant(instant));
  }

  // Given a local clock reading. Returns the instants at which the clock shows it, earliest
  // first, to the microsecond of the reading: one as a rule, two in the hour that a change back
  // from daylight-saving time repeats, none in the hour (or the day) that a change skips.
  //   Throws:  std::invalid_argument naming "reading" within three days of the ends of
  //            Instant's range, where its instants could not be read again.
  [[nodiscard]] std::vector<Instant> instants_of(LocalTime reading) const;
  template <typename Duration>
  [[nodiscard]] std::vector<Instant> instants_of(std::chrono::local_time<Duration> reading) const {
    // As an instant would be taken: rounded down, and held within the type's range.
    const Instant as_utc = to_instant(std::chrono::sys_time<Duration>{reading.time_since_epoch()});
    return instants_of(LocalTime{as_utc.time_since_epoch()});
  }

  // Given a date of the proleptic Gregorian calendar. Returns its span on this clock; empty for a
  // date the zone skipped whole (Pacific/Apia 2011-12-30, when Samoa crossed the date line).
  //   Throws:  std::invalid_argument for a date that is not valid (2026-02-30, or a year beyond
  //            std::chrono's -32767 to 32767).
  [[nodiscard]] std::optional<LocalDay> day(std::chrono::year_month_day date) const;

  // The local date at the instant.
  //   Throws:  std::invalid_argument naming "instant" when that date lies beyond the calendar's
  //            years, -32767 to 32767 (std::chrono::year's range).
  [[nodiscard]] std::chrono::year_month_day date_of(Instant instant) const;
  template <typename Duration>
  [[nodiscard]] std::chrono::year_month_day date_of(std::chrono::sys_time<Duration> instant) const {
    return date_of(to_instant(instant));
  }

 private:
  struct Table;
  std::chrono::seconds fixed_offset_{0};
  std::shared_ptr<const Table> table_;  // empty for UTC and the fixed offsets
  std::string name_;
};

// Instants as text, in the forms the command line writes and reads (ISO 8601).

// An instant as ISO 8601 text on the zone's clock, at the offset in force then:
// "2026-06-21T12:00:00-05:00". The seconds are always written, ".ffffff" after them when the
// instant is not a whole second; "Z" stands for the offset on UTC itself (Zone::utc() or a fixed
// offset of 0; a named zone writes "+00:00"), and the offset has seconds (":SS") when it is not a
// whole number of minutes (a local mean time, "-00:44:30"; ISO 8601 has no such offset, and
// parse_instant reads none). Years 0 to 9999 have four digits, later ones more, earlier ones a
// minus sign ("-0001").
//   Throws:  std::invalid_argument as Zone::local_time does, within a day of the ends of
//            Instant's range.
[[nodiscard]] std::string format_instant(Instant instant, const Zone& zone = {});
template <typename Duration>
[[nodiscard]] std::string format_instant(std::chrono::sys_time<Duration> instant,
                                         const Zone& zone = {}) {
  return format_instant(to_instant(instant), zone);
}

// The instant that ISO 8601 text names, on the zone's clock when the text gives no offset.
//   Given:   "YYYY-MM-DDTHH:MM", then optionally ":SS" and up to 9 decimals of the second (as
//            date -Ins writes them; kept to the microsecond, the digits beyond it dropped), then
//            optionally "Z" or an offset ("+05:30", "+0530", "-05", within 18 hours); a blank or
//            "t" may take the place of "T", "z" that of "Z", a comma that of the point. Without an
//            offset the text is a reading of the zone's clock: in the hour that a change back from
//            daylight-saving time repeats, the earlier of its two instants.
//   Throws:  std::invalid_argument beginning "meridane::parse_instant: " and saying what is wrong,
//            the text quoted (control characters shown as '?', cut after 40 characters): "'...'
//            is not a time: give one such as 2026-06-21T12:00-05:00", "at most 9 decimals of a
//            second", "no such date in '...'" (2026-02-30), "no such time of day in '...'" (24:00,
//            a second of 60), "offset '...' is beyond 18 hours", "the clocks skip
//            2026-03-08T02:30:00 in that zone (a change to daylight-saving time)".
[[nodiscard]] Instant parse_instant(std::string_view text, const Zone& zone = {});

}  // namespace meridane
