// The line editor behind input_numbers: typed characters are kept (255 at most) and, with keys
// echoed one by one, shown at the cursor of the screen it is given as they come; Backspace,
// Escape and the cursor keys correct the line. Enter and the break are the console's to handle.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "console/display.h"
#include "console/key.h"
#include "console/screen.h"

namespace meridane {

inline constexpr int kInputLineLimit = 255;  // characters kept of one typed line

// The typed text, the editing place within it, and the text's place on the screen, where the
// keys are echoed one by one.
class LineEditor {
 public:
  // Starts an empty line at the screen's cursor. With KeyEcho::whole_lines the screen is left
  // alone: the console writes the line once, when it is taken.
  LineEditor(Screen& screen, KeyEcho echo);

  const std::string& text() const { return text_; }
  int start_column() const { return start_column_; }

  // Applies one key other than Enter and the break. False when a character is refused because
  // the line is full.
  bool edit(const Key& key);
  // Puts the screen cursor behind the last character of the line.
  void move_to_end();

 private:
  void move_or_delete(unsigned char scan_code);
  // The screen place of the character at `index`; the line follows the scrolling of the screen.
  std::pair<int, int> place_of(std::size_t index) const;
  void place_cursor(std::size_t index);
  // Writes the text from `index` on again and blanks what the line no longer covers.
  void redraw_from(std::size_t index, std::size_t old_length);

  Screen& screen_;
  const bool echo_each_key_;
  const int start_line_;
  const int start_column_;
  const long start_scroll_count_;
  std::string text_;
  std::size_t cursor_ = 0;
};

}  // namespace meridane
