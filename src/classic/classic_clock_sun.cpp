#include "classic/classic_clock_sun.h"

#include <stdexcept>
#include <string>

#include "checks/arguments.h"
#include "classic/classic_numbers.h"
#include "meridane/classic.hpp"

namespace meridane::classic {

ClockReading clock_reading(Instant instant, std::chrono::seconds utc_offset, const char* function) {
  using namespace std::chrono;
  constexpr sys_days kFirstDay = year{kFirstYear} / 1 / 1;
  constexpr sys_days kLastDay = year{kLastYear} / 12 / 31;
  checks::require_offset(function, "utc_offset", utc_offset, Zone::kWidestFixedOffset);
  // Near the ends of its type an instant is far beyond the years, and its local reading would
  // overflow: it is not made.
  const bool readable = instant > Instant::min() + days(1) && instant < Instant::max() - days(1);
  const Instant local = readable ? instant + utc_offset : instant;
  const sys_days midnight = floor<days>(local);
  if (!readable || midnight < kFirstDay || midnight > kLastDay) {
    throw OutOfSpan(std::string(function) + ": instant's local date lies outside the years " +
                        std::to_string(kFirstYear) + " to " + std::to_string(kLastYear),
                    kFirstYear, kLastYear);
  }
  const year_month_day date(midnight);
  const microseconds time_of_day = local - midnight;
  const auto whole_hours = floor<hours>(time_of_day);
  return {static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
          static_cast<double>(whole_hours.count()),
          duration<double, std::ratio<60>>(time_of_day - whole_hours).count()};
}

Direction ClockSun::sun(Instant instant, std::chrono::seconds utc_offset) {
  const ClockReading reading = clock_reading(instant, utc_offset, "meridane::classic::sun");
  return classic::sun(place_, solar_day_of(reading.month, reading.day),
                      {reading.hours, reading.minutes}, utc_offset);
}

const SolarDay& ClockSun::solar_day_of(unsigned month, unsigned day) {
  const auto key = std::make_pair(month, day);
  auto found = days_.find(key);
  if (found == days_.end()) found = days_.emplace(key, classic::solar_day(month, day)).first;
  return found->second;
}

Direction sun(const Place& place, Instant instant, std::chrono::seconds utc_offset) {
  constexpr const char* kFunction = "meridane::classic::sun";
  // The arguments before the span: a bad place is refused as such at any instant.
  checks::require_place(kFunction, place);
  (void)to_real(place.longitude, kFunction, "place.longitude");
  const ClockReading reading = clock_reading(instant, utc_offset, kFunction);
  return sun(place, solar_day(reading.month, reading.day), {reading.hours, reading.minutes},
             utc_offset);
}

Direction sun(const Place& place, Instant instant, const Zone& zone) {
  return sun(place, instant, zone.offset_at(instant));
}

}  // namespace meridane::classic
