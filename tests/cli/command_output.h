// Running the built program's commands and reading what they write with real parsers: JSON Lines
// with nlohmann::json, CSV with Python's csv module.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/environment.h"
#include "cli/tick_clock.h"
#include "support/process.h"

namespace meridane::cli {

// Runs `meridane` with the arguments and no input, on UTC as the system's zone (TZ=UTC) and
// without MERIDANE_PLACE unless `environment` says otherwise (as for run_process_in_environment).
ProcessResult meridane_run(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment = {});

// What the command line writes on each stream, and its status, run in this process.
struct InProcessRun {
  std::string output, errors;
  int status = -1;
};

// Runs the command line in this process on the clock given (the time now, and the sleeps of the
// feed and of wait), in the environment given: UTC as the system's zone and no MERIDANE_PLACE by
// default.
InProcessRun run_in_process(const std::vector<std::string>& arguments, TickClock& clock,
                            const Environment& environment = {});

// Each line of the output as a JSON value; a line that does not parse fails the test.
std::vector<nlohmann::json> json_lines(const std::string& output);

// The CSV's rows as objects keyed by its header, every field a string, as Python's csv.DictReader
// reads them.
std::vector<nlohmann::json> csv_records(const std::string& output);

}  // namespace meridane::cli
