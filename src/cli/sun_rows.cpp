#include "cli/sun_rows.h"

#include <stdexcept>

#include "cli/clock_zone.h"
#include "cli/engine_span.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

bool has_fraction(std::chrono::microseconds length) {
  return length % std::chrono::seconds(1) != std::chrono::microseconds(0);
}

}  // namespace

std::size_t row_time_width(const Request& request) {
  // Rows at steps start at --from; a single row, or the feed's first, at --at.
  const Instant first = request.step.count() ? request.from : request.at;
  const bool fractions = has_fraction(first.time_since_epoch()) || has_fraction(request.step) ||
                         has_fraction(request.every);
  return shown_time_width(request.clock, first, fractions);
}

namespace {

bool apparent(const Request& request) {
  return request.engine == Engine::precise && precise::refracts(request.conditions);
}

}  // namespace

std::string_view sun_group(const Request& request) {
  return apparent(request) ? "apparent sun" : "geometric sun";
}

std::string_view elevation_key(const Request& request) {
  return apparent(request) ? kApparentElevationKey : kGeometricElevationKey;
}

void check_sun_at(Sun& sun, const Request& request, Instant instant, std::string_view argument) {
  try {
    (void)sun(instant);
  } catch (const OutOfSpan&) {
    throw Refusal(argument,
                  outside_span(request.engine, shown_time(request.clock, instant).view()));
  }
}

}  // namespace meridane::cli
