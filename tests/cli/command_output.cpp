#include "command_output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace meridane::cli {

ProcessResult meridane_run(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
  // No default place from the shell that runs the tests: a test that wants one sets it.
  std::vector<std::string> changes = {"TZ=UTC", "MERIDANE_PLACE"};
  changes.insert(changes.end(), environment.begin(), environment.end());
  return run_process_in_environment(MERIDANE_BINARY, arguments, "", changes);
}

std::vector<nlohmann::json> json_lines(const std::string& output) {
  std::vector<nlohmann::json> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) {
    try {
      lines.push_back(nlohmann::json::parse(line));
    } catch (const nlohmann::json::parse_error& error) {
      ADD_FAILURE() << "not JSON: " << line << " (" << error.what() << ")";
    }
  }
  return lines;
}

std::vector<nlohmann::json> csv_records(const std::string& output) {
  const ProcessResult read =
      run_process("/usr/bin/python3",
                  {"-c",
                   "import csv, json, sys\n"
                   "reader = csv.DictReader(sys.stdin, strict=True)\n"
                   "rows = list(reader)\n"
                   "assert all(None not in row and None not in row.values() for row in rows)\n"
                   "print(json.dumps(rows))\n"},
                  output);
  EXPECT_EQ(read.status, 0) << read.errors;
  if (read.status != 0) return {};
  return nlohmann::json::parse(read.output).get<std::vector<nlohmann::json>>();
}

}  // namespace meridane::cli
