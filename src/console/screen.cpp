#include "console/screen.h"

#include <algorithm>

namespace meridane {
namespace {

constexpr char kBlank = ' ';

}  // namespace

Screen::Screen() { clear(); }

void Screen::new_line() {
  cursor_column_ = 0;
  if (cursor_line_ < kTextLines - 1) {
    ++cursor_line_;
    return;
  }
  // Line 1 is lost, line 24 becomes blank; line 25 never moves.
  std::copy(cells_.begin() + 1, cells_.begin() + kTextLines, cells_.begin());
  cells_[kTextLines - 1].fill(kBlank);
  ++scroll_count_;
}

void Screen::blank(int line, int column) {
  cells_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] = kBlank;
}

void Screen::clear() {
  for (auto& line : cells_) line.fill(kBlank);
  cursor_line_ = 0;
  cursor_column_ = 0;
}

void Screen::move_cursor(int line, int column) {
  cursor_line_ = std::clamp(line, 0, kTextLines - 1);
  cursor_column_ = std::clamp(column, 0, kScreenColumns - 1);
}

char Screen::at(int line, int column) const {
  return cells_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
}

std::string Screen::line_text(int line) const {
  const auto& cells = cells_[static_cast<std::size_t>(line)];
  std::string text(cells.begin(), cells.end());
  text.erase(text.find_last_not_of(kBlank) + 1);
  return text;
}

std::string Screen::text() const {
  std::string text;
  for (int line = 0; line < kScreenLines; ++line) {
    text += line_text(line);
    text += '\n';
  }
  return text;
}

}  // namespace meridane
