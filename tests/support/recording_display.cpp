#include "support/dialogue.h"

namespace meridane {

void RecordingDisplay::show(const DisplayUpdate& update) {
  transcript_ += update.transcript;
  last_shown_ = update.screen;
  sounds_ += update.warnings;
}

}  // namespace meridane
