// The size check at the start of terminal mode: the screen needs 80 columns and the 24 rows of
// its text lines.
#pragma once

#include <string>

namespace meridane {

struct TerminalSize {
  int columns;
  int lines;
};

// The size of the terminal on `fd`. A terminal that cannot tell (the query fails, or answers 0 as
// a serial line or a bare pseudo-terminal does) is taken to be 80x24: such a terminal is usually
// a plain 80x24 device, and refusing it would lock out a user who could run the program.
TerminalSize terminal_size(int fd);

// The one-line message (without its line end) for a terminal smaller than 80x24, naming both
// sizes; empty when the terminal is large enough.
std::string terminal_size_refusal(TerminalSize size);

}  // namespace meridane
