// The line editor behind input_numbers: typed characters are kept (255 at most) and, at a
// terminal, echoed key by key at the cursor; Backspace, Escape and the cursor keys correct the
// line; Enter takes it whole; the break ends the program.
#include <string>
#include <utility>

#include "arithmetic/fault.h"
#include "console/console.h"

namespace meridane {
namespace {

constexpr std::string_view kBreakMessage = "*Break*";

// The typed text, the editing place within it, and the text's place on the screen, where the
// keys are echoed one by one.
class LineEditor {
 public:
  LineEditor(Screen& screen, bool echo_each_key)
      : screen_(screen),
        echo_each_key_(echo_each_key),
        start_line_(screen.cursor_line()),
        start_column_(screen.cursor_column()),
        start_scroll_count_(screen.scroll_count()) {}

  const std::string& text() const { return text_; }
  int start_column() const { return start_column_; }

  // Applies one key other than Enter and the break. False when a character is refused because
  // the line is full.
  bool edit(const Key& key) {
    const std::size_t old_length = text_.size();
    if (key == kBackspaceKey || key == kDeleteCharacterKey) {
      if (cursor_ == 0) return true;
      --cursor_;
      text_.erase(cursor_, 1);
      redraw_from(cursor_, old_length);
    } else if (key == kEscapeKey) {
      text_.clear();
      cursor_ = 0;
      redraw_from(0, old_length);
    } else if (key.size() == 1) {
      if (text_.size() >= static_cast<std::size_t>(kInputLineLimit)) return false;
      text_.insert(cursor_, 1, key.front());
      ++cursor_;
      redraw_from(cursor_ - 1, old_length);
    } else if (key.size() == 2 && key.front() == '\0') {
      move_or_delete(static_cast<unsigned char>(key.back()));
    }
    return true;
  }

  // Puts the screen cursor behind the last character of the line.
  void move_to_end() {
    cursor_ = text_.size();
    place_cursor(cursor_);
  }

 private:
  void move_or_delete(unsigned char scan_code) {
    const std::size_t old_length = text_.size();
    switch (scan_code) {
      case kScanLeft:
        if (cursor_ > 0) --cursor_;
        break;
      case kScanRight:
        if (cursor_ < text_.size()) ++cursor_;
        break;
      case kScanHome: cursor_ = 0; break;
      case kScanEnd: cursor_ = text_.size(); break;
      case kScanDelete:
        if (cursor_ < text_.size()) {
          text_.erase(cursor_, 1);
          redraw_from(cursor_, old_length);
        }
        break;
      default: return;  // function keys and the like change nothing
    }
    place_cursor(cursor_);
  }

  // The screen place of the character at `index`; the line follows the scrolling of the screen.
  std::pair<int, int> place_of(std::size_t index) const {
    const auto offset = static_cast<long>(start_column_) + static_cast<long>(index);
    const long scrolled = screen_.scroll_count() - start_scroll_count_;
    const long line = start_line_ - scrolled + offset / kScreenColumns;
    return {static_cast<int>(line), static_cast<int>(offset % kScreenColumns)};
  }

  void place_cursor(std::size_t index) {
    if (!echo_each_key_) return;
    const auto [line, column] = place_of(index);
    screen_.move_cursor(line, column);
  }

  // Writes the text from `index` on again and blanks what the line no longer covers.
  void redraw_from(std::size_t index, std::size_t old_length) {
    if (!echo_each_key_) return;
    place_cursor(index);
    for (std::size_t position = index; position < text_.size(); ++position) {
      screen_.put(text_[position]);
    }
    for (std::size_t position = text_.size(); position < old_length; ++position) {
      const auto [line, column] = place_of(position);
      screen_.blank(line, column);
    }
    place_cursor(cursor_);
  }

  Screen& screen_;
  const bool echo_each_key_;
  const int start_line_;
  const int start_column_;
  const long start_scroll_count_;
  std::string text_;
  std::size_t cursor_ = 0;
};

}  // namespace

std::string Console::read_line() {
  const bool echo_each_key = !keyboard_.echoes_whole_lines();
  LineEditor editor(screen_, echo_each_key);

  // The line as taken enters the display's record once: written now when the keys were not
  // echoed, or already on the screen, and only reported, when they were.
  const auto record_line = [&] {
    if (!echo_each_key) {
      write_characters(editor.text());
      return;
    }
    editor.move_to_end();
    int column = editor.start_column();
    for (const char character : editor.text()) {
      display_.character_written(shown_character(character));
      if (++column == kScreenColumns) {
        column = 0;
        display_.line_moved();
      }
    }
  };

  bool key_arrived = false;
  for (;;) {
    Key key;
    try {
      key = wait_key();
    } catch (const ProgramEnd& end) {
      // A last line that the input ends without a line end still counts as a line.
      if (end.status() != ExitStatus::end_of_input || !key_arrived) throw;
      key = kEnterKey;
    }
    key_arrived = true;

    if (key == kEnterKey) {
      record_line();
      return editor.text();
    }
    if (key == kBreakKey) {
      record_line();
      end_line();
      write_characters(kBreakMessage);
      end_line();
      show();
      throw ProgramEnd(ExitStatus::interrupted);
    }
    if (!editor.edit(key) && echo_each_key) display_.sound_warning();
  }
}

}  // namespace meridane
