// The README's crontab lines work: each is a valid crontab line (its variables, or five time
// fields and a command), and its command, run by the shell in the crontab's variables with the
// wait's --dry-run and an echo for the action, ends as documented and acts when it should.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"

namespace meridane {
namespace {

// The README's "From cron" block: its first indented lines after the heading.
std::vector<std::string> crontab_lines() {
  std::istringstream readme(read_file(std::string(MERIDANE_SOURCE_DIR) + "/README.md"));
  std::vector<std::string> lines;
  bool in_section = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("## ")) {
      if (in_section) break;
      in_section = line == "## From cron";
      continue;
    }
    if (!in_section) continue;
    if (line.starts_with("    ")) {
      lines.push_back(line.substr(4));
    } else if (!lines.empty()) {
      break;
    }
  }
  return lines;
}

TEST(Cron, TheReadmesCrontabLinesRunAsDocumented) {
  const std::vector<std::string> lines = crontab_lines();
  ASSERT_GE(lines.size(), 5U);
  const std::regex variable("([A-Z_]+)=(\\S+)");
  const std::regex job("([0-9*/,-]+ ){5}(meridane (wait|poll) .*) (&&|\\|\\|) (.*)");
  std::vector<std::string> environment;
  int jobs = 0;
  for (const std::string& line : lines) {
    std::smatch parts;
    if (std::regex_match(line, parts, variable)) {
      environment.push_back(line);
      continue;
    }
    ASSERT_TRUE(std::regex_match(line, parts, job)) << "not a crontab line: " << line;
    ++jobs;
    const bool wait = parts[3] == "wait";
    const bool acts_on_success = parts[4] == "&&";
    // The command as the shell runs it, the program the built one; the wait says its moment and
    // ends, and the action says that it would run.
    std::string command = parts[2].str();
    command.replace(0, std::string("meridane").size(), MERIDANE_BINARY);
    if (wait) command += " --dry-run";
    const std::string script = command +
                               "; status=$?; echo \"status $status\"; [ $status -eq 0 ] " +
                               parts[4].str() + " echo acted";
    const ProcessResult run =
        run_process_in_environment("/bin/sh", {"-c", script}, "", environment);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.output, found, std::regex("status (\\d+)"))) << run.output;
    const int status = std::stoi(found[1]);
    const bool acted = run.output.find("acted") != std::string::npos;
    if (wait) {
      // At a place with a daily sunrise and dusk: the moment said, and the action's turn.
      EXPECT_EQ(status, 0) << line << "\n" << run.errors;
      EXPECT_TRUE(run.errors.starts_with("meridane wait: until ")) << run.errors;
      EXPECT_TRUE(acted) << line;
    } else {
      // Day, or a twilight or the night, whichever it is now; the light on when it is not day.
      EXPECT_TRUE(status == 0 || (status >= 10 && status <= 13)) << line << " " << status;
      EXPECT_EQ(run.errors, "");
      EXPECT_EQ(acted, acts_on_success == (status == 0)) << line;
    }
  }
  EXPECT_EQ(jobs, 3);
  EXPECT_EQ(environment.size(), 2U);
}

}  // namespace
}  // namespace meridane
