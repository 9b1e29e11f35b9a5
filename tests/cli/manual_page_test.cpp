// The manual page renders without a warning, and describes every command, format, exit status
// and environment variable that the program has.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace meridane {
namespace {

const std::string kPage = std::string(MERIDANE_SOURCE_DIR) + "/man/meridane.1";

TEST(ManualPage, RendersWithoutWarnings) {
  // -ww: every warning; -z: no output, only the checks.
  const ProcessResult checked = run_process("/usr/bin/groff", {"-ww", "-z", "-man", kPage}, "");
  EXPECT_EQ(checked.status, 0);
  EXPECT_EQ(checked.errors, "");
}

// As a terminal of 80 columns shows it, examples included (their lines are not filled).
TEST(ManualPage, EveryLineFitsEightyColumns) {
  const ProcessResult page =
      run_process("/usr/bin/groff", {"-man", "-Tascii", "-P", "-cbou", kPage}, "");
  ASSERT_EQ(page.status, 0) << page.errors;
  std::istringstream lines(page.output);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80U) << line;
}

TEST(ManualPage, NamesEachCommandFormatStatusAndVariable) {
  const ProcessResult page =
      run_process("/usr/bin/groff", {"-ww", "-man", "-Tascii", "-P", "-cbou", kPage}, "");
  ASSERT_EQ(page.status, 0) << page.errors;
  for (const char* word : {"meridane sun",
                           "meridane mirror",
                           "meridane surface",
                           "meridane sunrise",
                           "meridane day",
                           "meridane table",
                           "meridane track",
                           "meridane wait",
                           "meridane poll",
                           "meridane --precise",
                           "--format",
                           "--time-format",
                           "JSON Lines",
                           "CSV",
                           "EXIT STATUS",
                           "MERIDANE_PRINTER",
                           "MERIDANE_PLACE",
                           "TZDIR",
                           "TZ",
                           "/etc/localtime",
                           "EXAMPLES",
                           "polar day",
                           "SIGTERM"}) {
    EXPECT_NE(page.output.find(word), std::string::npos) << word;
  }
}

// Each command has its section, and every column that its CSV header names is described there,
// before the next command's section.
TEST(ManualPage, EachCommandsSectionNamesItsColumns) {
  const ProcessResult page =
      run_process("/usr/bin/groff", {"-ww", "-man", "-Tascii", "-P", "-cbou", kPage}, "");
  ASSERT_EQ(page.status, 0) << page.errors;
  const std::vector<std::vector<std::string>> commands = {
      {"sun", "--place", "1,2", "--at", "2026-06-21T12:00Z"},
      {"mirror", "--place", "1,2", "--at", "2026-06-21T12:00Z", "--target", "10,20"},
      {"surface", "--place", "1,2", "--at", "2026-06-21T12:00Z", "--surface", "30,180"},
      {"sunrise", "--place", "1,2", "--date", "2026-06-21"},
      {"day", "--date", "2026-06-21"},
      {"tracker", "--place", "1,2", "--at", "2026-06-21T12:00Z"},
  };
  for (std::vector<std::string> command : commands) {
    const std::string name = command[0];
    command.insert(command.end(), {"--format", "csv"});
    const ProcessResult run = run_process_in_environment(MERIDANE_BINARY, command, "", {"TZ=UTC"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::size_t section = page.output.find("\n   meridane " + name + "\n");
    ASSERT_NE(section, std::string::npos) << name;
    const std::size_t next = page.output.find("\n   meridane ", section + 1);
    const std::string text = page.output.substr(section, next - section);
    // The words of the section with the blanks of justified lines made single.
    std::string words;
    for (const char character : text) {
      const bool blank = character == ' ' || character == '\n';
      if (!blank || (!words.empty() && words.back() != ' ')) words += blank ? ' ' : character;
    }
    std::istringstream header(run.output.substr(0, run.output.find('\n')));
    for (std::string column; std::getline(header, column, ',');) {
      // A column of sun's that the section takes over by naming sun.
      const bool inherited = (column == "time" || column == "apparent_elevation" ||
                              column == "elevation" || column == "bearing") &&
                             words.find("those of sun") != std::string::npos;
      // A column's entry begins its line, alone or after another's ("sunrise, sunset").
      const bool listed = text.find("\n       " + column) != std::string::npos ||
                          text.find(", " + column + "\n") != std::string::npos;
      EXPECT_TRUE(inherited || listed) << name << ": " << column;
    }
  }
  for (const char* name : {"table", "track", "chart", "tracker", "wait", "poll"}) {
    EXPECT_NE(page.output.find("\n   meridane " + std::string(name) + "\n"), std::string::npos)
        << name;
  }
}

}  // namespace
}  // namespace meridane
