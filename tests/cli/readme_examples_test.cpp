// The README's command-line examples are what their commands write now: every "$ meridane ..."
// line of an indented block, run as it stands, gives the lines under it (standard error's note or
// refusal first, as a terminal shows it, then standard output). The live feed, whose rows are
// the time it runs, and the charts, which their own tests check, are left out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "support/files.h"

namespace meridane::cli {
namespace {

constexpr std::string_view kPrompt = "    $ meridane ";
constexpr std::string_view kIndent = "    ";

struct Example {
  std::vector<std::string> arguments;
  std::string shown;  // the lines under the command, unindented
};

std::vector<Example> readme_examples() {
  std::istringstream lines(read_file(std::string(MERIDANE_SOURCE_DIR) + "/README.md"));
  std::vector<Example> examples;
  std::string line;
  bool more = static_cast<bool>(std::getline(lines, line));
  while (more) {
    if (!line.starts_with(kPrompt)) {
      more = static_cast<bool>(std::getline(lines, line));
      continue;
    }
    Example example;
    std::istringstream words(line.substr(kPrompt.size()));
    for (std::string word; words >> word;) example.arguments.push_back(word);
    while ((more = static_cast<bool>(std::getline(lines, line))) && line.starts_with(kIndent) &&
           !line.starts_with(kPrompt)) {
      example.shown += line.substr(kIndent.size()) + "\n";
    }
    examples.push_back(example);
  }
  return examples;
}

TEST(Readme, TheCommandLinesExamplesAreWhatTheProgramWrites) {
  int checked = 0;
  for (const Example& example : readme_examples()) {
    const std::string command = example.arguments.front();
    if (command == "track" || command == "chart") continue;
    const ProcessResult run = meridane_run(example.arguments);
    EXPECT_EQ(run.errors + run.output, example.shown) << "meridane " << example.arguments[0];
    ++checked;
  }
  EXPECT_GE(checked, 12) << "the README's examples were not found";
}

}  // namespace
}  // namespace meridane::cli
