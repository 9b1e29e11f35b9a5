/*
 * Looks the name up with the library's engine_named and turns an empty result into an exception
 * quoting the name.
 */
#include "python/engines.h"

#include <optional>
#include <stdexcept>

namespace meridane::python {

Engine engine_of(const std::string& name) {
  const std::optional<Engine> engine = engine_named(name);
  if (!engine) throw std::invalid_argument("engine: '" + name + "' is not an engine");
  return *engine;
}

}  // namespace meridane::python
