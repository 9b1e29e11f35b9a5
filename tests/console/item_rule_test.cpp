// Where text and numbers land on the screen: the item rule, the wrap after column 80, the
// carriage return, scrolling.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "support/dialogue.h"

namespace meridane {
namespace {

struct ItemCase {
  const char* name;
  int start_column;                        // reached by printing that many 'x' from column 0
  std::variant<std::string, double> item;  // print_text or print_number
  std::string line1, line2, line3;         // the first three screen lines afterwards
  int cursor_line, cursor_column;
};

std::string xs(int count) { return std::string(static_cast<std::size_t>(count), 'x'); }

TEST(ItemRule, PlacesEachItemByTheColumnItStartsAt) {
  const ItemCase cases[] = {
      {"number too long for the line ends it first", 76, 12.5, xs(76), " 12.5", "", 1, 6},
      {"number with its blank just fits", 74, 12.5, xs(74) + " 12.5", "", "", 1, 0},
      {"number at column 1 never ends a line", 0, -2.5e-20, "-2.5E-20", "", "", 0, 9},
      {"long text from column 1 wraps", 0, xs(100), xs(80), xs(20), "", 1, 20},
      {"long text from a later column starts a line", 5, xs(100), xs(5), xs(80), xs(20), 2, 20},
      {"empty text at column 80 ends nothing", 79, std::string(), xs(79), "", "", 0, 79},
      {"one character at column 80 fits", 79, std::string("a"), xs(79) + "a", "", "", 1, 0},
      {"two characters at column 80 do not", 79, std::string("ab"), xs(79), "ab", "", 1, 2},
      {"carriage return alone moves to the next line", 3, std::string("\r"), xs(3), "", "", 1, 0},
  };
  for (const ItemCase& test : cases) {
    SCOPED_TRACE(test.name);
    TestConsole session("");
    Console& console = session.console();
    console.print_text(xs(test.start_column));
    if (const auto* text = std::get_if<std::string>(&test.item)) {
      console.print_text(*text);
    } else {
      console.print_number(std::get<double>(test.item));
    }
    EXPECT_EQ(session.screen(), screen_of({test.line1, test.line2, test.line3}));
    EXPECT_EQ(console.screen().cursor_line(), test.cursor_line);
    EXPECT_EQ(console.screen().cursor_column(), test.cursor_column);
  }
}

TEST(ItemRule, NumbersStandBetweenASignPositionAndABlank) {
  TestConsole session("");
  Console& console = session.console();
  console.print_text("date:  Month: ");
  console.print_number(6);
  EXPECT_EQ(console.screen().cursor_column(), 17);  // behind the blank
  console.print_text(", Day: ");
  console.print_number(21);
  console.end_line();
  console.print_text("local time = gmt +(");
  console.print_number(-5);
  console.print_text(") hours");
  console.end_line();
  EXPECT_EQ(session.screen(),
            screen_of({"date:  Month:  6 , Day:  21", "local time = gmt +(-5 ) hours"}));
  EXPECT_EQ(session.transcript(), "date:  Month:  6 , Day:  21 \nlocal time = gmt +(-5 ) hours\n");
}

TEST(ItemRule, EndingAFullLineOrACarriageReturnLeavesAnEmptyLine) {
  TestConsole session("");
  Console& console = session.console();
  console.print_text(xs(80));
  console.end_line();
  console.print_text("a");
  console.print_text("\r");
  console.end_line();
  console.print_text("b");
  EXPECT_EQ(session.screen(), screen_of({xs(80), "", "a", "", "b"}));
  EXPECT_EQ(session.transcript(), xs(80) + "\n\na\n\nb");
}

TEST(ItemRule, OutputBelowLine24ScrollsAndLine25StaysBlank) {
  TestConsole session("");
  Console& console = session.console();
  for (int line = 1; line <= 26; ++line) {
    console.print_text("line " + std::to_string(line));
    console.end_line();
  }
  std::string expected;
  for (int line = 4; line <= 26; ++line) expected += "line " + std::to_string(line) + "\n";
  expected += "\n\n";  // line 24 holds the cursor, line 25 is never written
  EXPECT_EQ(session.screen(), expected);
  EXPECT_EQ(console.screen().cursor_line(), 23);
}

TEST(ItemRule, ClearingBlanksTheScreenAndFormFeedsTheTranscript) {
  TestConsole session("");
  Console& console = session.console();
  console.prepare_screen();
  console.clear_screen();
  console.print_text("old");
  console.end_line();
  console.clear_screen();
  console.print_text("new");
  EXPECT_EQ(session.screen(), screen_of({"new"}));
  EXPECT_EQ(console.screen().cursor_column(), 3);
  EXPECT_EQ(session.transcript(), "old\n\fnew");
}

TEST(ItemRule, RestoringTheScreenEndsTheLineAndShowsIt) {
  TestConsole session("");
  session.console().print_text("7");
  session.console().restore_screen();
  EXPECT_EQ(session.transcript(), "7\n");
  EXPECT_EQ(session.screen(), screen_of({"7"}));
}

}  // namespace
}  // namespace meridane
