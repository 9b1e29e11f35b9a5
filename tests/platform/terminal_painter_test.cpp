#include "platform/terminal_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace meridane {
namespace {

void write(Screen& screen, std::string_view text) {
  for (char character : text) screen.put(character);
}

// The first drawing clears the whole terminal in its default colours and writes the non-empty
// rows; a redraw repeats it for the same screen.
TEST(TerminalPainter, FirstUpdateDrawsEverything) {
  Screen screen;
  write(screen, "Meridane");
  screen.new_line();
  screen.new_line();
  screen.new_line();
  write(screen, "Read documentation? (y/n)  > ");
  TerminalPainter painter;
  const std::string full =
      "\x1b[m\x1b[H\x1b[2J"
      "\x1b[1;1HMeridane"
      "\x1b[4;1HRead documentation? (y/n)  >"
      "\x1b[4;30H";
  EXPECT_EQ(painter.update(screen), full);
  EXPECT_EQ(painter.redraw(), full);
}

// Later updates rewrite only the rows that changed, then place the cursor; nothing changed,
// nothing written.
TEST(TerminalPainter, LaterUpdatesRewriteChangedRowsOnly) {
  Screen screen;
  write(screen, "Which? (by number)  > ");
  TerminalPainter painter;
  painter.update(screen);
  EXPECT_EQ(painter.update(screen), "");

  write(screen, "4");
  screen.new_line();
  write(screen, "latitude (n), longitude (w)? ");
  EXPECT_EQ(painter.update(screen),
            "\x1b[1;1H\x1b[2KWhich? (by number)  > 4"
            "\x1b[2;1H\x1b[2Klatitude (n), longitude (w)?"
            "\x1b[2;30H");

  screen.move_cursor(1, 3);
  EXPECT_EQ(painter.update(screen), "\x1b[2;4H");

  screen.clear();
  EXPECT_EQ(painter.update(screen), "\x1b[1;1H\x1b[2K\x1b[2;1H\x1b[2K\x1b[1;1H");
}

// A full row of 80 characters is written whole: the erase comes before the text, never after it,
// where it would take the character in column 80 with it.
TEST(TerminalPainter, FullRowKeepsColumn80) {
  Screen screen;
  TerminalPainter painter;
  painter.update(screen);
  const std::string row(kScreenColumns, '0');
  write(screen, row);
  EXPECT_EQ(painter.update(screen), "\x1b[1;1H\x1b[2K" + row + "\x1b[2;1H");
}

// At the end the shell's output goes to a row of its own below the last text.
TEST(TerminalPainter, LeaveStartsNewRowUnlessAtColumn1) {
  Screen screen;
  TerminalPainter painter;
  painter.update(screen);
  EXPECT_EQ(painter.leave(), "");
  write(screen, "Which? (by number)  > ");
  painter.update(screen);
  EXPECT_EQ(painter.leave(), "\r\n");
}

// The cursor moved back inside a typed line: the shell's output still comes below the whole line,
// whether the line goes on past the cursor on its row or onto the rows below.
TEST(TerminalPainter, LeaveGoesBelowTypedLineBehindCursor) {
  Screen screen;
  TerminalPainter painter;
  write(screen, "latitude (n), longitude (w)? " + std::string(60, '0'));  // 89 columns: two rows
  screen.move_cursor(0, 29);
  painter.update(screen);
  EXPECT_EQ(painter.leave(), "\x1b[2;1H\r\n");
  screen.move_cursor(1, 0);
  painter.update(screen);
  EXPECT_EQ(painter.leave(), "\r\n");
}

}  // namespace
}  // namespace meridane
