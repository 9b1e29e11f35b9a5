#include "cli/sun_source.h"

namespace meridane::cli {

SunSource::SunSource(const Request& request, bool many)
    : request_(request), classic_(request.place) {
  if (many && request.engine == Engine::precise) {
    tracker_.emplace(request.place, request.conditions);
  }
}

Direction SunSource::sun(Instant instant) {
  if (request_.engine == Engine::precise) {
    if (tracker_) return tracker_->sun(instant);
    return precise::sun(request_.place, instant, request_.conditions);
  }
  return classic_.sun(instant, request_.clock.offset_at(instant));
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

}  // namespace meridane::cli
