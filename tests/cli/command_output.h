// Running the built program's commands and reading what they write with real parsers: JSON Lines
// with nlohmann::json, CSV with Python's csv module.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/process.h"

namespace meridane::cli {

// Runs `meridane` with the arguments and no input, on UTC as the system's zone (TZ=UTC) and
// without MERIDANE_PLACE unless `environment` says otherwise (as for run_process_in_environment).
ProcessResult meridane_run(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment = {});

// Each line of the output as a JSON value; a line that does not parse fails the test.
std::vector<nlohmann::json> json_lines(const std::string& output);

// The CSV's rows as objects keyed by its header, every field a string, as Python's csv.DictReader
// reads them.
std::vector<nlohmann::json> csv_records(const std::string& output);

}  // namespace meridane::cli
