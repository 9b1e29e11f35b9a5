// The 80-by-25 text screen as the program sees it: lines 1 to 24 hold all output and scroll,
// line 25 stays blank. Every backend shows (or transcribes) this one model.
#pragma once

#include <array>
#include <string>

namespace meridane {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenLines = 25;
inline constexpr int kTextLines = 24;  // lines 1 to 24; line 25 is never written

class Screen {
 public:
  Screen();

  // Writes a printable character at the cursor; after column 80 the cursor moves at once to
  // column 1 of the next line.
  void put(char character);
  // Moves the cursor to column 1 of the next line; from line 24 the text lines scroll up.
  void new_line();
  // Blanks every line and puts the cursor on line 1, column 1.
  void clear();

  // Cursor position counted from 0: line 0 to 23, column 0 to 79 (the item rule's output column).
  int cursor_line() const { return cursor_line_; }
  int cursor_column() const { return cursor_column_; }
  // Puts the cursor at a place already on the screen (the line editor moving back over its text).
  void move_cursor(int line, int column);

  char at(int line, int column) const;
  // One line (0 to 24) without its trailing blanks.
  std::string line_text(int line) const;
  // All 25 lines, each without trailing blanks and ended by "\n".
  std::string text() const;

 private:
  std::array<std::array<char, kScreenColumns>, kScreenLines> cells_;
  int cursor_line_ = 0;
  int cursor_column_ = 0;
};

}  // namespace meridane
