#include "precise/semidiameter.h"

#include <erfam.h>

#include <chrono>
#include <cmath>

#include "precise/time_scales.h"

namespace meridane::precise {
namespace {

// The sun's semidiameter at 1 au, arcseconds (the IAU's nominal solar radius).
constexpr double kSemidiameterAtOneAu = 959.63;

}  // namespace

double semidiameter_near_span(Instant instant) {
  // Days from J2000.0 and the mean anomaly of the Earth's orbit (Astronomical Almanac's low
  // precision formulae for the sun, good to 0.0001 au over two centuries either way).
  const Instant j2000 =
      std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} + std::chrono::hours{12};
  const double days_since_j2000 =
      std::chrono::duration<double>(instant - j2000).count() / ERFA_DAYSEC;
  const double mean_anomaly = (357.529 + 0.98560028 * days_since_j2000) * ERFA_DD2R;
  const double distance =
      1.00014 - 0.01671 * std::cos(mean_anomaly) - 0.00014 * std::cos(2 * mean_anomaly);
  return kSemidiameterAtOneAu / distance / 3600;
}

double semidiameter(Instant instant) {
  require_supported(instant);
  return semidiameter_near_span(instant);
}

}  // namespace meridane::precise
