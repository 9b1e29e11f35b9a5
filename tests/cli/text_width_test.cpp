// Every command's text fits a terminal of 80 columns, in the widest cases it has: times with a
// fraction of a second at an offset with seconds (Monrovia kept -00:44:30 until 1972), every
// optional column, notes, polar days; and its rows stay aligned with the header. The cases are
// listed per command, and a command of the program's --help without a case here fails the test,
// so that a new command or column is measured too.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"

namespace meridane::cli {
namespace {

using Arguments = std::vector<std::string>;

const std::string kMonrovia = "6.3N,10.8W";
const std::string kTromso = "69.6N,18.9E";

// The widest cases of each command, by its name.
const std::map<std::string, std::vector<Arguments>> kWideCases = {
    {"sun",
     {{"sun", "--place", kMonrovia, "--at", "1950-06-21T12:00:00.123456", "--tz",
       "Africa/Monrovia"},
      {"sun", "--place", "-89.9,-179.9", "--at", "2026-06-21T12:00:00.5-13:45"}}},
    {"mirror",
     {{"mirror", "--place", kMonrovia, "--at", "1950-06-21T12:00:00.123456", "--tz",
       "Africa/Monrovia", "--target", "-10,350"},
      {"mirror", "--place", kMonrovia, "--at", "1950-06-21T23:00:00.5", "--tz", "Africa/Monrovia",
       "--target", "-10,350"},
      {"mirror", "--place", "1,2", "--at", "2026-06-21T12:00Z", "--target", "-67.5,176.3"},
      {"mirror", "--place", kMonrovia, "--at", "1950-06-21T23:00:00.5", "--tz", "Africa/Monrovia",
       "--heliostat", "-100000,-100000,-100000", "--receiver", "100000,100000,100000"},
      {"mirror", "--place", kMonrovia, "--at", "1950-06-21T12:00:00.123456", "--tz",
       "Africa/Monrovia", "--heliostat", "0,-100,0", "--receiver", "0,0,-50"}}},
    {"surface",
     {{"surface", "--place", kMonrovia, "--at", "1950-06-21T12:00:00.123456", "--tz",
       "Africa/Monrovia", "--surface", "180,0"},
      {"surface", "--place", kMonrovia, "--at", "1950-06-21T23:00:00.5", "--tz", "Africa/Monrovia",
       "--surface", "90,0"}}},
    {"sunrise",
     {{"sunrise", "--place", kMonrovia, "--date", "1950-06-21", "--tz", "Africa/Monrovia"},
      {"sunrise", "--place", kTromso, "--date", "1950-06-21", "--tz", "Africa/Monrovia"},
      {"sunrise", "--place", kTromso, "--date", "2026-12-21", "--tz", "Europe/Oslo", "--engine",
       "classic"},
      {"sunrise", "--place", kTromso, "--date", "2026-05-19", "--offset", "-12", "--elevation",
       "-18"},
      {"sunrise", "--place", kTromso, "--from", "1950-06-20", "--to", "1950-06-21", "--tz",
       "Africa/Monrovia", "--time-format", "epoch"}}},
    {"day",
     {{"day", "--date", "1950-06-21", "--tz", "Africa/Monrovia"},
      {"day", "--date", "2026-11-03", "--offset", "-11:30", "--engine", "classic"}}},
    {"table",
     {{"table", "--place", kMonrovia, "--from", "1950-06-21T17:00:00.5", "--to", "1950-06-21T20:00",
       "--step", "1801.25s", "--tz", "Africa/Monrovia", "--target", "-10,350", "--surface", "90,0"},
      {"table", "--place", "1,2", "--from", "2026-06-21T00:00Z", "--to", "2026-06-21T23:00Z",
       "--step", "1h", "--target", "-67.5,176.3", "--surface", "180,0"},
      {"table", "--place", "1,2", "--from", "2026-06-21T00:00Z", "--to", "2026-06-21T23:00Z",
       "--step", "1h", "--target", "80,0"},
      {"table", "--place", kMonrovia, "--from", "1950-06-21T17:00:00.5", "--to", "1950-06-21T20:00",
       "--step", "1801.25s", "--tz", "Africa/Monrovia", "--heliostat", "1,2,3", "--receiver",
       "0,0,100", "--surface", "90,0"},
      {"table", "--place", kMonrovia, "--from", "1950-06-21T17:00:00.5", "--to", "1950-06-21T20:00",
       "--step", "1801.25s", "--tz", "Africa/Monrovia", "--target", "-10,350", "--surface", "90,0",
       "--time-format", "epoch"}}},
    {"track",
     {{"track", "--place", kMonrovia, "--every", "0.1s", "--count", "2", "--target", "-10,350",
       "--tz", "Africa/Monrovia"},
      {"track", "--place", kMonrovia, "--every", "0.1s", "--count", "2", "--tracker", "--tz",
       "Africa/Monrovia"},
      {"track", "--place", "89.9N,0E", "--every", "0.1s", "--count", "1", "--tracker"},
      {"track", "--place", kMonrovia, "--every", "0.1s", "--count", "2", "--tracker", "--mount",
       "polar", "--tz", "Africa/Monrovia"},
      {"track", "--place", "89.9S,0E", "--every", "0.1s", "--count", "1", "--tracker"}}},
    {"tracker",
     {{"tracker", "--place", kMonrovia, "--at", "1950-06-21T12:00:00.123456", "--tz",
       "Africa/Monrovia", "--slope", "10,180", "--axis-azimuth", "195"},
      {"tracker", "--place", kMonrovia, "--from", "1950-06-21T17:00:00.5", "--to",
       "1950-06-21T20:00", "--step", "1801.25s", "--tz", "Africa/Monrovia", "--mount", "polar"},
      {"tracker", "--place", kMonrovia, "--from", "1950-06-21T17:00:00.5", "--to",
       "1950-06-21T20:00", "--step", "1801.25s", "--tz", "Africa/Monrovia", "--min-angle", "-180",
       "--max-angle", "180", "--axis-tilt", "80", "--no-backtrack"},
      {"tracker", "--place", "1,2", "--from", "2026-06-21T00:00Z", "--to", "2026-06-21T23:00Z",
       "--step", "1h", "--axis-tilt", "90", "--min-angle", "-180", "--max-angle", "180"}}},
    {"wait",
     {{"wait", "--place", kMonrovia, "--until", "sunset", "--before", "1h30m", "--dry-run",
       "--print", "--tz", "Africa/Monrovia"},
      {"wait", "--place", kMonrovia, "--until", "rising", "--elevation", "-0.5", "--dry-run",
       "--print", "--time-format", "epoch"}}},
    // Day, for the status 0 that the cases run to.
    {"poll",
     {{"poll", "--place", kTromso, "--at", "2026-06-21T00:00Z"},
      {"poll", "--place", kMonrovia, "--at", "1950-06-21T12:00:00.5", "--tz", "Africa/Monrovia"}}},
    {"chart",
     {{"chart", "--place", "77.8S,166.7E", "--format", "text"},
      {"chart", "--place", "0.2S,78.5W", "--format", "text", "--date", "2026-02-11", "--target",
       "-10,350"}}},
};

// A word of a line and the column it starts at.
struct Word {
  std::string text;
  std::size_t start;
};

std::vector<Word> words(const std::string& line) {
  std::vector<Word> found;
  for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    found.push_back({line.substr(at, end - at), at});
    at = line.find_first_not_of(' ', end);
  }
  return found;
}

// A cell's value, as opposed to a note's word: a number, a time, a date, a length or "-".
bool is_value(const std::string& text) {
  return text.find_first_not_of("0123456789-+:.TZ") == std::string::npos;
}

// The commands that the program's --help lists: its lines "  NAME  --place ..." or "  NAME  [".
std::vector<std::string> listed_commands() {
  const ProcessResult help = meridane_run({"--help"});
  std::vector<std::string> names;
  std::istringstream lines(help.output);
  bool in_list = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Commands")) {
      in_list = true;
      continue;
    }
    if (in_list && line.empty()) break;
    if (in_list && line.starts_with("  ") && line[2] != ' ') {
      names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
  }
  return names;
}

