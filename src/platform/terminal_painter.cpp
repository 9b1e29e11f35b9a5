#include "platform/terminal_painter.h"

namespace meridane {
namespace {

constexpr std::string_view kDefaultRendition = "\x1b[m";
constexpr std::string_view kEraseDisplay = "\x1b[H\x1b[2J";
constexpr std::string_view kEraseRow = "\x1b[2K";

void move_cursor(std::string& out, int line, int column) {
  out += "\x1b[";
  out += std::to_string(line + 1);
  out += ';';
  out += std::to_string(column + 1);
  out += 'H';
}

}  // namespace

std::string TerminalPainter::update(const Screen& screen) {
  std::array<std::string, kTextLines> rows;
  for (int line = 0; line < kTextLines; ++line)
    rows[static_cast<std::size_t>(line)] = screen.line_text(line);
  const int cursor_line = screen.cursor_line();
  const int cursor_column = screen.cursor_column();
  if (!drawn_) {
    rows_ = std::move(rows);
    cursor_line_ = cursor_line;
    cursor_column_ = cursor_column;
    drawn_ = true;
    return redraw();
  }
  std::string out;
  for (int line = 0; line < kTextLines; ++line) {
    std::string& shown = rows_[static_cast<std::size_t>(line)];
    std::string& wanted = rows[static_cast<std::size_t>(line)];
    if (shown == wanted) continue;
    move_cursor(out, line, 0);
    out += kEraseRow;
    out += wanted;
    shown = std::move(wanted);
  }
  if (out.empty() && cursor_line == cursor_line_ && cursor_column == cursor_column_) return out;
  cursor_line_ = cursor_line;
  cursor_column_ = cursor_column;
  move_cursor(out, cursor_line_, cursor_column_);
  return out;
}

std::string TerminalPainter::redraw() const {
  std::string out{kDefaultRendition};
  out += kEraseDisplay;
  for (int line = 0; line < kTextLines; ++line) {
    const std::string& row = rows_[static_cast<std::size_t>(line)];
    if (row.empty()) continue;
    move_cursor(out, line, 0);
    out += row;
  }
  move_cursor(out, cursor_line_, cursor_column_);
  return out;
}

std::string TerminalPainter::leave() const {
  // Below the cursor there is text only where a typed line goes on past it, onto later rows.
  int last_text_line = -1;
  for (int line = cursor_line_; line < kTextLines; ++line) {
    if (!rows_[static_cast<std::size_t>(line)].empty()) last_text_line = line;
  }
  if (last_text_line < 0) return cursor_column_ == 0 ? "" : "\r\n";
  std::string out;
  if (last_text_line != cursor_line_) move_cursor(out, last_text_line, 0);
  return out + "\r\n";
}

}  // namespace meridane
