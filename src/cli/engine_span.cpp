#include "cli/engine_span.h"

#include "meridane/classic.hpp"
#include "meridane/precise.hpp"

namespace meridane::cli {

SpanYears span_years(Engine engine) {
  if (engine == Engine::classic) return {classic::kFirstYear, classic::kLastYear};
  return {precise::kFirstYear, precise::kLastYear};
}

std::string outside_span(Engine engine, std::string_view what) {
  const std::string span = ", the " + std::string(to_string(engine)) + " engine's span";
  const SpanYears years = span_years(engine);
  if (engine == Engine::classic) {
    return std::string(what) + " lies outside the years " + std::to_string(years.first) + " to " +
           std::to_string(years.last) + span;
  }
  return std::string(what) + " lies outside " + std::to_string(years.first) + "-01-01 to " +
         std::to_string(years.last) + "-12-31 in UTC" + span;
}

}  // namespace meridane::cli
