// The daylight rule, which both engines follow: of the sun's spells above a threshold (from a
// sunrise to its sunset), which a local date reports, so that each sunrise and sunset stands on
// one date's row at most and the kind says what the date saw.
#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "meridane/types.hpp"
#include "meridane/zone.hpp"

namespace meridane::daylight {

// One spell of the sun above the threshold. Either end may be unknown: it lies beyond the
// instants looked at (or, for the sunset, the sun stays up).
struct Spell {
  std::optional<Instant> rise;
  std::optional<Instant> set;
};

// How long after a date's end the sunset of its daylight is looked for: the next date's daylight
// at the latest.
inline constexpr std::chrono::hours kSunsetSearchBeyond{24};

// What a date reports: its kind, the spell whose rise is its sunrise and the spell whose set is
// its sunset (pointers into the spells given, or null).
struct Choice {
  Daylight kind = Daylight::down_all_day;
  const Spell* sunrise = nullptr;
  const Spell* sunset = nullptr;
};

// Given the spells about the date, in any order: every one that rises within the date or within
// the date before it, and every one that sets within the date; the date's span and the span of
// the date before (the row before it: the one before that where the zone skipped a date), or
// none when that date is not known; and whether the sun stands above the threshold as the date
// begins (used only when nothing crosses within it).
// Returns, by the rule that meridane::Daylight and meridane::RiseSetDay state:
//   - the earliest rise within the date, with its spell's set when that comes within
//     kSunsetSearchBeyond of the date's end (rises_and_sets; rises_only without it);
//   - else the first set within the date that the date before's row does not report, that is,
//     unless its spell holds the date before's first rise (sets_only);
//   - else, when the date holds a set that the date before's row reports, sets_for_day_before;
//   - else up_all_day or down_all_day by the sun at the date's start.
[[nodiscard]] Choice choose(std::span<const Spell> spells, const LocalDay& date,
                            const std::optional<LocalDay>& day_before, bool up_at_start);

}  // namespace meridane::daylight
