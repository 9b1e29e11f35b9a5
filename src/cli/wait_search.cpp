#include "cli/wait_search.h"

#include "cli/daylights.h"

namespace meridane::cli {

using std::chrono::days;
using std::chrono::sys_days;

std::optional<WaitMoment> next_moment(const Request& request, Instant now) {
  const WaitRequest& wait = *request.wait;
  const Instant earliest = now - kWaitGrace;
  const Instant latest = now + kWaitDays;
  // The noon is the same by every rule; the crossings are the event's.
  Daylights daylights(request,
                      wait.crossing == Crossing::transit ? std::nullopt : request.event_elevation);
  const Zone& clock = request.clock;
  // The dates whose events' moments can fall between the two, and the date before them, whose
  // sunset may come after its midnight.
  const sys_days first = sys_days(clock.date_of(earliest - wait.shift)) - days(1);
  const sys_days last(clock.date_of(latest - wait.shift));
  std::optional<WaitMoment> next;
  for (sys_days date = first; date <= last; date += days(1)) {
    const std::chrono::year_month_day local_date(date);
    if (!clock.day(local_date)) continue;  // a date the zone skipped has no events
    const RiseSetDay day = daylights.day(local_date, "the clock");
    const std::optional<SkyEvent>& event = wait.crossing == Crossing::rising    ? day.sunrise
                                           : wait.crossing == Crossing::setting ? day.sunset
                                                                                : day.noon;
    if (!event) continue;
    const Instant at = std::chrono::round<std::chrono::seconds>(event->instant);
    const Instant moment = at + wait.shift;
    if (moment < earliest || moment > latest) continue;
    if (!next || moment < next->moment) next = WaitMoment{at, moment};
  }
  return next;
}

bool sun_above_threshold(const Request& request, Instant instant) {
  if (!request.event_elevation) {
    Sun sun(request.engine, request.place, request.conditions, request.clock);
    return sun.position(instant).is_up;
  }
  // The centre's geometric elevation, whatever the air.
  precise::Conditions airless =
      request.engine == Engine::precise ? request.conditions : precise::Conditions{};
  airless.refraction = precise::Refraction::off;
  Sun sun(request.engine, request.place, airless, request.clock);
  return sun(instant).elevation >= *request.event_elevation;
}

}  // namespace meridane::cli
