// Figures for `meridane sunrise --from --to`: ten years of rows (3,652 local dates) in one process,
// the whole run timed with its output read through a pipe, on both engines, in Toronto and at
// Tromso (whose polar day and night the search must tell from a graze); beside it a year asked for
// one date per process, as scripts had to before; and in the same run PyEphem and astronomy-engine
// finding the same ten years of Toronto's sunrises and sunsets alone (no noon, no bearings), each
// in its own process timing its own loop. Each figure is the median of five runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "program_run.h"
#include "python_timing.h"

namespace {

constexpr int kRuns = 5;
constexpr int kTenYearsOfDays = 3652;  // 2026-01-01 to 2035-12-31
constexpr int kYearOfDays = 365;
// Toronto's first local midnight of the ten years (05:00 UTC, Eastern Standard Time), for the
// peers, which take each date from the same hour of UTC.
constexpr long long kFirstMidnightUnixMilliseconds = 1767243600000;

std::vector<std::string> ten_years_of_rows(const char* place, const char* zone,
                                           const char* engine) {
  return {"sunrise", "--place", place,      "--from", "2026-01-01", "--to", "2035-12-31",
          "--tz",    zone,      "--engine", engine,   "--format",   "csv"};
}

// The median of kRuns runs; a failed run fails the figure.
ProgramRun median_of_runs(const std::vector<std::string>& arguments) {
  std::vector<ProgramRun> runs;
  for (int run = 0; run < kRuns; ++run) {
    runs.push_back(run_program(arguments));
    if (runs.back().seconds < 0) return {};
  }
  std::sort(runs.begin(), runs.end(),
            [](const ProgramRun& a, const ProgramRun& b) { return a.seconds < b.seconds; });
  return runs[runs.size() / 2];
}

void report(const std::string& what, const ProgramRun& run) {
  if (run.seconds < 0) {
    std::printf("%-58s failed\n", what.c_str());
    return;
  }
  const long rows = run.lines - 1;  // less the CSV header
  std::printf("%-58s %5ld rows %7.3f s %7.1f us/row\n", what.c_str(), rows, run.seconds,
              run.seconds * 1e6 / static_cast<double>(std::max(rows, 1L)));
}

// Seconds for a year in 365 processes, one --date each.
double one_process_a_date() {
  using std::chrono::sys_days;
  const sys_days first{std::chrono::year{2026} / 1 / 1};
  double seconds = 0;
  for (int day = 0; day < kYearOfDays; ++day) {
    const std::chrono::year_month_day date{first + std::chrono::days{day}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    const ProgramRun run = run_program({"sunrise", "--place", "43.6N,79.3W", "--date", text, "--tz",
                                        "America/Toronto", "--format", "csv"});
    if (run.seconds < 0) return -1;
    seconds += run.seconds;
  }
  return seconds;
}

// Seconds for PyEphem's loop over the ten years' sunrises and sunsets in Toronto (the upper limb
// on its refracted horizon), the median of kRuns rounds; negative when it cannot be run.
double pyephem_ten_years() {
  const std::string script =
      "/usr/bin/python3 -c '\n"
      "import ephem, statistics, time\n"
      "observer = ephem.Observer(); observer.lat = \"43.6\"; observer.lon = \"-79.3\"\n"
      "sun = ephem.Sun(); first = ephem.Date(\"2026/1/1 05:00:00\")\n"
      "def run():\n"
      "    total = 0.0\n"
      "    for day in range(" +
      std::to_string(kTenYearsOfDays) +
      "):\n"
      "        observer.date = first + day; total += observer.next_rising(sun)\n"
      "        observer.date = first + day; total += observer.next_setting(sun)\n"
      "    return total\n"
      "rounds = []\n"
      "for _ in range(" +
      std::to_string(kRuns) +
      "):\n"
      "    start = time.perf_counter(); total = run(); rounds.append(time.perf_counter() - start)\n"
      "print(statistics.median(rounds), total)\n'";
  const std::optional<PythonTiming> timing = python_timing(script);
  return timing ? timing->time : -1;
}

// The same for astronomy-engine in Node.
double astronomy_engine_ten_years() {
  const std::string command =
      "node " MERIDANE_SOURCE_DIR "/bench/peers/astronomy_engine_sunrise.js " MERIDANE_BENCH_PEERS
      "/node_modules/astronomy-engine range 43.6 -79.3 " +
      std::to_string(kFirstMidnightUnixMilliseconds) + " " + std::to_string(kTenYearsOfDays) + " " +
      std::to_string(kRuns) + " 2>/dev/null";
  const std::optional<PythonTiming> timing = python_timing(command);
  return timing ? timing->time : -1;
}

void peer(const char* what, double seconds) {
  if (seconds < 0) {
    std::printf("%-58s could not be run\n", what);
    return;
  }
  std::printf("%-58s %5d days %7.3f s %7.1f us/day\n", what, kTenYearsOfDays, seconds,
              seconds * 1e6 / kTenYearsOfDays);
}

}  // namespace

int main() {
  std::printf("meridane sunrise, ten years of local dates in one process (median of %d runs):\n",
              kRuns);
  const ProgramRun toronto =
      median_of_runs(ten_years_of_rows("43.6N,79.3W", "America/Toronto", "precise"));
  report("Toronto, precise", toronto);
  report("Toronto, classic",
         median_of_runs(ten_years_of_rows("43.6N,79.3W", "America/Toronto", "classic")));
  report("Tromso, precise",
         median_of_runs(ten_years_of_rows("69.6N,18.9E", "Europe/Oslo", "precise")));
  report("Tromso, classic",
         median_of_runs(ten_years_of_rows("69.6N,18.9E", "Europe/Oslo", "classic")));
  if (toronto.lines - 1 != kTenYearsOfDays) {
    std::printf("the ten years have %ld rows, not %d\n", toronto.lines - 1, kTenYearsOfDays);
  }

  const double separate = one_process_a_date();
  if (separate >= 0) {
    std::printf("%-58s %5d rows %7.3f s\n", "Toronto, precise, a year at one process a date",
                kYearOfDays, separate);
  }

  std::printf("The same ten years of Toronto's sunrises and sunsets alone, in the peers' loops:\n");
  const double pyephem = pyephem_ten_years();
  const double astronomy_engine = astronomy_engine_ten_years();
  peer("PyEphem next_rising + next_setting", pyephem);
  peer("astronomy-engine SearchRiseSet up + down (Node)", astronomy_engine);
  if (toronto.seconds > 0 && pyephem > 0) {
    std::printf("%-58s %7.1f x (target: at least 3)\n",
                "PyEphem's loop against meridane sunrise, precise", pyephem / toronto.seconds);
  }
  if (toronto.seconds > 0 && astronomy_engine > 0) {
    std::printf("%-58s %7.1f x\n", "astronomy-engine's loop against meridane sunrise, precise",
                astronomy_engine / toronto.seconds);
  }
  return 0;
}
