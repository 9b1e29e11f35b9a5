#include "cli/engine_span.h"

#include "meridane/classic.hpp"
#include "meridane/precise.hpp"

namespace meridane::cli {

std::string outside_span(Engine engine, std::string_view what) {
  const std::string span = ", the " + std::string(to_string(engine)) + " engine's span";
  if (engine == Engine::classic) {
    return std::string(what) + " lies outside the years " + std::to_string(classic::kFirstYear) +
           " to " + std::to_string(classic::kLastYear) + span;
  }
  return std::string(what) + " lies outside " + std::to_string(precise::kFirstYear) + "-01-01 to " +
         std::to_string(precise::kLastYear) + "-12-31 in UTC" + span;
}

}  // namespace meridane::cli
