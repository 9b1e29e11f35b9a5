// A Python (or Node) process that times its own loop, for the benchmarks that set PyEphem (or
// astronomy-engine) beside Meridane: the loop prints its time and a checksum of what it computed
// (so that no work can be skipped).
#pragma once

#include <cstdio>
#include <optional>
#include <string>

struct PythonTiming {
  double time;      // in the unit the script prints
  double checksum;  // of the loop's results
};

// Given a shell command that runs such a script. Returns its two numbers, or nothing when the
// command fails (no python3, no ephem module) or prints something else.
inline std::optional<PythonTiming> python_timing(const std::string& command) {
  FILE* python = popen(command.c_str(), "r");
  if (python == nullptr) return std::nullopt;
  PythonTiming timing{-1, 0};
  const int read = std::fscanf(python, "%lf %lf", &timing.time, &timing.checksum);
  if (pclose(python) != 0 || read != 2) return std::nullopt;
  return timing;
}

// The time of such a command's loop, its checksum said first on a line of its own ("  (checksum
// 1.234567e+06)", to `digits` significant digits); negative when it cannot be run.
inline double peer_time(const std::string& command, int digits) {
  const std::optional<PythonTiming> timing = python_timing(command);
  if (!timing) return -1;
  std::printf("  (checksum %.*g)\n", digits, timing->checksum);
  return timing->time;
}
