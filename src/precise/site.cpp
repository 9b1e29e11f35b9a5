// The Site: one place's sky over time, from the daily nodes of the slowly changing sky.
#include <cstddef>
#include <stdexcept>

#include "meridane/precise.hpp"
#include "precise/arguments.h"
#include "precise/local_sky.h"

namespace meridane::precise {
namespace {

[[noreturn]] void reject_moved_from() {
  throw std::logic_error("meridane::precise: a moved-from Site has no place");
}

}  // namespace

struct Site::Cache {
  LocalSky sky;
};

Site::Site(const Place& place, const Conditions& conditions) {
  require_place(place);
  require_conditions(conditions);
  // Built only once both checks pass, because LocalSky does not check its arguments.
  cache_ =
      std::make_unique<Cache>(Cache{LocalSky(observer_at(place, conditions.height), conditions)});
}

// Defaulted here, where Cache is a complete type and can be destroyed.
Site::~Site() = default;
Site::Site(Site&&) noexcept = default;
Site& Site::operator=(Site&&) noexcept = default;

Direction Site::sun(Instant instant) {
  // Moving a Site away leaves its cache empty, so this test must precede any use of it.
  if (!cache_) reject_moved_from();
  require_supported(instant);
  return cache_->sky.sun(instant);
}

void Site::sun(std::span<const Instant> instants, std::span<Direction> out) {
  if (!cache_) reject_moved_from();
  require_one_direction_each("out", out.size(), instants.size(), "instants");
  // Every instant is checked before the first write, so an unsupported one throws with out still
  // untouched.
  for (const Instant instant : instants) require_supported(instant);
  for (std::size_t i = 0; i < instants.size(); ++i) out[i] = cache_->sky.sun(instants[i]);
}

}  // namespace meridane::precise
