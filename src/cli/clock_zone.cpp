#include "cli/clock_zone.h"

#include <string>
#include <utility>
#include <vector>

#include "cli/refusal.h"

namespace meridane::cli {

using std::chrono::seconds;

ClockZone ClockZone::utc() { return ClockZone(); }

ClockZone ClockZone::fixed(seconds offset) {
  ClockZone clock;
  clock.fixed_offset_ = offset;
  return clock;
}

ClockZone ClockZone::named(TimeZone zone) {
  ClockZone clock;
  clock.zone_ = std::make_shared<const TimeZone>(std::move(zone));
  return clock;
}

seconds ClockZone::offset_at(Instant instant) const {
  if (!zone_) return fixed_offset_;
  return zone_->offset_at(std::chrono::floor<seconds>(instant));
}

TimeString ClockZone::shown(Instant instant) const {
  const seconds offset = offset_at(instant);
  return iso_time(instant, offset, !zone_ && offset == seconds(0));
}

Instant ClockZone::instant_of(std::string_view argument, LocalTime reading) const {
  if (!zone_) return reading - fixed_offset_;
  const auto whole = std::chrono::floor<seconds>(reading);
  const std::vector<std::chrono::sys_seconds> instants = zone_->instants_of(whole);
  if (instants.empty()) {
    const TimeString text = iso_time(reading, seconds(0), false);
    throw Refusal(argument, "the clocks skip " +
                                std::string(text.view().substr(0, text.view().size() - 6)) +
                                " in that zone (a change to daylight-saving time)");
  }
  return instants.front() + (reading - whole);
}

Instant instant_argument(std::string_view argument, const TimeText& text,
                         const std::optional<ClockZone>& clock) {
  if (text.offset) return text.local - *text.offset;
  if (!clock) {
    throw Refusal(argument,
                  "the time has no offset: add Z or one such as -05:00, or give --offset or --tz");
  }
  return clock->instant_of(argument, text.local);
}

ClockZone shown_clock(const TimeText& text, const std::optional<ClockZone>& clock) {
  if (clock) return *clock;
  return ClockZone::fixed(text.offset.value_or(seconds(0)));
}

}  // namespace meridane::cli
