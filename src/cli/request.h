// A command line as read and checked: the command and every value it takes, ready to run.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "cli/civil_time.h"
#include "cli/clock_zone.h"
#include "cli/number_arguments.h"
#include "cli/row_format.h"
#include "cli/time_columns.h"
#include "cli/wait_events.h"
#include "meridane/engine.hpp"
#include "meridane/precise.hpp"
#include "meridane/tracking.hpp"
#include "meridane/types.hpp"

namespace meridane::cli {

enum class Command {
  calculator,
  sun,
  mirror,
  surface,
  sunrise,
  day,
  table,
  track,
  chart,
  tracker,
  poll,
  wait,
};

enum class ChartFormat { text, svg };
// The chart's projection: the place's usual one (polar within the tropics), or the one asked for.
enum class ChartProjection { usual, polar, rectangular };

// The tracker of tracker and track --tracker: a single-axis one (the request's tracker) or an
// equatorial mount (its hour-angle and declination axes).
enum class Mount { single_axis, polar };

// What meridane wait waits for, and how it says it.
struct WaitRequest {
  std::string event;                     // as --until names it: "sunrise", "civil-dusk", "rising"
  Crossing crossing = Crossing::rising;  // its elevation, if any, is the request's event_elevation
  std::chrono::microseconds shift{0};    // from the event to the moment: negative before it
  std::string shift_text;                // "10m before", "1h30m after"; empty without a shift
  bool print = false;                    // the moment on standard output, not standard error
  bool dry_run = false;                  // the moment said, and no wait for it
};

struct Request {
  Command command = Command::calculator;
  std::string name;  // the command's name as typed, for messages; empty for the calculator
  Engine engine = Engine::precise;
  Format format = Format::text;
  TimeFormat time_format = TimeFormat::iso;  // the times in the columns
  precise::Conditions conditions;
  Place place{0, 0};
  Zone clock;                                                // the clock results are shown on
  Instant at{};                                              // sun, mirror, surface
  Instant from{};                                            // table: the first row
  Instant to{};                                              // table: the last row at the latest
  std::chrono::microseconds step{0};                         // table
  std::chrono::microseconds every{std::chrono::seconds(1)};  // track
  std::optional<long long> count;                            // track: rows before it ends
  std::chrono::year_month_day date{};                        // sunrise (the first row), day
  // sunrise: the last date of a range (--to; --from is date); empty for one date (--date)
  std::optional<std::chrono::year_month_day> last_date;
  // sunrise, wait: the sun centre's geometric elevation at the crossings; empty for the engine's
  // sunrise rule
  std::optional<double> event_elevation;
  std::optional<Direction> target;              // the mirror's target
  std::optional<Surface> surface;               // the surface struck
  std::optional<tracking::SingleAxis> tracker;  // tracker, track --tracker: the tracker
  Mount mount = Mount::single_axis;             // tracker, track --tracker
  std::optional<WaitRequest> wait;              // wait
  int year = 0;  // the calculator on the precise engine; chart: its year
  std::optional<std::chrono::year_month_day> chart_day;  // chart: the day drawn besides the four
  ChartFormat chart_format = ChartFormat::text;          // chart
  ChartProjection chart_projection = ChartProjection::usual;  // chart
  std::string output_path;               // chart: the file to write; empty for standard output
  std::chrono::minutes chart_offset{0};  // chart: the clock of its hours and days
  std::string chart_command;             // chart: the command line that asked for it
  std::optional<Instant> chart_mark;     // chart: the instant whose sun is marked (--at)
  std::optional<std::string> help;       // set when help was asked for: it is all the output
  // Notes for standard error, a line each: the system's zone was taken as UTC, and why; the axis
  // tilt and cross-axis tilt that --slope gave.
  std::vector<std::string> notes;
};

}  // namespace meridane::cli
