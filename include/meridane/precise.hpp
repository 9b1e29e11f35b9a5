// The precise engine: the sun's apparent topocentric position to about an arcsecond, from the
// IAU's standard routines (ERFA), for whole dates and instants in UTC.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "meridane/types.hpp"

namespace meridane::precise {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;  // UTC

struct Conditions {
  double height = 0;        // metres above sea level
  double pressure = 0;      // hPa; 0 means no refraction (geometric position)
  double temperature = 10;  // degrees Celsius, for refraction
  double dut1 = 0;          // UT1 - UTC in seconds, when the user knows it (|dut1| < 0.9)
};

Direction sun(const Place& place, Instant instant, const Conditions& conditions = {});
SolarDay solar_day(Instant instant);

struct RiseSetDay {
  std::optional<Instant> sunrise, sunset;
  bool up_all_day = false, down_all_day = false;
};

RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                          std::chrono::minutes utc_offset, double elevation = -0.8333,
                          const Conditions& conditions = {});

class Tracker {
 public:
  explicit Tracker(const Place& place, const Conditions& conditions = {});
  ~Tracker();
  Tracker(Tracker&&) noexcept;
  Tracker& operator=(Tracker&&) noexcept;
  Tracker(const Tracker&) = delete;
  Tracker& operator=(const Tracker&) = delete;

  Direction sun(Instant instant);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace meridane::precise
