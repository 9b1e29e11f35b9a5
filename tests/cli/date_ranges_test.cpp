// Ranges of dates end to end: `sunrise --from --to` (a row for each local date, both ends
// included, against PyEphem and against the single date's own row) and `table` at steps of whole
// days, which keep the clock time of each date across the changes of daylight-saving time, in
// Toronto and London in the north and Sydney in the south, on both engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/civil_time.h"
#include "command_output.h"
#include "sunrise_range_reference.h"

namespace meridane::cli {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

constexpr const char* kEngines[] = {"precise", "classic"};

// The instant an ISO 8601 text with an offset names, and that offset.
struct ShownTime {
  Instant instant;
  minutes offset;
};

ShownTime shown(const std::string& text) {
  const TimeText read = time_argument("--at", text);
  return {Instant{read.local.time_since_epoch()} - *read.offset,
          std::chrono::floor<minutes>(*read.offset)};
}

double unix_seconds(Instant instant) {
  return std::chrono::duration<double>(instant.time_since_epoch()).count();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(SunriseRange, EachLocalDateAgainstPyEphemAcrossDaylightSavingChanges) {
  // Shown to the second, the precise engine within 0.2 s of PyEphem; the classic engine's own
  // method within a few minutes at these latitudes.
  struct EngineTolerance {
    const char* engine;
    double seconds;
  };
  const EngineTolerance kTolerances[] = {{"precise", 0.5 + 0.2}, {"classic", 240}};
  for (std::size_t index = 0; index < std::size(reference::kRanges); ++index) {
    const reference::SunriseRange& range = reference::kRanges[index];
    std::vector<reference::RangeDay> days;
    for (const reference::RangeDay& day : reference::kDays) {
      if (day.range == static_cast<int>(index)) days.push_back(day);
    }
    for (const EngineTolerance& tolerance : kTolerances) {
      const std::string what = std::string(range.zone) + " " + range.first + " " + tolerance.engine;
      const ProcessResult run = meridane_run(
          {"sunrise", "--place", range.place, "--from", range.first, "--to", range.last, "--tz",
           range.zone, "--elevation", "-0.8333", "--engine", tolerance.engine, "--format", "json"});
      ASSERT_EQ(run.status, 0) << what << run.errors;
      EXPECT_EQ(run.errors, "");
      const std::vector<nlohmann::json> rows = json_lines(run.output);
      ASSERT_EQ(rows.size(), days.size()) << what << run.output;
      for (std::size_t row_index = 0; row_index < rows.size(); ++row_index) {
        const reference::RangeDay& day = days[row_index];
        const nlohmann::json& row = rows[row_index];
        EXPECT_EQ(row["date"], day.date) << what;
        const ShownTime sunrise = shown(row["sunrise"]);
        const ShownTime sunset = shown(row["sunset"]);
        EXPECT_NEAR(unix_seconds(sunrise.instant), day.sunrise, tolerance.seconds)
            << what << " " << day.date;
        EXPECT_NEAR(unix_seconds(sunset.instant), day.sunset, tolerance.seconds)
            << what << " " << day.date;
        // Each time at the offset in force at that instant, by Python's own zone reader.
        EXPECT_EQ(sunrise.offset.count(), day.sunrise_offset) << what << " " << day.date;
        EXPECT_EQ(sunset.offset.count(), day.sunset_offset) << what << " " << day.date;
        EXPECT_TRUE(row["note"].is_null()) << what << " " << day.date;
      }
    }
  }
}

TEST(SunriseRange, EveryRowIsTheRowOfItsOwnDate) {
  struct Range {
    const char* place;
    const char* zone;
    const char* first;
    const char* last;
    std::vector<const char*> dates;  // the rows' dates
  };
  const Range kRanges[] = {
      {"43.6N,79.3W",
       "America/Toronto",
       "2026-03-07",
       "2026-03-09",
       {"2026-03-07", "2026-03-08", "2026-03-09"}},
      {"33.9S,151.2E",
       "Australia/Sydney",
       "2026-10-03",
       "2026-10-05",
       {"2026-10-03", "2026-10-04", "2026-10-05"}},
      // Tromso as polar day begins: times, then the note.
      {"69.6N,18.9E",
       "Europe/Oslo",
       "2026-05-16",
       "2026-05-20",
       {"2026-05-16", "2026-05-17", "2026-05-18", "2026-05-19", "2026-05-20"}},
      // Tromso as polar day ends, and Fairbanks in June, whose sunsets come after midnight.
      {"69.6N,18.9E",
       "Europe/Oslo",
       "2026-07-25",
       "2026-07-28",
       {"2026-07-25", "2026-07-26", "2026-07-27", "2026-07-28"}},
      {"64.84N,147.72W",
       "America/Anchorage",
       "2026-06-20",
       "2026-06-22",
       {"2026-06-20", "2026-06-21", "2026-06-22"}},
      // Samoa skipped 30 December 2011 when it crossed the date line: that date has no row.
      {"13.8S,171.8W", "Pacific/Apia", "2011-12-29", "2011-12-31", {"2011-12-29", "2011-12-31"}},
      // A range of one date is that date.
      {"51.5N,0.1W", "Europe/London", "2026-10-25", "2026-10-25", {"2026-10-25"}},
  };
  for (const Range& range : kRanges) {
    for (const char* engine : kEngines) {
      for (const char* format : {"text", "csv"}) {
        const std::string what = std::string(range.zone) + " " + engine + " " + format;
        const ProcessResult run =
            meridane_run({"sunrise", "--place", range.place, "--from", range.first, "--to",
                          range.last, "--tz", range.zone, "--engine", engine, "--format", format});
        ASSERT_EQ(run.status, 0) << what << run.errors;
        std::vector<std::string> expected;
        for (const char* date : range.dates) {
          const ProcessResult single =
              meridane_run({"sunrise", "--place", range.place, "--date", date, "--tz", range.zone,
                            "--engine", engine, "--format", format});
          ASSERT_EQ(single.status, 0) << what << single.errors;
          // The header, then the date's row (in text, with its note on a line of its own).
          const std::vector<std::string> lines = lines_of(single.output);
          ASSERT_GE(lines.size(), 2u) << what << single.output;
          if (expected.empty()) expected.push_back(lines[0]);  // the header, once
          expected.insert(expected.end(), lines.begin() + 1, lines.end());
        }
        EXPECT_EQ(lines_of(run.output), expected) << what;
      }
    }
  }
}

// Where the clock cuts the dates near the times of sunrise and sunset, or a polar day begins or
// ends: on either engine no sunrise or sunset is shown on two rows, a sunrise and the solar noon
// fall within their row's date, and a sunset without its sunrise within it.
TEST(SunriseRange, NoEventOnTwoRows) {
  struct Range {
    std::vector<std::string> arguments;
  };
  const Range kRanges[] = {
      {{"--place", "1.87N,157.4W", "--from", "2026-03-18", "--to", "2026-03-21", "--tz",
        "Pacific/Kiritimati"}},
      {{"--place", "0N,180E", "--from", "2026-03-18", "--to", "2026-03-21", "--offset", "-12"}},
      {{"--place", "67.5N,113.522W", "--from", "2026-07-10", "--to", "2026-07-16", "--offset",
        "-8"}},
      {{"--place", "69.65N,18.96E", "--from", "2026-05-14", "--to", "2026-05-20", "--tz",
        "Europe/Oslo"}},
      {{"--place", "78.22N,15.65E", "--from", "2026-04-15", "--to", "2026-04-21", "--tz",
        "Europe/Oslo"}},
      {{"--place", "66N,12.37W", "--from", "2026-06-08", "--to", "2026-06-15", "--offset", "0"}},
      {{"--place", "66N,12.37W", "--from", "2026-06-08", "--to", "2026-06-15", "--offset", "-1",
        "--elevation", "-0.8333"}},
      {{"--place", "58N,12.37W", "--from", "2026-07-03", "--to", "2026-07-12", "--offset", "-4"}},
  };
  for (const Range& range : kRanges) {
    for (const char* engine : kEngines) {
      std::vector<std::string> arguments = {"sunrise"};
      arguments.insert(arguments.end(), range.arguments.begin(), range.arguments.end());
      arguments.insert(arguments.end(), {"--engine", engine, "--format", "json"});
      std::string what;
      for (const std::string& argument : arguments) what += argument + " ";
      const ProcessResult run = meridane_run(arguments);
      ASSERT_EQ(run.status, 0) << what << run.errors;
      std::vector<std::string> shown_events;
      for (const nlohmann::json& row : json_lines(run.output)) {
        const std::string date = row["date"];
        for (const char* column : {"sunrise", "sunset"}) {
          if (row[column].is_null()) continue;
          const std::string time = row[column];
          EXPECT_EQ(std::count(shown_events.begin(), shown_events.end(), time), 0)
              << what << ": " << column << " " << time << " on two rows";
          shown_events.push_back(time);
        }
        for (const char* column : {"sunrise", "noon"}) {
          if (row[column].is_null()) continue;
          EXPECT_EQ(std::string(row[column]).substr(0, 10), date) << what << column;
        }
        if (row["sunrise"].is_null() && !row["sunset"].is_null()) {
          EXPECT_EQ(std::string(row["sunset"]).substr(0, 10), date) << what;
        }
      }
    }
  }
}

TEST(SunriseRange, OnTheSystemsZoneWithoutAClockGiven) {
  const std::vector<std::string> range = {"sunrise",    "--place",    "51.5N,0.1W",
                                          "--from",     "2026-03-28", "--to",
                                          "2026-03-30", "--format",   "csv"};
  std::vector<std::string> with_zone = range;
  with_zone.insert(with_zone.end(), {"--tz", "Europe/London"});
  const ProcessResult given = meridane_run(with_zone);
  const ProcessResult system = meridane_run(range, {"TZ=Europe/London"});
  ASSERT_EQ(given.status, 0) << given.errors;
  ASSERT_EQ(system.status, 0) << system.errors;
  EXPECT_EQ(system.output, given.output);
  EXPECT_EQ(csv_records(system.output).size(), 3u);
}

TEST(SunriseRange, AYearInOneProcess) {
  for (const char* engine : kEngines) {
    const ProcessResult run = meridane_run(
        {"sunrise", "--place", "43.6N,79.3W", "--from", "2028-01-01", "--to", "2028-12-31", "--tz",
         "America/Toronto", "--engine", engine, "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<nlohmann::json> records = csv_records(run.output);
    ASSERT_EQ(records.size(), 366u) << engine;  // a leap year
    EXPECT_EQ(records.front()["date"], "2028-01-01");
    EXPECT_EQ(records[59]["date"], "2028-02-29");
    EXPECT_EQ(records.back()["date"], "2028-12-31");
  }
}

// A table at steps of whole days: the rows' times, and on each engine the sun of each row as
// `sun` gives it at that time.
TEST(TableCalendarSteps, TheSameClockTimeOnEachDateAcrossDaylightSavingChanges) {
  struct Case {
    std::vector<std::string> arguments;  // the place, the clock, the range and the step
    std::vector<const char*> times;      // the rows' times
  };
  const Case kCases[] = {
      // Local noon stays at noon after the change; the last date falls on --to and is a row.
      {{"--place", "43.6N,79.3W", "--tz", "America/Toronto", "--from", "2026-03-06T12:00", "--to",
        "2026-03-09T12:00", "--step", "1d"},
       {"2026-03-06T12:00:00-05:00", "2026-03-07T12:00:00-05:00", "2026-03-08T12:00:00-04:00",
        "2026-03-09T12:00:00-04:00"}},
      {{"--place", "51.5N,0.1W", "--tz", "Europe/London", "--from", "2026-10-24T12:00", "--to",
        "2026-10-26T12:00", "--step", "1d"},
       {"2026-10-24T12:00:00+01:00", "2026-10-25T12:00:00+00:00", "2026-10-26T12:00:00+00:00"}},
      {{"--place", "33.9S,151.2E", "--tz", "Australia/Sydney", "--from", "2026-04-04T12:00", "--to",
        "2026-04-06T12:00", "--step", "1d"},
       {"2026-04-04T12:00:00+11:00", "2026-04-05T12:00:00+10:00", "2026-04-06T12:00:00+10:00"}},
      // Weekly, across the southern spring's change.
      {{"--place", "33.9S,151.2E", "--tz", "Australia/Sydney", "--from", "2026-09-27T06:00", "--to",
        "2026-10-11T06:00", "--step", "7d"},
       {"2026-09-27T06:00:00+10:00", "2026-10-04T06:00:00+11:00", "2026-10-11T06:00:00+11:00"}},
      // A --to short of the last date's time leaves that date out.
      {{"--place", "43.6N,79.3W", "--tz", "America/Toronto", "--from", "2026-03-07T12:00", "--to",
        "2026-03-09T11:59", "--step", "1d"},
       {"2026-03-07T12:00:00-05:00", "2026-03-08T12:00:00-04:00"}},
      // A time the change skips is taken on the offset before it, one the change repeats is the
      // first of the two.
      {{"--place", "43.6N,79.3W", "--tz", "America/Toronto", "--from", "2026-03-07T02:30", "--to",
        "2026-03-09T02:30", "--step", "1d"},
       {"2026-03-07T02:30:00-05:00", "2026-03-08T03:30:00-04:00", "2026-03-09T02:30:00-04:00"}},
      {{"--place", "43.6N,79.3W", "--tz", "America/Toronto", "--from", "2026-10-31T01:30", "--to",
        "2026-11-02T01:30", "--step", "1d"},
       {"2026-10-31T01:30:00-04:00", "2026-11-01T01:30:00-04:00", "2026-11-02T01:30:00-05:00"}},
      // The date Samoa skipped: its noon would be the next date's, which is one row.
      {{"--place", "13.8S,171.8W", "--tz", "Pacific/Apia", "--from", "2011-12-29T12:00", "--to",
        "2011-12-31T12:00", "--step", "1d"},
       {"2011-12-29T12:00:00-10:00", "2011-12-31T12:00:00+14:00"}},
      // Without a zone's changes, days are 24 hours as ever; other steps are lengths of time.
      {{"--place", "43.6N,79.3W", "--offset", "-5", "--from", "2026-03-07T12:00", "--to",
        "2026-03-09T12:00", "--step", "1d"},
       {"2026-03-07T12:00:00-05:00", "2026-03-08T12:00:00-05:00", "2026-03-09T12:00:00-05:00"}},
      {{"--place", "43.6N,79.3W", "--tz", "America/Toronto", "--from", "2026-03-07T12:00", "--to",
        "2026-03-09T12:00", "--step", "36h"},
       {"2026-03-07T12:00:00-05:00", "2026-03-09T01:00:00-04:00"}},
  };
  for (const Case& test : kCases) {
    std::string what;
    for (const std::string& argument : test.arguments) what += argument + " ";
    const std::string place = test.arguments[1];
    for (const char* engine : kEngines) {
      std::vector<std::string> arguments = {"table"};
      arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
      arguments.insert(arguments.end(), {"--engine", engine, "--format", "csv"});
      const ProcessResult run = meridane_run(arguments);
      ASSERT_EQ(run.status, 0) << what << engine << run.errors;
      const std::vector<nlohmann::json> rows = csv_records(run.output);
      std::vector<std::string> times;
      for (const nlohmann::json& row : rows) times.push_back(row["time"]);
      EXPECT_EQ(times, std::vector<std::string>(test.times.begin(), test.times.end()))
          << what << engine;
      for (const nlohmann::json& row : rows) {
        const ProcessResult sun = meridane_run(
            {"sun", "--place", place, "--at", row["time"], "--engine", engine, "--format", "csv"});
        const std::vector<nlohmann::json> sight = csv_records(sun.output);
        ASSERT_EQ(sight.size(), 1u) << sun.errors;
        for (const char* key :
             {engine == std::string("classic") ? "elevation" : "apparent_elevation", "bearing"}) {
          EXPECT_NEAR(std::stod(row[key].get<std::string>()),
                      std::stod(sight[0][key].get<std::string>()), 0.00015)
              << what << engine << " " << row["time"] << " " << key;
        }
      }
    }
  }
}

}  // namespace
}  // namespace meridane::cli
