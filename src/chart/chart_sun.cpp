#include "chart/chart_sun.h"

#include <memory>

#include "library/classic_clock_sun.h"
#include "meridane/precise.hpp"

namespace meridane::chart {

SunDirection engine_sun(ChartEngine engine, const Place& place, std::chrono::minutes utc_offset) {
  if (engine == ChartEngine::classic) {
    auto sun = std::make_shared<library::ClassicClockSun>(place);
    return [sun, utc_offset](Instant instant) { return sun->sun(instant, utc_offset); };
  }
  // std::function copies what it holds, and a Tracker is not copied: the copies share one.
  auto tracker = std::make_shared<precise::Tracker>(place);
  return [tracker](Instant instant) { return tracker->sun(instant); };
}

}  // namespace meridane::chart
