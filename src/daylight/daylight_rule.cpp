#include "daylight/daylight_rule.h"

namespace meridane::daylight {
namespace {

bool within(const std::optional<Instant>& instant, const LocalDay& day) {
  return instant && *instant >= day.start && *instant < day.end;
}

// The spell with the earliest rise within the day, or null.
const Spell* first_rising(std::span<const Spell> spells, const LocalDay& day) {
  const Spell* first = nullptr;
  for (const Spell& spell : spells) {
    if (within(spell.rise, day) && (first == nullptr || *spell.rise < *first->rise)) {
      first = &spell;
    }
  }
  return first;
}

// Whether the spell's set comes within the sunset's search from the day.
bool sets_within_search(const Spell& spell, const LocalDay& day) {
  return spell.set && *spell.set < day.end + kSunsetSearchBeyond;
}

// Whether the day's row reports this spell's set: its rise is the day's first and its set comes
// within the sunset's search.
bool reports_set(std::span<const Spell> spells, const LocalDay& day, const Spell& spell) {
  return first_rising(spells, day) == &spell && sets_within_search(spell, day);
}

}  // namespace

Choice choose(std::span<const Spell> spells, const LocalDay& date,
              const std::optional<LocalDay>& day_before, bool up_at_start) {
  Choice choice;
  if (const Spell* rising = first_rising(spells, date)) {
    choice.sunrise = rising;
    if (sets_within_search(*rising, date)) {
      choice.sunset = rising;
      choice.kind = Daylight::rises_and_sets;
    } else {
      choice.kind = Daylight::rises_only;
    }
    return choice;
  }
  // No sunrise: the sets within the date end daylights that began before it.
  const Spell* unreported = nullptr;
  bool reported = false;
  for (const Spell& spell : spells) {
    if (!within(spell.set, date)) continue;
    if (day_before && reports_set(spells, *day_before, spell)) {
      reported = true;
    } else if (unreported == nullptr || *spell.set < *unreported->set) {
      unreported = &spell;
    }
  }
  if (unreported != nullptr) {
    choice.sunset = unreported;
    choice.kind = Daylight::sets_only;
  } else if (reported) {
    choice.kind = Daylight::sets_for_day_before;
  } else {
    choice.kind = up_at_start ? Daylight::up_all_day : Daylight::down_all_day;
  }
  return choice;
}

}  // namespace meridane::daylight
