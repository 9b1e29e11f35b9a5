// The classic engine's sun at an instant, for the faces that count time in instants (the command
// line, the charts) through meridane::Sun. The calculator's method knows a month and day and a
// clock time at an offset, so the instant is read as the local date and clock time at the offset
// given, as a user would type them; the year plays no part.
#pragma once

#include <chrono>
#include <map>
#include <utility>

#include "meridane/types.hpp"
#include "meridane/zone.hpp"

namespace meridane::classic {

class ClockSun {
 public:
  explicit ClockSun(const Place& place) : place_(place) {}

  // Given an instant (UTC) and the offset east of UTC of the clock it is read on.
  // Returns classic::sun for that local date and clock time: hours the whole hours of the day,
  // minutes the rest. The declination and equation of time of each local date are worked out
  // once (the calculator's method reads them from its data at every call).
  // Throws: as classic::sun at an instant.
  // Notes: not for use from several threads at once.
  [[nodiscard]] Direction sun(Instant instant, std::chrono::seconds utc_offset);

 private:
  const SolarDay& solar_day_of(unsigned month, unsigned day);

  Place place_;
  std::map<std::pair<unsigned, unsigned>, SolarDay> days_;
};

// The local date and clock time of an instant at an offset, as the classic engine reads them.
struct ClockReading {
  unsigned month = 1;
  unsigned day = 1;
  double hours = 0;    // whole hours of the clock time
  double minutes = 0;  // the rest, in minutes
};

// Given the instant, the offset and the name of the function asking (for the message).
// Returns the reading. Throws std::invalid_argument naming "utc_offset" for an offset beyond
// Zone::kWidestFixedOffset, and OutOfSpan when the local date's year lies outside the classic
// engine's years.
[[nodiscard]] ClockReading clock_reading(Instant instant, std::chrono::seconds utc_offset,
                                         const char* function);

}  // namespace meridane::classic
