#include "terminal/shell_after_program.h"

#include <sstream>
#include <string>
#include <vector>

namespace meridane::testing {
namespace {

const std::string kPrompt = "$";  // "$ " as the pane shows it, without its trailing blank

std::vector<std::string> rows_of(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream lines(screen);
  for (std::string row; std::getline(lines, row);) rows.push_back(row);
  return rows;
}

// The index of the last row that is not empty, or -1 when every row is.
int last_written_row(const std::vector<std::string>& rows) {
  int row = static_cast<int>(rows.size()) - 1;
  while (row >= 0 && rows[static_cast<std::size_t>(row)].empty()) --row;
  return row;
}

}  // namespace

::testing::AssertionResult shell_takes_a_command_line(ProgramInTmux& program) {
  if (!program.exit_status()) return ::testing::AssertionFailure() << "the program did not end";
  std::vector<std::string> rows;
  int prompt_row = -1;
  const bool prompted = program.wait_for_screen_where([&](const std::string& screen) {
    rows = rows_of(screen);
    prompt_row = last_written_row(rows);
    return prompt_row >= 0 && rows[static_cast<std::size_t>(prompt_row)] == kPrompt;
  });
  if (!prompted)
    return ::testing::AssertionFailure() << "no shell prompt on the last row:\n"
                                         << program.screen();

  program.type("echo okx");
  program.press({"BSpace", "Enter"});

  // The rows above the prompt stay; the command's rows scroll them up when they pass the last row.
  const std::size_t lines = rows.size();
  rows.resize(static_cast<std::size_t>(prompt_row));
  rows.insert(rows.end(), {kPrompt + " echo ok", "ok", kPrompt});
  const std::size_t scrolled = rows.size() > lines ? rows.size() - lines : 0;
  rows.erase(rows.begin(), rows.begin() + static_cast<long>(scrolled));
  rows.resize(lines);
  const std::string expected = screen_of(rows, static_cast<int>(lines));
  const std::string expected_cursor =
      "2," + std::to_string(prompt_row + 2 - static_cast<int>(scrolled));

  const std::string shown = program.wait_for_screen(expected);
  if (shown != expected) {
    return ::testing::AssertionFailure() << "the pane shows\n"
                                         << shown << "instead of\n"
                                         << expected;
  }
  if (const std::string cursor = program.cursor(); cursor != expected_cursor) {
    return ::testing::AssertionFailure()
           << "the cursor stands at " << cursor << " instead of " << expected_cursor;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace meridane::testing
