#include "meridane/zone.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "checks/arguments.h"
#include "library/zone_files.h"
#include "library/zone_table.h"

namespace meridane {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::seconds;

// Wider than any offset, so that a day's first instant lies within this much of its midnight
// read as UTC.
constexpr hours kBeyondAnyOffset{26};

// An instant this near the ends of Instant's range has no local reading that the type can hold;
// nor has a reading this near them instants that the type can hold and read again (every offset
// lies within 25 hours of UTC).
struct EndRoom {
  days length;
  const char* words;
};
constexpr EndRoom kReadingRoom{days(1), "a day"};
constexpr EndRoom kInstantsRoom{days(3), "three days"};

// Throws unless the count of microseconds from 1970 lies farther than the room from the ends.
void require_inside(const char* function, const char* argument, std::chrono::microseconds count,
                    EndRoom room) {
  if (count > Instant::min().time_since_epoch() + room.length &&
      count < Instant::max().time_since_epoch() - room.length) [[likely]] {
    return;
  }
  throw std::invalid_argument(std::string("meridane::Zone::") + function + ": " + argument +
                              " must lie more than " + room.words +
                              " inside the range of meridane::Instant, not " +
                              std::to_string(count.count()) + " microseconds from 1970");
}

std::string offset_name(seconds offset) {
  const long long total = offset.count();
  const long long magnitude = std::llabs(total);
  char text[32];
  if (magnitude % 60 == 0) {
    std::snprintf(text, sizeof text, "UTC%c%02lld:%02lld", total < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
  } else {
    std::snprintf(text, sizeof text, "UTC%c%02lld:%02lld:%02lld", total < 0 ? '-' : '+',
                  magnitude / 3600, magnitude / 60 % 60, magnitude % 60);
  }
  return text;
}

[[noreturn]] void refuse_zone(std::string_view name, const std::string& reason) {
  throw std::invalid_argument("meridane::Zone: '" + std::string(name) + "' " + reason);
}

}  // namespace

struct Zone::Table {
  library::ZoneTable table;
};

Zone::Zone() : name_("UTC") {}

Zone Zone::utc() { return Zone(); }

bool Zone::is_utc() const noexcept {
  return table_ == nullptr ? fixed_offset_ == std::chrono::seconds(0) : table_->table.always_utc();
}

Zone Zone::fixed(seconds offset) {
  checks::require_offset("meridane::Zone::fixed", "offset", offset, kWidestFixedOffset);
  Zone zone;
  zone.fixed_offset_ = offset;
  if (offset != seconds(0)) zone.name_ = offset_name(offset);
  return zone;
}

Zone Zone::locate(std::string_view name) {
  if (!library::is_zone_name(name)) {
    throw std::invalid_argument("meridane::Zone: '" + std::string(name) +
                                "' is not a time-zone name such as America/Toronto");
  }
  const std::string folder = library::zone_database_folder();
  const std::optional<std::string> bytes =
      library::zone_file_bytes(folder + "/" + std::string(name));
  if (!bytes) {
    throw std::invalid_argument("meridane::Zone: no time zone '" + std::string(name) + "' in " +
                                folder);
  }
  return from_tzif(*bytes, name);
}

Zone Zone::from_tzif(std::string_view bytes, std::string_view name) {
  Zone zone;
  try {
    zone.table_ = std::make_shared<const Table>(Table{library::ZoneTable::from_tzif(bytes)});
  } catch (const std::invalid_argument& refusal) {
    refuse_zone(name, refusal.what());
  }
  zone.name_ = name;
  return zone;
}

seconds Zone::offset_at(Instant instant) const {
  if (!table_) return fixed_offset_;
  return table_->table.offset_at(std::chrono::floor<seconds>(instant));
}

LocalTime Zone::local_time(Instant instant) const {
  require_inside("local_time", "instant", instant.time_since_epoch(), kReadingRoom);
  return LocalTime{(instant + offset_at(instant)).time_since_epoch()};
}

std::vector<Instant> Zone::instants_of(LocalTime reading) const {
  require_inside("instants_of", "reading", reading.time_since_epoch(), kInstantsRoom);
  const Instant as_utc{reading.time_since_epoch()};
  if (!table_) return {as_utc - fixed_offset_};
  const auto whole = std::chrono::floor<seconds>(as_utc);
  std::vector<Instant> instants;
  for (const std::chrono::sys_seconds instant : table_->table.instants_of(whole)) {
    instants.push_back(instant + (as_utc - whole));
  }
  return instants;
}

std::optional<LocalDay> Zone::day(std::chrono::year_month_day date) const {
  if (!date.ok()) throw std::invalid_argument("meridane::Zone::day: date is not a calendar date");
  // The first instant whose local reading is the date's midnight or later: the midnight itself,
  // or, where a change skipped it, the change.
  const auto first_instant_from = [this](std::chrono::local_days midnight) {
    const LocalTime reading{midnight};
    const std::vector<Instant> instants = instants_of(reading);
    if (!instants.empty()) return instants.front();
    std::chrono::sys_seconds before{midnight.time_since_epoch() - kBeyondAnyOffset};
    std::chrono::sys_seconds after{midnight.time_since_epoch() + kBeyondAnyOffset};
    while (after - before > seconds(1)) {
      const std::chrono::sys_seconds middle = before + (after - before) / 2;
      (local_time(middle) >= reading ? after : before) = middle;
    }
    return Instant{after};
  };
  const std::chrono::local_days midnight{date};
  const Instant start = first_instant_from(midnight);
  const Instant end = first_instant_from(midnight + days(1));
  if (end <= start) return std::nullopt;
  return LocalDay{start, end};
}

std::chrono::year_month_day Zone::date_of(Instant instant) const {
  constexpr std::chrono::local_days kFirstDay{std::chrono::year::min() / 1 / 1};
  constexpr std::chrono::local_days kLastDay{std::chrono::year::max() / 12 / 31};
  const std::chrono::local_days date = std::chrono::floor<days>(local_time(instant));
  if (date < kFirstDay || date > kLastDay) [[unlikely]] {
    throw std::invalid_argument(
        "meridane::Zone::date_of: instant must have its local date within the years " +
        std::to_string(static_cast<int>(std::chrono::year::min())) + " to " +
        std::to_string(static_cast<int>(std::chrono::year::max())) + ", not " +
        std::to_string(instant.time_since_epoch().count()) + " microseconds from 1970");
  }
  return std::chrono::year_month_day{date};
}

}  // namespace meridane
