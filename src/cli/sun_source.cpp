#include "cli/sun_source.h"

namespace meridane::cli {

using std::chrono::duration;
using std::chrono::microseconds;

SunSource::SunSource(const Request& request, bool many) : request_(request) {
  if (many && request.engine == Engine::precise) {
    tracker_.emplace(request.place, request.conditions);
  }
}

Direction SunSource::sun(Instant instant) {
  if (request_.engine == Engine::precise) {
    if (tracker_) return tracker_->sun(instant);
    return precise::sun(request_.place, instant, request_.conditions);
  }
  const std::chrono::seconds offset = request_.clock.offset_at(instant);
  const LocalTime local = instant + offset;
  const auto midnight = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day date(midnight);
  const microseconds time_of_day = local - midnight;
  const auto hours = std::chrono::floor<std::chrono::hours>(time_of_day);
  const double minutes = duration<double, std::ratio<60>>(time_of_day - hours).count();
  const double offset_hours = duration<double, std::ratio<3600>>(offset).count();
  return classic::sun(
      request_.place,
      classic_day(static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())),
      offset_hours, static_cast<double>(hours.count()), minutes);
}

std::optional<Direction> SunSource::mirror_aim(const Direction& sun,
                                               const Direction& target) const {
  if (request_.engine == Engine::classic) return classic::mirror_aim(sun, target);
  return meridane::mirror_aim(sun, target);
}

std::optional<Strike> SunSource::surface_strike(const Direction& sun,
                                                const Orientation& surface) const {
  if (request_.engine == Engine::classic) {
    return classic::surface_strike(sun, surface.tilt, surface.slope);
  }
  return meridane::surface_strike(sun, surface.tilt, surface.slope);
}

const SolarDay& SunSource::classic_day(unsigned month, unsigned day) {
  const auto key = std::make_pair(month, day);
  auto found = classic_days_.find(key);
  if (found == classic_days_.end()) {
    found = classic_days_.emplace(key, classic::solar_day(month, day)).first;
  }
  return found->second;
}

}  // namespace meridane::cli
