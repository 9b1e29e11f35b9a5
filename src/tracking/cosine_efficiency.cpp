// A heliostat's mirror: its cosine efficiency from the directions of the sun and the target, and
// its aim with that efficiency; a field's mirrors aimed at one receiver.
#include <cmath>
#include <stdexcept>
#include <string>

#include "checks/arguments.h"
#include "meridane/geometry.hpp"
#include "meridane/tracking.hpp"
#include "vectors/sky_vector.h"

namespace meridane::tracking {

// Both directions are checked under this function's public name, so an error speaks of the
// caller's arguments; the arithmetic is left to the vectors helper.
double cosine_efficiency(const Direction& sun, const Direction& target) {
  constexpr const char* kFunction = "meridane::tracking::cosine_efficiency";
  checks::require_direction(kFunction, checks::kSunNames, sun);
  checks::require_direction(kFunction, checks::kTargetNames, target);
  return vectors::cosine_efficiency(sun, target);
}

// Makes no checks of its own and relies on geometry::mirror_aim. When that finds no aim the result
// is empty; otherwise the efficiency it worked out is copied beside the aim.
std::optional<HeliostatAim> heliostat_aim(const Direction& sun, const Direction& target) {
  const std::optional<MirrorAim> aim = geometry::mirror_aim(sun, target);
  if (!aim) return std::nullopt;
  return HeliostatAim{*aim, aim->cosine_efficiency};
}

// Every argument is checked before the first aim is written, so a bad heliostat at the end of the
// list leaves out untouched.
void heliostat_aims(const Direction& sun, const Enu& receiver, std::span<const Enu> heliostats,
                    std::span<std::optional<HeliostatAim>> out) {
  constexpr const char* kFunction = "meridane::tracking::heliostat_aims";
  checks::require_one_each(kFunction, "out", out.size(), heliostats.size(), "aim", "heliostats");
  checks::require_direction(kFunction, checks::kSunNames, sun);
  checks::require_finite(kFunction, "receiver.east", receiver.east);
  checks::require_finite(kFunction, "receiver.north", receiver.north);
  checks::require_finite(kFunction, "receiver.up", receiver.up);
  for (std::size_t index = 0; index < heliostats.size(); ++index) {
    const Enu& heliostat = heliostats[index];
    // The common case is settled by three plain tests, without building a string for each mirror.
    const bool finite = std::isfinite(heliostat.east) && std::isfinite(heliostat.north) &&
                        std::isfinite(heliostat.up);
    // One of these three calls throws, and it names the field at fault: if only up is NaN, the
    // first two pass.
    if (!finite) [[unlikely]] {
      // The names are made only for the message.
      checks::require_finite(kFunction, checks::element_field("heliostats", index, "east"),
                             heliostat.east);
      checks::require_finite(kFunction, checks::element_field("heliostats", index, "north"),
                             heliostat.north);
      checks::require_finite(kFunction, checks::element_field("heliostats", index, "up"),
                             heliostat.up);
    }
    // Exact equality is meant: from the receiver's own point there is no direction to aim along.
    if (heliostat == receiver) [[unlikely]] {
      throw std::invalid_argument(std::string(kFunction) + ": heliostats[" + std::to_string(index) +
                                  "] is the receiver's own point, which it sees in no direction");
    }
  }
  // The target is the receiver as seen from the heliostat, so the heliostat comes first. A mirror
  // with no aim gets an empty entry, and the others are still answered.
  for (std::size_t i = 0; i < heliostats.size(); ++i) {
    out[i] = heliostat_aim(sun, target_direction(heliostats[i], receiver));
  }
}

}  // namespace meridane::tracking
