#include "platform/terminal_size.h"

#include <sys/ioctl.h>

#include "console/screen.h"

namespace meridane {

TerminalSize terminal_size(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return TerminalSize{kScreenColumns, kTextLines};
  }
  return TerminalSize{size.ws_col, size.ws_row};
}

std::string terminal_size_refusal(TerminalSize size) {
  if (size.columns >= kScreenColumns && size.lines >= kTextLines) return "";
  return "meridane: the terminal is " + std::to_string(size.columns) + "x" +
         std::to_string(size.lines) + " (columns x lines); it needs at least " +
         std::to_string(kScreenColumns) + "x" + std::to_string(kTextLines);
}

}  // namespace meridane
