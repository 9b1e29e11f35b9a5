// Where the screen model goes: the terminal, the line-mode transcript on standard output, or a
// test's record.
//
// The console reports its output as it happens, in the order written: characters, moves to a new
// line and clearings, the stream a line-mode transcript is made of. A typed line enters that
// stream once, as taken after editing, when it ends (or is broken off). The screen model holds
// more: the line editor's per-key echo and its corrections, the cursor, the scrolled lines. A
// display that draws a real screen draws it from the model handed to show(), which the console
// calls before every wait for a key and before the program ends, so that a question is in view
// before its answer is read.
#pragma once

#include "console/screen.h"

namespace meridane {

class Display {
 public:
  virtual ~Display() = default;

  // A character (printable, as shown_character gives it) was written at the cursor.
  virtual void character_written(char character) = 0;
  // The cursor moved to a new line: an ended line or the wrap after column 80.
  virtual void line_moved() = 0;
  // The screen was cleared (clear_screen or prepare_screen).
  virtual void screen_cleared() = 0;
  // Show the screen as it now stands; called before every wait for a key and at the end.
  virtual void show(const Screen& screen) = 0;
  // The short warning sound of the line editor.
  virtual void sound_warning() = 0;
};

}  // namespace meridane
