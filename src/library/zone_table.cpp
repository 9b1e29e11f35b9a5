#include "library/zone_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace meridane::library {
namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

constexpr std::string_view kMagic = "TZif";
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kTypeRecordSize = 6;  // 32-bit offset, daylight flag, abbreviation index
// Offsets of a day or more are no clock's: POSIX rules stop below 25 hours.
constexpr std::int32_t kWidestOffsetSeconds = 25 * 3600;

[[noreturn]] void refuse(const std::string& reason) { throw std::invalid_argument(reason); }

constexpr const char* kNotAZoneFile = "is not a time-zone file";

// The six counts of a TZif header, in the file's order.
struct Counts {
  std::uint32_t ut_indicators, standard_indicators, leap_seconds, transitions, types, characters;
};

std::uint32_t big_endian_32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t index = 0; index < 4; ++index) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
  }
  return value;
}

std::int64_t big_endian_64(std::string_view bytes, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t index = 0; index < 8; ++index) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
  }
  return static_cast<std::int64_t>(value);
}

std::optional<Counts> header(std::string_view bytes, std::size_t at) {
  if (bytes.size() < at + kHeaderSize || bytes.substr(at, kMagic.size()) != kMagic) {
    return std::nullopt;
  }
  std::array<std::uint32_t, 6> counts{};
  for (std::size_t index = 0; index < counts.size(); ++index) {
    counts[index] = big_endian_32(bytes, at + 20 + 4 * index);
  }
  return Counts{counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]};
}

// The size of a data block whose times take `time_size` bytes.
std::uint64_t block_size(const Counts& counts, std::uint64_t time_size) {
  return counts.transitions * (time_size + 1) + std::uint64_t{counts.types} * kTypeRecordSize +
         counts.characters + counts.leap_seconds * (time_size + 4) + counts.standard_indicators +
         counts.ut_indicators;
}

}  // namespace

ZoneTable ZoneTable::from_tzif(std::string_view bytes) {
  const std::optional<Counts> first = header(bytes, 0);
  if (!first || bytes[4] < '2') refuse(kNotAZoneFile);
  // Version 2 and later repeat the table with 64-bit times after the 32-bit one.
  const std::uint64_t second_at = kHeaderSize + block_size(*first, 4);
  if (second_at > bytes.size()) refuse(kNotAZoneFile);
  const std::optional<Counts> counts = header(bytes, static_cast<std::size_t>(second_at));
  if (!counts || counts->types == 0) refuse(kNotAZoneFile);
  const std::uint64_t data_at = second_at + kHeaderSize;
  if (data_at + block_size(*counts, 8) > bytes.size()) refuse(kNotAZoneFile);
  if (counts->leap_seconds > 0) {
    refuse("counts leap seconds (a right/ zone): use the zone of the same name without right/");
  }

  std::size_t at = static_cast<std::size_t>(data_at);
  ZoneTable zone;
  zone.transitions_.reserve(counts->transitions);
  for (std::uint32_t index = 0; index < counts->transitions; ++index, at += 8) {
    const std::int64_t transition = big_endian_64(bytes, at);
    if (!zone.transitions_.empty() && transition <= zone.transitions_.back()) {
      refuse("has its transitions out of order");
    }
    zone.transitions_.push_back(transition);
  }
  const std::size_t types_at = at + counts->transitions;
  std::vector<std::int32_t> type_offsets;
  for (std::uint32_t index = 0; index < counts->types; ++index) {
    const auto offset =
        static_cast<std::int32_t>(big_endian_32(bytes, types_at + kTypeRecordSize * index));
    if (offset <= -kWidestOffsetSeconds || offset >= kWidestOffsetSeconds) {
      refuse("has an offset from UTC of 25 hours or more");
    }
    type_offsets.push_back(offset);
  }
  for (std::uint32_t index = 0; index < counts->transitions; ++index) {
    const auto type = static_cast<unsigned char>(bytes[at + index]);
    if (type >= type_offsets.size()) refuse(kNotAZoneFile);
    zone.offsets_.push_back(type_offsets[type]);
  }
  // Before the first transition the first type is in force.
  zone.first_offset_ = type_offsets[0];

  // The footer: the rule between two newlines, the rule empty when the zone has none.
  const std::size_t footer_at = static_cast<std::size_t>(data_at + block_size(*counts, 8));
  const std::string_view footer = bytes.substr(footer_at);
  const std::size_t end = footer.find('\n', 1);
  if (footer.empty() || footer.front() != '\n' || end == std::string_view::npos) {
    refuse(kNotAZoneFile);
  }
  if (const std::string_view text = footer.substr(1, end - 1); !text.empty()) {
    zone.rule_ = posix_zone_rule(text);
    if (!zone.rule_) refuse(kNotAZoneFile);
  }
  return zone;
}

seconds ZoneTable::offset_at(sys_seconds instant) const {
  const std::int64_t count = instant.time_since_epoch().count();
  if (transitions_.empty() || count < transitions_.front()) {
    if (transitions_.empty() && rule_) return library::offset_at(*rule_, instant);
    return seconds(first_offset_);
  }
  if (count >= transitions_.back() && rule_) return library::offset_at(*rule_, instant);
  const auto next = std::upper_bound(transitions_.begin(), transitions_.end(), count);
  return seconds(offsets_[static_cast<std::size_t>(next - transitions_.begin()) - 1]);
}

std::vector<sys_seconds> ZoneTable::instants_of(sys_seconds clock_reading) const {
  // Every zone's changes lie more than a day apart, so the offsets in force within a day either
  // side of the reading are all the offsets it can have been read at.
  const std::chrono::days day(1);
  std::vector<sys_seconds> instants;
  for (const sys_seconds probe : {clock_reading - day, clock_reading, clock_reading + day}) {
    const seconds offset = offset_at(probe);
    const sys_seconds instant = clock_reading - offset;
    if (offset_at(instant) == offset &&
        std::find(instants.begin(), instants.end(), instant) == instants.end()) {
      instants.push_back(instant);
    }
  }
  std::sort(instants.begin(), instants.end());
  return instants;
}

bool ZoneTable::always_utc() const noexcept {
  const bool rule_at_zero = !rule_ || (!rule_->has_daylight_saving && rule_->standard_offset == 0);
  return transitions_.empty() && first_offset_ == 0 && rule_at_zero;
}

}  // namespace meridane::library
