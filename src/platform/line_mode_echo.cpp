#include "platform/line_mode_echo.h"

#include <unistd.h>

#include <string_view>

#include "platform/interrupted_calls.h"
#include "platform/terminal_stop.h"

namespace meridane {
namespace {

constexpr std::string_view kEraseToEndOfRow = "\x1b[K";
constexpr std::string_view kBell = "\a";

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

void LineModeEchoDisplay::show(const DisplayUpdate& update) {
  std::string echo;
  for (int warning = 0; warning < update.warnings; ++warning) echo += kBell;
  const std::string_view pending = update.transcript;
  if (!pending.empty()) {
    // The transcript's reader goes on from the end of the row as the transcript left it.
    if (echoed_) echo += row_over(transcript_row_, static_cast<int>(transcript_row_.size()));
    write_to_terminal(echo);
    echo.clear();
    echoed_ = false;
    const std::size_t row_start = pending.find_last_of("\n\f");
    transcript_row_ = row_start == std::string_view::npos
                          ? transcript_row_ + std::string(pending)
                          : std::string(pending.substr(row_start + 1));
  }
  transcript_.show(update);
  const Screen& screen = update.screen;
  const std::string row = screen.line_text(screen.cursor_line());
  const bool as_transcript_left_it =
      row == without_trailing_blanks(transcript_row_) &&
      static_cast<std::size_t>(screen.cursor_column()) == transcript_row_.size();
  if (!as_transcript_left_it || echoed_) echo += row_over(row, screen.cursor_column());
  write_to_terminal(echo);
  echoed_ = !as_transcript_left_it;
}

void LineModeEchoDisplay::write_to_terminal(std::string_view bytes) const {
  while (!bytes.empty()) {
    // From the background (with tostop set) the write is interrupted by SIGTTOU, and the echo
    // waits for the next showing.
    const ssize_t count =
        retry_interrupted_while([&] { return !runs_in_background(terminal_fd_); },
                                [&] { return ::write(terminal_fd_, bytes.data(), bytes.size()); });
    if (count <= 0) return;  // a terminal that cannot take the echo any more is left alone
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

}  // namespace meridane
