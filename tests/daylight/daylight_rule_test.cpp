// The daylight rule on spells laid out by hand: which rise and set a date reports, and its kind,
// at the edges of the date and of the sunset's search.
#include "daylight/daylight_rule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace meridane::daylight {
namespace {

using namespace std::chrono;

// Hours from the midnight that begins the date asked about: the date is [0, 24), the date before
// [-24, 0).
constexpr Instant kMidnight{sys_days{2026y / 6 / 10}};
// An hour is 3600e6 microseconds, so 0.9 becomes 00:54 on the date and 24.8 becomes 00:48 on the
// next. The cast drops any fraction of a microsecond; inputs and expectations both pass through
// here, so equal hours give equal instants and the test can compare them exactly.
Instant at(double hours) {
  return kMidnight + microseconds{static_cast<long long>(hours * 3600e6)};
}
const LocalDay kDate{at(0), at(24)};
const LocalDay kDayBefore{at(-24), at(0)};

// An empty rise is a spell already under way where the search began; an empty set is one that had
// not ended where it stopped.
struct Hours {
  std::optional<double> rise, set;
};

struct RuleCase {
  const char* what;
  std::vector<Hours> spells;
  bool up_at_start;
  Daylight kind;
  std::optional<double> sunrise, sunset;  // the hours reported
};

// A set goes with the date that reports its rise. Spell {-0.1, 17.8} rose on the date before, so
// its set is not reported here. With {-23.9, -0.6} ahead of it, the date before has already taken
// its first rise and that set, so the later set at 23.4 falls to this date as sets_only. With no
// spells at all, up_at_start alone separates up_all_day from down_all_day.
const RuleCase kCases[] = {
    {"a day within the date", {{6, 18}}, false, Daylight::rises_and_sets, 6, 18},
    {"a sunset after midnight", {{2, 24.8}}, false, Daylight::rises_and_sets, 2, 24.8},
    {"a sunset at the end of the search", {{2, 48}}, false, Daylight::rises_only, 2, {}},
    {"a spell that has not set", {{2, {}}}, false, Daylight::rises_only, 2, {}},
    {"a rise at the date's first instant",
     {{-23, 0.9}, {0, 23}},
     false,
     Daylight::rises_and_sets,
     0,
     23},
    {"a rise at the next midnight",
     {{-23, 0.9}, {24, 47}},
     true,
     Daylight::sets_for_day_before,
     {},
     {}},
    {"two rises: the first wins",
     {{0.1, 23.4}, {23.9, 47.7}},
     false,
     Daylight::rises_and_sets,
     0.1,
     23.4},
    {"the morning sunset belongs to the date before",
     {{-22, 0.8}, {1, 24.9}},
     true,
     Daylight::rises_and_sets,
     1,
     24.9},
    {"up since before the date before, sets within",
     {{{}, 23.2}},
     true,
     Daylight::sets_only,
     {},
     23.2},
    {"the second rise of the date before, sets within",
     {{-23.9, -0.6}, {-0.1, 23.4}},
     true,
     Daylight::sets_only,
     {},
     23.4},
    {"the date before's daylight ends within",
     {{-0.1, 17.8}},
     true,
     Daylight::sets_for_day_before,
     {},
     {}},
    {"no crossing, a sunset after midnight", {{{}, 24.3}}, true, Daylight::up_all_day, {}, {}},
    {"no crossing, up", {}, true, Daylight::up_all_day, {}, {}},
    {"no crossing, down", {}, false, Daylight::down_all_day, {}, {}},
    {"no crossing, a rise after midnight", {{24.2, 30}}, false, Daylight::down_all_day, {}, {}},
};

TEST(DaylightRule, ReportsTheRiseAndSetItsKindSays) {
  for (const RuleCase& each : kCases) {
    SCOPED_TRACE(each.what);
    std::vector<Spell> spells;
    for (const Hours& hours : each.spells) {
      spells.push_back({hours.rise ? std::optional(at(*hours.rise)) : std::nullopt,
                        hours.set ? std::optional(at(*hours.set)) : std::nullopt});
    }
    const Choice choice = choose(spells, kDate, kDayBefore, each.up_at_start);
    EXPECT_EQ(choice.kind, each.kind);
    // ASSERT ends the test here on a mismatch, because the checks below dereference these pointers
    // wherever an hour is expected.
    ASSERT_EQ(choice.sunrise != nullptr, each.sunrise.has_value());
    ASSERT_EQ(choice.sunset != nullptr, each.sunset.has_value());
    if (each.sunrise) {
      EXPECT_EQ(*choice.sunrise->rise, at(*each.sunrise));
    }
    if (each.sunset) {
      EXPECT_EQ(*choice.sunset->set, at(*each.sunset));
    }
  }
}

// Without the date before known, a set within the date is the date's own.
TEST(DaylightRule, WithoutTheDateBeforeASetWithinTheDateIsItsOwn) {
  // The same spell gives sets_for_day_before in the table, where kDayBefore is passed.
  const std::vector<Spell> spells = {{at(-0.1), at(17.8)}};
  const Choice choice = choose(spells, kDate, std::nullopt, true);
  EXPECT_EQ(choice.kind, Daylight::sets_only);
  ASSERT_NE(choice.sunset, nullptr);
  EXPECT_EQ(*choice.sunset->set, at(17.8));
}

}  // namespace
}  // namespace meridane::daylight
