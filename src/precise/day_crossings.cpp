#include "precise/day_crossings.h"

#include "precise/arguments.h"
#include "precise/crossing_search.h"
#include "precise/crossing_steps.h"
#include "precise/observed_sun.h"

namespace meridane::precise {
namespace {

constexpr double kDaySeconds = 86400;

}  // namespace

DayCrossings day_crossings(const Place& place, std::chrono::year_month_day local_date,
                           std::chrono::seconds utc_offset, double elevation) {
  // The checks of sunrise_sunset(), which also refuses a year beyond the ephemeris.
  (void)sunrise_sunset(place, local_date, utc_offset, elevation, {.refraction = Refraction::off});
  const Conditions geometric{.refraction = Refraction::off};
  const Observer observer = observer_at(place, 0);
  const Instant midnight = std::chrono::sys_days{local_date} - utc_offset;
  const auto height_above = [&](double seconds) {
    return exact_sun(observer, after(midnight, seconds), geometric).elevation - elevation;
  };
  DayCrossings crossings;
  for (const Crossing& crossing : find_crossings(height_above, kDaySeconds, kCrossingSampleSeconds,
                                                 kCrossingToleranceSeconds)) {
    std::optional<Instant>& slot = crossing.upward ? crossings.upward : crossings.downward;
    if (!slot) slot = after(midnight, crossing.time);
  }
  crossings.crosses = crossings.upward || crossings.downward;
  return crossings;
}

}  // namespace meridane::precise
