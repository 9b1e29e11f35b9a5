// The rows of meridane sunrise, one per local date: its sunrise and sunset (the date's daylight,
// whose sunset may come after midnight) with their bearings, its solar noon with the sun's
// elevation then, the day's length, and a note wherever a value is missing.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/daylights.h"
#include "cli/output.h"
#include "cli/request.h"
#include "cli/row_format.h"
#include "meridane/types.hpp"

namespace meridane::cli {

// The notes of a sunrise row.
inline constexpr std::string_view kPolarDay = "polar day";
inline constexpr std::string_view kPolarNight = "polar night";
inline constexpr std::string_view kUpSinceDayBefore =
    "no sunrise: the sun is up since the day before";
inline constexpr std::string_view kUpPastNextDay = "no sunset: the sun stays up past the next day";
inline constexpr std::string_view kDayBeforeEnds =
    "no sunrise: the day before's daylight ends on this date";

class SunriseRows {
 public:
  // Given the request: its engine, place, conditions, clock and sunrise elevation give the days,
  // its format how they are written.
  explicit SunriseRows(const Request& request);

  void header(Output& output) const;
  // Computes and appends the row of the local date. Throws Refusal naming --date for a date the
  // clock skipped or one beyond the engine's years.
  void row(std::chrono::year_month_day date, Output& output);
  // Appends the row of a date whose day is already computed.
  void write(std::chrono::year_month_day date, const RiseSetDay& day, Output& output) const;

  // The date's sunrise, sunset and noon by the request's engine and rule. Throws Refusal naming
  // the argument the date came from, as row() does. On the precise engine each date takes up
  // what the search of the date before it found.
  [[nodiscard]] RiseSetDay day(std::chrono::year_month_day date,
                               std::string_view argument = "--date");

 private:
  const Request& request_;
  std::vector<Column> columns_;  // the writer's
  std::unique_ptr<RowWriter> writer_;
  Daylights days_;
};

// The note of a day with a missing value, or empty: for the kind, by the default rule (no
// elevation) or at an elevation of the centre.
std::string sunrise_note(Daylight kind, std::optional<double> elevation);

}  // namespace meridane::cli
