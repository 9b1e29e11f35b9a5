// The one choice of engine the faces make: the sun at an instant by either engine.
#include <stdexcept>
#include <string>

#include "checks/arguments.h"
#include "classic/classic_clock_sun.h"
#include "meridane/classic.hpp"
#include "meridane/engine.hpp"
#include "meridane/geometry.hpp"
#include "precise/sunrise_rule.h"

namespace meridane {

std::string_view to_string(Engine engine) noexcept {
  return engine == Engine::classic ? "classic" : "precise";
}

std::optional<Engine> engine_named(std::string_view name) noexcept {
  if (name == "classic") return Engine::classic;
  if (name == "precise") return Engine::precise;
  return std::nullopt;
}

struct Sun::State {
  std::optional<precise::Site> site;         // the precise engine's
  std::optional<classic::ClockSun> classic;  // the classic engine's
};

Sun::Sun(Engine engine, const Place& place, const precise::Conditions& conditions, Zone clock)
    : engine_(engine),
      place_(place),
      conditions_(conditions),
      clock_(std::move(clock)),
      state_(std::make_unique<State>()) {
  if (engine == Engine::precise) {
    state_->site.emplace(place, conditions);
    return;
  }
  checks::require_place("meridane::Sun", place);
  // The classic engine is geometric: the default conditions, or the geometric choice made plain.
  if (!(conditions == precise::Conditions{}) &&
      !(conditions == precise::Conditions{.refraction = precise::Refraction::off})) {
    throw std::invalid_argument(
        "meridane::Sun: conditions are the precise engine's; the classic engine takes none");
  }
  state_->classic.emplace(place);
}

Sun::~Sun() = default;
Sun::Sun(Sun&&) noexcept = default;
Sun& Sun::operator=(Sun&&) noexcept = default;

Direction Sun::operator()(Instant instant) {
  if (!state_) throw std::logic_error("meridane::Sun: a moved-from Sun has no engine");
  if (state_->site) return state_->site->sun(instant);
  return state_->classic->sun(instant, clock_.offset_at(instant));
}

SunPosition Sun::position(Instant instant) {
  const Direction sun = (*this)(instant);
  if (engine_ == Engine::classic) return {sun, sun.elevation >= classic::kPresetElevation};
  return {sun, precise::up_by_sunrise_rule(sun, instant, conditions_)};
}

std::optional<MirrorAim> Sun::mirror_aim(const Direction& sun, const Direction& target) const {
  if (engine_ == Engine::classic) return classic::mirror_aim(sun, target);
  return geometry::mirror_aim(sun, target);
}

std::optional<Strike> Sun::surface_strike(const Direction& sun, const Surface& surface) const {
  if (engine_ == Engine::classic) return classic::surface_strike(sun, surface);
  return geometry::surface_strike(sun, surface);
}

}  // namespace meridane
