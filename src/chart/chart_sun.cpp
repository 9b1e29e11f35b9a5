#include "chart/chart_sun.h"

#include <cmath>
#include <map>
#include <memory>

#include "meridane/classic.hpp"
#include "meridane/precise.hpp"

namespace meridane::chart {
namespace {

constexpr double kMinutesPerHour = 60.0;

// The classic engine's sun at an instant, with the declination and equation of time of each local
// date worked out once (the calculator's method reads them from its data for every call).
class ClassicSun {
 public:
  ClassicSun(const Place& place, std::chrono::minutes utc_offset)
      : place_(place), utc_offset_(utc_offset) {}

  Direction operator()(Instant instant) {
    using namespace std::chrono;
    const auto local = instant + utc_offset_;
    const sys_days day = floor<days>(local);
    const double minutes_of_day = duration<double, std::ratio<60>>(local - day).count();
    const double hours = std::floor(minutes_of_day / kMinutesPerHour);
    return classic::sun(place_, solar_day_of(year_month_day{day}),
                        static_cast<double>(utc_offset_.count()) / kMinutesPerHour, hours,
                        minutes_of_day - hours * kMinutesPerHour);
  }

 private:
  const SolarDay& solar_day_of(std::chrono::year_month_day date) {
    const unsigned month = static_cast<unsigned>(date.month());
    const unsigned day = static_cast<unsigned>(date.day());
    const auto key = std::pair{month, day};
    auto found = days_.find(key);
    if (found == days_.end()) found = days_.emplace(key, classic::solar_day(month, day)).first;
    return found->second;
  }

  Place place_;
  std::chrono::minutes utc_offset_;
  std::map<std::pair<unsigned, unsigned>, SolarDay> days_;
};

}  // namespace

SunDirection engine_sun(ChartEngine engine, const Place& place, std::chrono::minutes utc_offset) {
  if (engine == ChartEngine::classic) {
    auto sun = std::make_shared<ClassicSun>(place, utc_offset);
    return [sun](Instant instant) { return (*sun)(instant); };
  }
  // std::function copies what it holds, and a Tracker is not copied: the copies share one.
  auto tracker = std::make_shared<precise::Tracker>(place);
  return [tracker](Instant instant) { return tracker->sun(instant); };
}

}  // namespace meridane::chart
