#include "support/dialogue.h"

namespace meridane {

void RecordingDisplay::character_written(char character) {
  record_.character_written(character);
  collect();
}

void RecordingDisplay::line_moved() {
  record_.line_moved();
  collect();
}

void RecordingDisplay::screen_cleared() {
  record_.screen_cleared();
  collect();
}

void RecordingDisplay::show(const Screen& screen) { last_shown_ = screen; }

void RecordingDisplay::collect() { transcript_ += record_.take(); }

}  // namespace meridane
