// Where keys come from: the terminal, the bytes of standard input in line mode, or a test's script.
#pragma once

#include "console/key.h"

namespace meridane {

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // The next waiting key, oldest first, or kNoKey when none is waiting; never waits. A pending
  // break comes as kBreakKey.
  virtual Key poll() = 0;
  // Waits for the next key (blocking, without using the processor). Throws
  // ProgramEnd(ExitStatus::end_of_input) when the input has run out.
  virtual Key wait() = 0;
  // True where input arrives a whole line at a time (line mode): a typed line is then echoed once,
  // as taken after editing, when it ends, and no warning sound is made.
  virtual bool echoes_whole_lines() const = 0;
};

}  // namespace meridane
