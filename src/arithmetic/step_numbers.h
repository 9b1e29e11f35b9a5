// Every numbered step of the program that can stop it with a run-time error, by the number the
// user sees after "in line". The numbers are one namespace: each names one step, wherever in the
// program that step is, so each may stand in this table once.
#pragma once

#include <cstddef>
#include <iterator>

namespace meridane {

// The arcsine: its square root (an argument beyond +-1) and its division (an argument of exactly
// +-1) are one step.
inline constexpr int kArcsineStep = 130;
// Sunrise and sunset: the clock time of one event, from the offset in use and the longitude.
inline constexpr int kEventClockTimeStep = 740;
// Sun position: the Greenwich hour angle from the typed clock time.
inline constexpr int kGreenwichHourAngleStep = 840;
// Mirror orientation: vertical over horizontal length of the aim, and east over north component.
inline constexpr int kMirrorElevationStep = 1050;
inline constexpr int kMirrorBearingStep = 1060;
// Documentation: a document line sent to the printer.
inline constexpr int kPrintDocumentationLineStep = 1510;
// The built-in data: a number item read, and a text item read.
inline constexpr int kReadNumberStep = 1710;
inline constexpr int kReadTextStep = 1720;

inline constexpr int kStepNumbers[] = {
    kArcsineStep,       kEventClockTimeStep,         kGreenwichHourAngleStep, kMirrorElevationStep,
    kMirrorBearingStep, kPrintDocumentationLineStep, kReadNumberStep,         kReadTextStep,
};

static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(kStepNumbers); ++i) {
        for (std::size_t j = i + 1; j < std::size(kStepNumbers); ++j) {
          if (kStepNumbers[i] == kStepNumbers[j]) return false;
        }
      }
      return true;
    }(),
    "each step number names one step");

}  // namespace meridane
