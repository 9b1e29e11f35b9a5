// The documentation pager, end to end: scripted keys in, the exact screen (or transcript) and
// what reached the printer out.
#include "calculator/documentation_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/fault.h"
#include "calculator/key_prompts.h"
#include "console/program_end.h"
#include "support/dialogue.h"
#include "support/documentation.h"

namespace meridane {
namespace {

// "line 1", "line 2", ... "line <count>".
std::vector<std::string> numbered_lines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    lines.push_back("line " + std::to_string(i));
  }
  return lines;
}

// The document lines as the printer receives them: each ended by CR LF.
std::string printed(const std::vector<std::string>& document) {
  std::string bytes;
  for (const std::string& line : document) {
    bytes += line + "\r\n";
  }
  return bytes;
}

constexpr const char* kPause = "Press RETURN (or ENTER) to continue";

TEST(DocumentationReader, OnTheScreenAloneTheFirstPageIsFifteenLinesAndThePause) {
  DataStream stream = stream_with_document(numbered_lines(17));
  TestConsole session("n");
  EXPECT_EQ(session.run([&](ProgramState& s, Console& c) { read_documentation(s, c, stream); }),
            ExitStatus::end_of_input);
  EXPECT_EQ(session.screen(), screen_of({"line 1", "line 2", "line 3", "line 4", "line 5", "line 6",
                                         "line 7", "line 8", "line 9", "line 10", "line 11",
                                         "line 12", "line 13", "line 14", "line 15", "", kPause}));
  EXPECT_EQ(session.printer().offered(), 0u);
}

TEST(DocumentationReader, OnlyEnterTurnsThePage) {
  DataStream stream = stream_with_document(numbered_lines(17));
  TestConsole waiting("n y<esc><f1>N");
  waiting.run([&](ProgramState& s, Console& c) { read_documentation(s, c, stream); });
  EXPECT_EQ(waiting.screen().substr(0, 7), "line 1\n");
  EXPECT_NE(waiting.screen().find(kPause), std::string::npos);

  TestConsole going_on("n y<esc><f1>N<cr>");
  EXPECT_EQ(going_on.run([&](ProgramState& s, Console& c) { read_documentation(s, c, stream); }),
            std::nullopt);
  EXPECT_EQ(going_on.screen(), screen_of({"line 16", "line 17"}));
  EXPECT_EQ(going_on.keys_left(), 0u);
}

TEST(DocumentationReader, EmptyLinesCountAsLinesOfThePage) {
  std::vector<std::string> document = numbered_lines(16);
  document[1] = "";
  document[14] = "";
  DataStream stream = stream_with_document(document);
  TestConsole session("n");
  session.run([&](ProgramState& s, Console& c) { read_documentation(s, c, stream); });
  EXPECT_EQ(session.screen(), screen_of({"line 1", "", "line 3", "line 4", "line 5", "line 6",
                                         "line 7", "line 8", "line 9", "line 10", "line 11",
                                         "line 12", "line 13", "line 14", "", "", kPause}));
}

TEST(DocumentationReader, AWholeNumberOfPagesEndsWithTheReadersPauseAndThenTheCallers) {
  DataStream stream = stream_with_document(numbered_lines(30));
  TestConsole session("n<cr><cr>");
  EXPECT_EQ(session.run([&](ProgramState& s, Console& c) {
    read_documentation(s, c, stream);
    pause_for_return(s, c);
  }),
            ExitStatus::end_of_input);
  EXPECT_EQ(session.screen(), screen_of({"", kPause}));

  std::string page_one;
  std::string page_two;
  for (int i = 1; i <= 15; ++i) {
    page_one += "line " + std::to_string(i) + "\n";
    page_two += "line " + std::to_string(i + 15) + "\n";
  }
  const std::string pause = "\n" + std::string(kPause) + "\n\n\f";
  EXPECT_EQ(session.transcript(), "Output to printer? (y/n)  > n\n\f" + page_one + pause +
                                      page_two + pause + "\n" + kPause);
}

TEST(DocumentationReader, ReadingTwiceShowsTheSamePages) {
  DataStream stream = stream_with_document(numbered_lines(17));
  TestConsole once("n");
  once.run([&](ProgramState& s, Console& c) { read_documentation(s, c, stream); });

  TestConsole twice("n<cr>n");
  EXPECT_EQ(twice.run([&](ProgramState& s, Console& c) {
    read_documentation(s, c, stream);
    read_documentation(s, c, stream);
  }),
            ExitStatus::end_of_input);
  EXPECT_EQ(twice.screen(), once.screen());
}

TEST(DocumentationReader, ThePrinterIsAnnouncedAndWaitedFor) {
  DataStream stream = stream_with_document(numbered_lines(3));
  TestConsole session("y");
  EXPECT_EQ(session.run([&](ProgramState& s, Console& c) { read_documentation(s, c, stream); }),
            ExitStatus::end_of_input);
  EXPECT_EQ(session.screen(), screen_of({"Output to printer? (y/n)  > y", "",
                                         "Make sure your printer is ready, THEN", kPause}));
  EXPECT_EQ(session.printer().offered(), 0u);
}