TEST(TextWidth, EveryCommandHasItsWideCases) {
  const std::vector<std::string> names = listed_commands();
  ASSERT_GE(names.size(), 8U);
  for (const std::string& name : names) {
    EXPECT_TRUE(kWideCases.contains(name)) << "no wide case of meridane " << name;
  }
}

TEST(TextWidth, EveryLineWithinEightyColumnsAndRowsAlignedWithTheHeader) {
  for (const auto& [name, cases] : kWideCases) {
    for (const Arguments& arguments : cases) {
      const ProcessResult run = meridane_run(arguments);
      std::string shown;
      for (const std::string& argument : arguments) shown += argument + " ";
      ASSERT_EQ(run.status, 0) << shown << run.errors;
      std::istringstream lines(run.output);
      for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80U) << shown << "\n" << line;
      }
      if (name == "chart") continue;
      // Each value of a row's first line stands under its header word: starting where the word
      // starts (times, dates) or ending where it ends (numbers).
      std::istringstream text(run.output);
      std::string header;
      do {
        std::getline(text, header);
      } while (header.starts_with(' '));  // the groups' names above the header
      const std::vector<Word> titles = words(header);
      for (std::string line; std::getline(text, line);) {
        if (line.starts_with(' ')) continue;  // a continued line, or a note of its own
        const std::vector<Word> values = words(line);
        for (std::size_t index = 0; index < values.size() && index < titles.size(); ++index) {
          if (!is_value(values[index].text)) break;  // a note from here on
          const Word& title = titles[index];
          const Word& value = values[index];
          EXPECT_TRUE(value.start == title.start ||
                      value.start + value.text.size() == title.start + title.text.size())
              << shown << "\n"
              << header << "\n"
              << line << "\n"
              << value.text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace meridane::cli
