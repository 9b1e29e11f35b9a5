#include "console/line_mode_echo.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace meridane {
namespace {

constexpr std::string_view kEraseToEndOfRow = "\x1b[K";
constexpr std::string_view kBell = "\a";

// Writes all of `bytes`; a descriptor that cannot take them any more is left alone.
void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

std::string without_trailing_blanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The terminal's current row written over with `row`, the cursor then at `column` (from 0).
std::string row_over(const std::string& row, int column) {
  std::string out = "\r" + row;
  out += kEraseToEndOfRow;
  out += '\r';
  if (column > 0) out += "\x1b[" + std::to_string(column) + "C";
  return out;
}

}  // namespace

void LineModeEchoDisplay::show(const Screen& screen) {
  const std::string pending = transcript_.take();
  if (!pending.empty()) {
    // The transcript's reader goes on from the end of the row as the transcript left it.
    if (echoed_) {
      write_all(terminal_fd_, row_over(transcript_row_, static_cast<int>(transcript_row_.size())));
    }
    echoed_ = false;
    write_all(transcript_fd_, pending);
    const std::size_t row_start = pending.find_last_of("\n\f");
    transcript_row_ =
        row_start == std::string::npos ? transcript_row_ + pending : pending.substr(row_start + 1);
  }
  const std::string row = screen.line_text(screen.cursor_line());
  const bool as_transcript_left_it =
      row == without_trailing_blanks(transcript_row_) &&
      static_cast<std::size_t>(screen.cursor_column()) == transcript_row_.size();
  if (as_transcript_left_it && !echoed_) return;
  write_all(terminal_fd_, row_over(row, screen.cursor_column()));
  echoed_ = !as_transcript_left_it;
}

void LineModeEchoDisplay::sound_warning() { write_all(terminal_fd_, kBell); }

}  // namespace meridane
