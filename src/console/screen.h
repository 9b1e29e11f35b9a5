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

  // Writes a character at the cursor (as shown_character gives it); after column 80 the cursor
  // moves at once to column 1 of the next line.
  void put(char character);
  // Moves the cursor to column 1 of the next line; from line 24 the text lines scroll up.
  void new_line();
  // Blanks one cell without moving the cursor (the line editor taking back its text).
  void blank(int line, int column);
  // Blanks every line and puts the cursor on line 1, column 1.
  void clear();

  // Cursor position counted from 0: line 0 to 23, column 0 to 79 (the item rule's output column).
  int cursor_line() const { return cursor_line_; }
  int cursor_column() const { return cursor_column_; }
  // Puts the cursor at a place already on the screen (the line editor moving back over its text).
  void move_cursor(int line, int column);

  // How many times the text lines have scrolled up since the screen was made: the line editor
  // follows the line it started on by it.
  long scroll_count() const { return scroll_count_; }

  char at(int line, int column) const;
  // One line (0 to 24) without its trailing blanks.
  std::string line_text(int line) const;
  // All 25 lines, each without trailing blanks and ended by "\n".
  std::string text() const;

 private:
  std::array<std::array<char, kScreenColumns>, kScreenLines> cells_;
  int cursor_line_ = 0;
  int cursor_column_ = 0;
  long scroll_count_ = 0;
};

// What the screen shows for a character: printable characters (codes 32 to 126) as they are, a
// blank for a tab, '?' for any other byte, so that no control byte ever reaches a terminal.
constexpr char shown_character(char character) {
  if (character >= ' ' && character <= '~') return character;
  return character == '\t' ? ' ' : '?';
}

inline void Screen::put(char character) {
  cells_[static_cast<std::size_t>(cursor_line_)][static_cast<std::size_t>(cursor_column_)] =
      shown_character(character);
  ++cursor_column_;
  if (cursor_column_ == kScreenColumns) new_line();
}

}  // namespace meridane
