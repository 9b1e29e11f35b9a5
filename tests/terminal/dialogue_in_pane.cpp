#include "terminal/dialogue_in_pane.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/screen.h"

namespace meridane::testing {

PaneView pane_after(std::string_view transcript, int lines) {
  if (const std::size_t clearing = transcript.rfind('\f'); clearing != std::string_view::npos) {
    transcript.remove_prefix(clearing + 1);
  }
  std::vector<std::string> rows{""};
  for (const char character : transcript) {
    if (character == '\n')
      rows.emplace_back();
    else
      rows.back() += character;
  }
  if (rows.size() > static_cast<std::size_t>(kTextLines)) {
    rows.erase(rows.begin(), rows.end() - kTextLines);
  }
  const std::string cursor =
      std::to_string(rows.back().size()) + "," + std::to_string(rows.size() - 1);
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return PaneView{screen_of(rows, lines), cursor};
}

DialogueInPane::DialogueInPane(ProgramInTmux& program, std::string_view shown, int lines)
    : program_(program), lines_(lines) {
  expect(shown);
}

void DialogueInPane::key(char key, std::string_view shown) {
  if (::testing::Test::HasFatalFailure()) return;
  program_.type(std::string(1, key));
  transcript_ += key;
  transcript_ += '\n';
  expect(shown);
}

void DialogueInPane::line(std::string_view text, std::string_view shown) {
  if (::testing::Test::HasFatalFailure()) return;
  program_.type(text);
  program_.press({"Enter"});
  transcript_ += text;
  transcript_ += '\n';
  expect(shown);
}

void DialogueInPane::next_screen(std::string_view shown) {
  if (::testing::Test::HasFatalFailure()) return;
  program_.press({"Enter"});
  transcript_ += '\f';
  expect(shown);
}

void DialogueInPane::then(std::string_view shown) {
  if (::testing::Test::HasFatalFailure()) return;
  expect(shown);
}

void DialogueInPane::expect(std::string_view shown) {
  transcript_ += shown;
  const PaneView expected = pane_after(transcript_, lines_);
  ASSERT_EQ(program_.wait_for_screen(expected.screen), expected.screen);
  ASSERT_EQ(program_.cursor(), expected.cursor) << "on the screen\n" << expected.screen;
}

}  // namespace meridane::testing
