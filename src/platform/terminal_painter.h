// The drawing of the screen model on a terminal: the program's lines 1 to 24 go to the terminal's
// rows 1 to 24, columns 1 to 80, in the terminal's own default colours. Line 25 of the model is
// always blank and is never drawn; whatever lies below row 24 or right of column 80 is cleared
// once, by the first drawing, and never written afterwards.
//
// Each result is one piece of output for one write, built only from these ECMA-48 sequences:
//   ESC [ m        SGR, default rendition (the terminal's own colours), once before a full drawing
//   ESC [ H        CUP to row 1, column 1, before the erase of a full drawing
//   ESC [ 2 J      ED, erase the whole display, for a full drawing
//   ESC [ r ; c H  CUP, the cursor to row r, column c (both from 1)
//   ESC [ 2 K      EL, erase the whole row, before a changed row is written again
// and the characters of the lines, which the screen model keeps printable (shown_character), so
// that typed bytes can never act on the terminal.
#pragma once

#include <array>
#include <string>

#include "console/screen.h"

namespace meridane {

class TerminalPainter {
 public:
  // The output that brings the terminal up to `screen`: a full drawing the first time, afterwards
  // only the rows that changed and the cursor; empty when nothing changed.
  std::string update(const Screen& screen);
  // The output that draws the last screen of update() again from scratch, for a terminal whose
  // contents were disturbed (a resize).
  std::string redraw() const;
  // The output that leaves the cursor at column 1 below the last text, so that whatever the shell
  // prints next comes under the last screen: nothing when the cursor already stands in column 1
  // of an empty row with nothing below it; otherwise carriage return and line feed, from the last
  // row with text when the cursor stands back inside a typed line that goes on below it.
  std::string leave() const;

 private:
  std::array<std::string, kTextLines> rows_;  // what the terminal shows, as drawn
  int cursor_line_ = 0;                       // counted from 0, as in the model
  int cursor_column_ = 0;
  bool drawn_ = false;
};

}  // namespace meridane