TEST(DocumentationReader, WithThePrinterEveryLineGoesOutWithoutPauses) {
  std::vector<std::string> document = numbered_lines(20);
  document[4] = "";
  DataStream stream = stream_with_document(document);
  TestConsole session("Y<cr>");
  EXPECT_EQ(session.run([&](ProgramState& s, Console& c) { read_documentation(s, c, stream); }),
            std::nullopt);
  EXPECT_EQ(session.printer().received(), printed(document));
  EXPECT_EQ(session.screen(),
            screen_of({"line 1",  "line 2",  "line 3",  "line 4",  "",        "line 6",  "line 7",
                       "line 8",  "line 9",  "line 10", "line 11", "line 12", "line 13", "line 14",
                       "line 15", "line 16", "line 17", "line 18", "line 19", "line 20"}));
}

TEST(DocumentationReader, APrinterFailureStopsTheProgramBelowTheLineBeingPrinted) {
  struct Case {
    PrinterStatus status;
    std::size_t failing_character;  // counted over "line 1\r\nline 2\r\n..."
    const char* message_line;
    std::vector<std::string> shown;  // document lines on the screen
  };
  const std::vector<Case> cases = {
      {PrinterStatus::unavailable, 0, "Device Unavailable in line 1510", {"line 1"}},
      {PrinterStatus::timeout, 10, "Device Timeout in line 1510", {"line 1", "line 2"}},
      {PrinterStatus::device_fault, 7, "Device Fault in line 1510", {"line 1"}},  // the line feed
      {PrinterStatus::out_of_paper, 8, "Out of Paper in line 1510", {"line 1", "line 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message_line);
    DataStream stream = stream_with_document(numbered_lines(5));
    TestConsole session("y<cr>");
    session.printer().fail_at(c.failing_character, c.status);
    EXPECT_EQ(session.run([&](ProgramState& s, Console& console) {
      read_documentation_or_stop(s, console, stream);
    }),
              ExitStatus::error_stop);
    std::vector<std::string> expected = c.shown;
    expected.push_back("");
    expected.push_back(c.message_line);
    std::string expected_screen;
    for (const std::string& line : expected) {
      expected_screen += line + "\n";
    }
    expected_screen += std::string(kScreenLines - expected.size(), '\n');
    EXPECT_EQ(session.screen(), expected_screen);
    EXPECT_EQ(session.printer().received(),
              printed(numbered_lines(5)).substr(0, c.failing_character));
    EXPECT_EQ(session.printer().offered(), c.failing_character + 1);  // nothing after the failure
  }
}

// A printer that notes, as each printed line begins, the last line that its display had been
// shown by then: the screen's line above the cursor, or the last line of the transcript.
class WatchingPrinter : public Printer {
 public:
  explicit WatchingPrinter(std::function<std::string()> last_shown_line)
      : last_shown_line_(std::move(last_shown_line)) {}
  PrinterStatus send(char character) override {
    if (at_line_start_) seen_.push_back(last_shown_line_());
    at_line_start_ = character == '\n';
    return PrinterStatus::accepted;
  }
  const std::vector<std::string>& seen() const { return seen_; }

 private:
  std::function<std::string()> last_shown_line_;
  bool at_line_start_ = true;
  std::vector<std::string> seen_;
};

// Screen output is immediate: each document line is in view, at a terminal and in line mode,
// before the printer (which may be slow) is asked to take it.
// Prints the document through the reader, with the printer noting, for each line it is asked to
// take, the line last shown as `shown_line` reads it from the display.
std::vector<std::string> lines_in_view_at_each_printer_line(
    const std::vector<std::string>& document, KeyEcho echo,
    const std::function<std::string(const RecordingDisplay&)>& shown_line) {
  RecordingDisplay display(echo);
  WatchingPrinter printer([&] { return shown_line(display); });
  ScriptedKeyboard keyboard("y<cr>");
  Console console(display, keyboard, printer);
  DataStream stream = stream_with_document(document);
  ProgramState state;
  read_documentation(state, console, stream);
  return printer.seen();
}

TEST(DocumentationReader, EachLineIsShownBeforeThePrinterIsAskedToTakeIt) {
  const std::vector<std::string> document = numbered_lines(20);
  EXPECT_EQ(lines_in_view_at_each_printer_line(document, KeyEcho::each_key,
                                               [](const RecordingDisplay& display) {
                                                 const Screen& shown = display.last_shown();
                                                 return shown.line_text(shown.cursor_line() - 1);
                                               }),
            document);
  EXPECT_EQ(lines_in_view_at_each_printer_line(
                document, KeyEcho::whole_lines,
                [](const RecordingDisplay& display) {
                  const std::string& written = display.transcript();
                  const std::size_t line_start = written.find_last_of("\n\f", written.size() - 2);
                  return written.substr(line_start + 1, written.size() - line_start - 2);
                }),
            document);
}

}  // namespace
}  // namespace meridane
