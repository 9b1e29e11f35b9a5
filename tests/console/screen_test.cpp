#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace meridane {
namespace {

void put_text(Screen& screen, const std::string& text) {
  for (const char character : text) screen.put(character);
}

TEST(Screen, StartsBlankWithTheCursorTopLeft) {
  const Screen screen;
  EXPECT_EQ(screen.text(), std::string(kScreenLines, '\n'));
  EXPECT_EQ(screen.cursor_line(), 0);
  EXPECT_EQ(screen.cursor_column(), 0);
}

TEST(Screen, MovesToTheNextLineAtOnceAfterColumn80) {
  Screen screen;
  put_text(screen, std::string(79, 'a'));
  EXPECT_EQ(screen.cursor_column(), 79);
  screen.put('b');
  EXPECT_EQ(screen.line_text(0), std::string(79, 'a') + "b");
  EXPECT_EQ(screen.cursor_line(), 1);
  EXPECT_EQ(screen.cursor_column(), 0);
}

TEST(Screen, ScrollsTheTextLinesAndNeverWritesLine25) {
  Screen screen;
  for (int line = 1; line <= kTextLines; ++line) {
    put_text(screen, "line " + std::to_string(line));
    if (line < kTextLines) screen.new_line();
  }
  EXPECT_EQ(screen.scroll_count(), 0);
  screen.new_line();  // from line 24
  EXPECT_EQ(screen.scroll_count(), 1);
  EXPECT_EQ(screen.line_text(0), "line 2");
  EXPECT_EQ(screen.line_text(22), "line 24");
  EXPECT_EQ(screen.line_text(23), "");
  EXPECT_EQ(screen.line_text(24), "");
  EXPECT_EQ(screen.cursor_line(), 23);
  EXPECT_EQ(screen.cursor_column(), 0);

  // A wrap on line 24 scrolls too.
  put_text(screen, std::string(kScreenColumns, 'z'));
  EXPECT_EQ(screen.scroll_count(), 2);
  EXPECT_EQ(screen.line_text(22), std::string(kScreenColumns, 'z'));
  EXPECT_EQ(screen.line_text(24), "");
}

TEST(Screen, ShowsAPrintableStandInForEveryOtherByte) {
  Screen screen;
  put_text(screen, std::string("a\tb\x01"
                               "c\x7f\xff",
                               7) +
                       std::string(1, '\0') + "~");
  EXPECT_EQ(screen.line_text(0), "a b?c???~");
  EXPECT_EQ(shown_character(' '), ' ');
  EXPECT_EQ(shown_character('\r'), '?');
}

TEST(Screen, ClearBlanksEverythingButKeepsTheScrollCount) {
  Screen screen;
  for (int line = 0; line < kScreenLines; ++line) screen.new_line();
  put_text(screen, "text");
  screen.clear();
  EXPECT_EQ(screen.text(), std::string(kScreenLines, '\n'));
  EXPECT_EQ(screen.cursor_line(), 0);
  EXPECT_EQ(screen.cursor_column(), 0);
  EXPECT_EQ(screen.scroll_count(), 2);
}

}  // namespace
}  // namespace meridane
