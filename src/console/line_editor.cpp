#include "console/line_editor.h"

namespace meridane {

LineEditor::LineEditor(Screen& screen, KeyEcho echo)
    : screen_(screen),
      echo_each_key_(echo == KeyEcho::each_key),
      start_line_(screen.cursor_line()),
      start_column_(screen.cursor_column()),
      start_scroll_count_(screen.scroll_count()) {}

bool LineEditor::edit(const Key& key) {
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

void LineEditor::move_to_end() {
  cursor_ = text_.size();
  place_cursor(cursor_);
}

void LineEditor::move_or_delete(unsigned char scan_code) {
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

std::pair<int, int> LineEditor::place_of(std::size_t index) const {
  const auto offset = static_cast<long>(start_column_) + static_cast<long>(index);
  const long scrolled = screen_.scroll_count() - start_scroll_count_;
  const long line = start_line_ - scrolled + offset / kScreenColumns;
  return {static_cast<int>(line), static_cast<int>(offset % kScreenColumns)};
}

void LineEditor::place_cursor(std::size_t index) {
  if (!echo_each_key_) return;
  const auto [line, column] = place_of(index);
  screen_.move_cursor(line, column);
}

void LineEditor::redraw_from(std::size_t index, std::size_t old_length) {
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

}  // namespace meridane
