#include "classic/classic_clock_sun.h"

#include <stdexcept>
#include <string>

#include "meridane/classic.hpp"

namespace meridane::classic {

ClockReading clock_reading(Instant instant, std::chrono::seconds utc_offset, const char* function) {
  using namespace std::chrono;
  const Instant local = instant + utc_offset;
  const sys_days midnight = floor<days>(local);
  const year_month_day date(midnight);
  const int year = static_cast<int>(date.year());
  if (year < classic::kFirstYear || year > classic::kLastYear) {
    throw std::invalid_argument(std::string(function) + ": instant's local year " +
                                std::to_string(year) + " lies outside 1 to 9999");
  }
  const microseconds time_of_day = local - midnight;
  const auto whole_hours = floor<hours>(time_of_day);
  return {static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
          static_cast<double>(whole_hours.count()),
          duration<double, std::ratio<60>>(time_of_day - whole_hours).count(),
          duration<double, std::ratio<3600>>(utc_offset).count()};
}

Direction ClockSun::sun(Instant instant, std::chrono::seconds utc_offset) {
  const ClockReading reading = clock_reading(instant, utc_offset, "meridane::classic::sun");
  return classic::sun(place_, solar_day_of(reading.month, reading.day), reading.offset_hours,
                      reading.hours, reading.minutes);
}

const SolarDay& ClockSun::solar_day_of(unsigned month, unsigned day) {
  const auto key = std::make_pair(month, day);
  auto found = days_.find(key);
  if (found == days_.end()) found = days_.emplace(key, classic::solar_day(month, day)).first;
  return found->second;
}

Direction sun(const Place& place, Instant instant, std::chrono::seconds utc_offset) {
  const ClockReading reading = clock_reading(instant, utc_offset, "meridane::classic::sun");
  return sun(place, solar_day(reading.month, reading.day), reading.offset_hours, reading.hours,
             reading.minutes);
}

Direction sun(const Place& place, Instant instant, const Zone& zone) {
  return sun(place, instant, zone.offset_at(instant));
}

}  // namespace meridane::classic
