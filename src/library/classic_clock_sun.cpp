#include "library/classic_clock_sun.h"

#include "meridane/classic.hpp"

namespace meridane::library {

Direction ClassicClockSun::sun(std::chrono::sys_time<std::chrono::microseconds> instant,
                               std::chrono::seconds utc_offset) {
  using namespace std::chrono;
  const sys_time<microseconds> local = instant + utc_offset;
  const sys_days midnight = floor<days>(local);
  const year_month_day date(midnight);
  const microseconds time_of_day = local - midnight;
  const auto whole_hours = floor<hours>(time_of_day);
  const double minutes = duration<double, std::ratio<60>>(time_of_day - whole_hours).count();
  const double offset_hours = duration<double, std::ratio<3600>>(utc_offset).count();
  return classic::sun(
      place_, solar_day_of(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())),
      offset_hours, static_cast<double>(whole_hours.count()), minutes);
}

const SolarDay& ClassicClockSun::solar_day_of(unsigned month, unsigned day) {
  const auto key = std::make_pair(month, day);
  auto found = days_.find(key);
  if (found == days_.end()) found = days_.emplace(key, classic::solar_day(month, day)).first;
  return found->second;
}

}  // namespace meridane::library
