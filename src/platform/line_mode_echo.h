// Line mode's output for a program whose keys are typed at a terminal while its output goes into
// a pipe (meridane | tee run.log): the transcript as line mode writes it, and, on the terminal,
// the line being typed as it is edited.
//
// The transcript reaches the terminal only through the pipe's reader, and a typed line enters it
// once, when it is taken. Meanwhile the terminal's current row, as the transcript left it (the
// prompt), is written over with the screen's row of the line being typed, so that each key shows
// at once; before the transcript goes on, the row is put back as the transcript left it, and the
// transcript itself then writes the taken line there once. On the terminal it writes carriage
// return, the row's characters (printable, from the screen model), ESC [ K (EL, erase to the end
// of the row), ESC [ n C (CUF, the cursor n columns right) and BEL (7) for each warning.
#pragma once

#include <string>

#include "console/display.h"
#include "platform/line_mode.h"

namespace meridane {

class LineModeEchoDisplay final : public Display {
 public:
  // The transcript goes to `transcript_fd`, the echo to the terminal on `terminal_fd`.
  LineModeEchoDisplay(int transcript_fd, int terminal_fd)
      : transcript_(transcript_fd), terminal_fd_(terminal_fd) {}

  // The keys are typed at a terminal: each shows at once, and a refused one sounds the warning.
  KeyEcho key_echo() const override { return KeyEcho::each_key; }
  // Sounds the warnings due, puts the terminal's row back when the transcript goes on, writes out
  // the transcript, and shows the line being typed.
  void show(const DisplayUpdate& update) override;

  // True when the last screen shown had its cursor past the start of a line.
  bool left_mid_line() const { return transcript_.left_mid_line(); }

 private:
  void write_to_terminal(std::string_view bytes) const;

  LineModeDisplay transcript_;
  int terminal_fd_;
  std::string transcript_row_;  // the transcript's text since its last line end or clearing
  bool echoed_ = false;         // the terminal's row shows more than transcript_row_
};

}  // namespace meridane
