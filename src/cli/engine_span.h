// The spans of the engines as the commands state them: an instant or a date that an engine cannot
// take is refused in these words, naming it as the user wrote it, not as the engine saw it.
#pragma once

#include <string>
#include <string_view>

#include "meridane/engine.hpp"

namespace meridane::cli {

// The years of the engine's span, both included: classic::kFirstYear to kLastYear, or
// precise::kFirstYear to kLastYear (in UTC).
struct SpanYears {
  int first;
  int last;
  [[nodiscard]] bool holds(int year) const { return year >= first && year <= last; }
};
SpanYears span_years(Engine engine);

// Given the engine and what lies outside its span, as shown to the user ("1850-01-01",
// "2026-06-21T12:00:00-05:00"). Returns "<what> lies outside 1900-01-01 to 2100-12-31 in UTC,
// the precise engine's span", or "... outside the years 1 to 9999, the classic engine's span".
std::string outside_span(Engine engine, std::string_view what);

}  // namespace meridane::cli
