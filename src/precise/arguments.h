// The checks of a caller's numbers, shared by every function of the precise engine: each throws
// std::invalid_argument naming the argument, so that a bad number never becomes a made-up result.
#pragma once

#include "meridane/precise.hpp"

namespace meridane::precise {

// Given the argument's name, its value and its range (inclusive).
// Throws std::invalid_argument unless the value is finite and within the range.
void require_within(const char* name, double value, double low, double high);

// The place's latitude [-90, 90] and a finite longitude (any meridian).
void require_place(const Place& place);

// The ranges documented with Conditions; dut1 strictly within (-0.9, 0.9).
void require_conditions(const Conditions& conditions);

}  // namespace meridane::precise
