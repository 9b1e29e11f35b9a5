// The classic engine's public face over its steps: doubles taken as the calculator's Reals, its
// constants as start-up sets them, and its numbered step failures as classic::StepError.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "arithmetic/fault.h"
#include "arithmetic/real.h"
#include "classic/solar_values.h"
#include "meridane/classic.hpp"

namespace meridane::classic {

// The angle units as the calculator's start-up computes them: pi = 4 * atan(1) (a unit above
// the Real nearest to pi) and deg_to_rad = pi / 180.
const AngleUnits& classic_constants();

// The Real nearest to a caller's finite double; std::invalid_argument naming the argument for a
// NaN, an infinity, or a magnitude beyond the largest Real (about 1.7e38), which the calculator
// would refuse as typed input too.
Real to_real(double value, std::string_view function, std::string_view argument);

// Runs calculator steps: a numbered run-time error among them becomes classic::StepError with
// the calculator's message ("Overflow in line 840").
template <typename Steps>
auto classic_steps(Steps&& steps) -> decltype(steps()) {
  try {
    return std::forward<Steps>(steps)();
  } catch (const RunTimeError& error) {
    throw classic::StepError(std::string(error.what()) + " in line " + std::to_string(error.step()),
                             error.step());
  }
}

}  // namespace meridane::classic
