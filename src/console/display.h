// Where the screen model goes: the terminal, the line-mode transcript on standard output, or a
// test's record. The console tells the display of every change as it happens and asks it to show
// the screen before each wait for a key, so that a question is in view before the answer is read.
#pragma once

#include "console/screen.h"

namespace meridane {

class Display {
 public:
  virtual ~Display() = default;

  // A printable character was written at the cursor (before the cursor moved on).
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
