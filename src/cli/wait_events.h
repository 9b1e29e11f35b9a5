// The events that meridane wait waits for: sunrise and sunset by the engine's sunrise rule (as
// meridane sunrise gives them), the solar noon, the dawn and dusk of each twilight (the sun
// centre's geometric elevation crossing -6, -12 and -18 degrees upward and downward), and, with
// --elevation, the centre's crossing of any elevation upward or downward.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "meridane/engine.hpp"

namespace meridane::cli {

enum class Crossing {
  rising,   // a date's sunrise
  setting,  // the sunset that ends a date's daylight
  transit,  // a date's solar noon
};

struct WaitEvent {
  std::string_view name;  // as --until names it
  Crossing crossing;
  std::optional<double> elevation;  // the centre's, degrees; none for the sunrise rule (and noon)
};

inline constexpr WaitEvent kWaitEvents[] = {
    {"sunrise", Crossing::rising, std::nullopt},
    {"sunset", Crossing::setting, std::nullopt},
    {"noon", Crossing::transit, std::nullopt},
    {"civil-dawn", Crossing::rising, kCivilTwilight},
    {"civil-dusk", Crossing::setting, kCivilTwilight},
    {"nautical-dawn", Crossing::rising, kNauticalTwilight},
    {"nautical-dusk", Crossing::setting, kNauticalTwilight},
    {"astronomical-dawn", Crossing::rising, kAstronomicalTwilight},
    {"astronomical-dusk", Crossing::setting, kAstronomicalTwilight},
};

// The names of the crossings of the elevation that --elevation gives.
inline constexpr std::string_view kRising = "rising";
inline constexpr std::string_view kSetting = "setting";

// How far ahead a wait looks for its moment: an event that does not come within these days (a
// sunset in a polar day) is said to be missing rather than waited for, so that a daily job never
// piles up behind one that waits for months.
inline constexpr std::chrono::days kWaitDays{2};

// A moment passed by no more than this is taken as now: a job started a little late for it (the
// machine busy, a schedule at that very second) still answers at once.
inline constexpr std::chrono::seconds kWaitGrace{1};

// The most a moment may stand before or after its event (--before, --after).
inline constexpr std::chrono::days kLongestWaitShift{1};

}  // namespace meridane::cli
