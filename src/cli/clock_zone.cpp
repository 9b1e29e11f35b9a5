#include "cli/clock_zone.h"

#include <stdexcept>
#include <string>

#include "cli/refusal.h"

namespace meridane::cli {

using std::chrono::seconds;

Zone zone_argument(std::string_view text) {
  try {
    return Zone::locate(text);
  } catch (const std::invalid_argument& refusal) {
    throw Refusal("--tz", with_echo(reason_of(refusal), text));
  }
}

TimeString shown_time(const Zone& clock, Instant instant) {
  return library::zone_time(instant, clock);
}

std::size_t shown_time_width(const Zone& clock, Instant from, bool with_fraction) {
  constexpr std::size_t kWholeSeconds = 25;  // 2026-06-21T12:00:00-05:00
  constexpr std::size_t kOffsetSeconds = 3;  // :30 in -00:44:30
  const bool offset_seconds = clock.offset_at(from) % std::chrono::minutes(1) != seconds(0);
  return kWholeSeconds + (with_fraction ? kFractionWidth : 0) +
         (offset_seconds ? kOffsetSeconds : 0);
}

Instant instant_of(std::string_view argument, const Zone& clock, LocalTime reading) {
  try {
    return library::instant_on(clock, reading);
  } catch (const std::invalid_argument& refusal) {
    throw Refusal(argument, reason_of(refusal));
  }
}

Instant instant_argument(std::string_view argument, const TimeText& text,
                         const std::optional<Zone>& clock) {
  if (text.offset) return Instant{text.local.time_since_epoch()} - *text.offset;
  if (!clock) {
    throw Refusal(argument,
                  "the time has no offset: add Z or one such as -05:00, or give --offset or --tz");
  }
  return instant_of(argument, *clock, text.local);
}

Zone shown_clock(const TimeText& text, const std::optional<Zone>& clock) {
  if (clock) return *clock;
  return Zone::fixed(text.offset.value_or(seconds(0)));
}

}  // namespace meridane::cli
