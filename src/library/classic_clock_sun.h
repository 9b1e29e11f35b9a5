// The classic engine's sun at an instant, for the faces that count time in instants (the command
// line, the charts). The calculator's method knows a month and day and a clock time at an offset,
// so the instant is read as the local date and clock time at the offset given, as a user would
// type them; the year plays no part.
#pragma once

#include <chrono>
#include <map>
#include <utility>

#include "meridane/types.hpp"

namespace meridane::library {

class ClassicClockSun {
 public:
  explicit ClassicClockSun(const Place& place) : place_(place) {}

  // Given an instant (UTC, microseconds) and the offset east of UTC of the clock it is read on.
  // Returns classic::sun for that local date and clock time: hours the whole hours of the day,
  // minutes the rest. The declination and equation of time of each local date are worked out
  // once (the calculator's method reads them from its data at every call).
  // Notes: not for use from several threads at once.
  Direction sun(std::chrono::sys_time<std::chrono::microseconds> instant,
                std::chrono::seconds utc_offset);

 private:
  const SolarDay& solar_day_of(unsigned month, unsigned day);

  Place place_;
  std::map<std::pair<unsigned, unsigned>, SolarDay> days_;
};

}  // namespace meridane::library
