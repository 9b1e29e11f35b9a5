// Single-key answers: ignored keys, the echo, and what each prompt leaves in the state.
#include "calculator/key_prompts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/program_end.h"
#include "support/dialogue.h"

namespace meridane {
namespace {

// Keys that no prompt's set holds: Enter (except at the pause), Escape, blank, the break,
// function and cursor keys.
constexpr const char* kForeignKeys = "<esc> <break><f1><f10><up><left><delete><x00><xff>";

TEST(KeyPrompts, IgnoreForeignKeysAndEchoTheAcceptedOneBehindTheMarker) {
  const struct {
    const char* question;
    const char* allowed;
    const char* script;
    const char* line;
    const char* last_key;
  } cases[] = {
      {"Which? (by number) ", "1234567", "098a<cr>3", "Which? (by number)  > 3", "3"},
      {"keep this? ", "YyNn", "xz<cr>Y", "keep this?  > Y", "Y"},
      {"keep this? ", "YyNn", "n", "keep this?  > n", "n"},
      {"", "LlGg", "<cr>g", " > g", "g"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.script);
    TestConsole session(std::string(kForeignKeys) + test.script + "1");
    session.state.allowed_keys = test.allowed;
    const auto status = session.run([&](ProgramState& state, Console& console) {
      console.print_text(test.question);
      choose_key(state, console);
    });
    EXPECT_EQ(status, std::nullopt);
    EXPECT_EQ(session.state.last_key, test.last_key);
    EXPECT_EQ(session.screen(), screen_of({test.line}));
    EXPECT_EQ(session.transcript(), std::string(test.line) + "\n");
    EXPECT_EQ(session.keys_left(), 1U);
  }
}

TEST(KeyPrompts, AskYesNoLeavesExactlyOneOrZero) {
  const struct {
    const char* key;
    double yes_no;
  } cases[] = {{"y", 1}, {"Y", 1}, {"n", 0}, {"N", 0}};
  for (const double before : {0.0, 1.0, 0.5}) {
    for (const auto& test : cases) {
      SCOPED_TRACE(test.key);
      TestConsole session(test.key);
      session.state.yes_no = before;
      session.run([](ProgramState& state, Console& console) {
        console.print_text("Read documentation? ");
        ask_yes_no(state, console);
      });
      EXPECT_EQ(session.state.yes_no.to_double(), test.yes_no);
      EXPECT_EQ(session.screen(),
                screen_of({std::string("Read documentation? (y/n)  > ") + test.key}));
    }
  }
}

TEST(KeyPrompts, ThePauseTakesOnlyEnterAndClearsTheScreen) {
  TestConsole waiting(std::string(kForeignKeys) + "yn7");
  const auto status = waiting.run([](ProgramState& state, Console& console) {
    console.print_text("result");
    console.end_line();
    pause_for_return(state, console);
  });
  EXPECT_EQ(status, ExitStatus::end_of_input);
  EXPECT_EQ(waiting.screen(), screen_of({"result", "", "Press RETURN (or ENTER) to continue"}));

  TestConsole session(std::string(kForeignKeys) + "<cr>x");
  session.run([](ProgramState& state, Console& console) {
    console.print_text("result");
    console.end_line();
    pause_for_return(state, console);
  });
  EXPECT_EQ(session.state.last_key, kEnterKey);
  EXPECT_EQ(session.screen(), screen_of({}));
  EXPECT_EQ(session.console().screen().cursor_line(), 0);
  EXPECT_EQ(session.console().screen().cursor_column(), 0);
  // The echo of Enter and the end of the line: two moves down, then the clearing.
  EXPECT_EQ(session.transcript(), "result\n\nPress RETURN (or ENTER) to continue\n\n\f");
  EXPECT_EQ(session.keys_left(), 1U);
}

TEST(KeyPrompts, LocalOrGreenwichAsksOnlyForAnOffsetOtherThanZero) {
  const struct {
    double gmt_offset;
    const char* script;
    double offset_in_use;
    const char* screen_line;
  } cases[] = {
      {0, "L", 0, ""},
      {0.01, "l", 0.01, "Local or Greenwich time? (L/G)  > l"},
      {-5, "<cr>xL", -5, "Local or Greenwich time? (L/G)  > L"},
      {-5, "G", 0, "Local or Greenwich time? (L/G)  > G"},
      {-5, "g", 0, "Local or Greenwich time? (L/G)  > g"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.script);
    TestConsole session(test.script);
    session.state.gmt_offset = test.gmt_offset;
    session.state.offset_in_use = 3;  // from an earlier calculation
    session.run(
        [](ProgramState& state, Console& console) { ask_local_or_greenwich(state, console); });
    EXPECT_EQ(session.state.offset_in_use, Real(test.offset_in_use));
    EXPECT_EQ(session.screen(), screen_of({test.screen_line}));
    EXPECT_EQ(session.keys_left(), test.gmt_offset == 0 ? 1U : 0U);
  }
}

TEST(KeyPrompts, TheMarkerFollowsTheItemRule) {
  TestConsole session("y");
  session.run([](ProgramState& state, Console& console) {
    console.print_text(std::string(72, '.'));
    ask_yes_no(state, console);  // "(y/n) " fits; " > " from column 79 does not
  });
  EXPECT_EQ(session.screen(), screen_of({std::string(72, '.') + "(y/n)", " > y"}));
}

}  // namespace
}  // namespace meridane
