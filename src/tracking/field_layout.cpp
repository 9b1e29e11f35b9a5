// A heliostat field's layout: the direction from each heliostat to the tower's receiver.
#include <cmath>
#include <stdexcept>
#include <string>

#include "checks/arguments.h"
#include "meridane/tracking.hpp"
#include "vectors/sky_vector.h"

namespace meridane::tracking {
namespace {

constexpr const char* kFunction = "meridane::tracking::target_direction";

struct EnuNames {
  const char* east;
  const char* north;
  const char* up;
};

void require_point(const Enu& point, const EnuNames& names) {
  checks::require_finite(kFunction, names.east, point.east);
  checks::require_finite(kFunction, names.north, point.north);
  checks::require_finite(kFunction, names.up, point.up);
}

}  // namespace

Direction target_direction(const Enu& heliostat, const Enu& receiver) {
  require_point(heliostat, {"heliostat.east", "heliostat.north", "heliostat.up"});
  require_point(receiver, {"receiver.east", "receiver.north", "receiver.up"});
  if (heliostat == receiver) {
    throw std::invalid_argument(std::string(kFunction) +
                                ": receiver is the heliostat's own point, seen in no direction");
  }
  vectors::SkyVector offset{receiver.east - heliostat.east, receiver.north - heliostat.north,
                            receiver.up - heliostat.up};
  // Points near both ends of the doubles' range differ by more than a double holds: halved
  // first, the offset keeps its direction.
  if (!std::isfinite(offset.east) || !std::isfinite(offset.north) || !std::isfinite(offset.up)) {
    offset = {receiver.east / 2 - heliostat.east / 2, receiver.north / 2 - heliostat.north / 2,
              receiver.up / 2 - heliostat.up / 2};
  }
  return vectors::direction_of(offset);
}

}  // namespace meridane::tracking
