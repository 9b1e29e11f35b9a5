#include "cli/track_schedule.h"

namespace meridane::cli {

Instant first_tick(Instant now, std::chrono::microseconds every) {
  const std::chrono::microseconds since_epoch = now.time_since_epoch();
  auto ticks = since_epoch / every;  // toward zero
  if (ticks * every < since_epoch) ++ticks;
  return Instant(ticks * every);
}

Instant next_tick(Instant last, Instant now, std::chrono::microseconds every) {
  const Instant following = last + every;
  return following >= now ? following : first_tick(now, every);
}

}  // namespace meridane::cli
