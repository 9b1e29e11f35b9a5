// The engine a function of the module is asked for, by the name the package passes.
#pragma once

#include <string>

#include "meridane/engine.hpp"

namespace meridane::python {

// Given the engine's name ("precise" or "classic"). Throws std::invalid_argument naming "engine"
// for any other text.
[[nodiscard]] Engine engine_of(const std::string& name);

}  // namespace meridane::python
