// Lines copied to the printer: the line ends, the break after 80 characters, and a printer that
// fails at any character, line ends included.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/dialogue.h"

namespace meridane {
namespace {

TEST(PrintToPrinter, EndsEveryLineAndBreaksItAfter80Characters) {
  const std::string a79(79, 'a');
  const std::string a80(80, 'a');
  const struct {
    std::string line;
    std::string received;
  } cases[] = {
      {"", "\r\n"},
      {"GENERAL POINTS", "GENERAL POINTS\r\n"},
      {a79, a79 + "\r\n"},
      {a80, a80 + "\r\n\r\n"},
      {a80 + "b", a80 + "\r\nb\r\n"},
      {"a\tb", "a\tb\r\n"},  // a control character takes no column
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    TestConsole session("");
    session.console().print_to_printer(test.line);
    session.console().print_to_printer("next");
    EXPECT_EQ(session.printer().received(), test.received + "next\r\n");
    EXPECT_EQ(session.screen(), screen_of({}));
  }
}

TEST(PrintToPrinter, AFailureAtAnyCharacterStopsTheLineThere) {
  const struct {
    std::size_t failing_index;  // in "abc\r\n"
    PrinterStatus status;
    const char* message;
  } cases[] = {
      {0, PrinterStatus::unavailable, "Device Unavailable"},
      {1, PrinterStatus::timeout, "Device Timeout"},
      {3, PrinterStatus::device_fault, "Device Fault"},
      {4, PrinterStatus::out_of_paper, "Out of Paper"},  // the line feed
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.message);
    TestConsole session("");
    session.printer().fail_at(test.failing_index, test.status);
    try {
      session.console().print_to_printer("abc");
      ADD_FAILURE() << "the printer failure was not reported";
    } catch (const Fault& fault) {
      EXPECT_STREQ(fault.what(), test.message);
    }
    EXPECT_EQ(session.printer().received(), std::string("abc\r\n").substr(0, test.failing_index));
    EXPECT_EQ(session.printer().offered(), test.failing_index + 1);
  }
}

}  // namespace
}  // namespace meridane
