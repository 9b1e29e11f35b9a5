// A dialogue with the program in a tmux pane, step by step, with the whole pane checked after each
// step against a readable transcript of everything written to it so far.
//
//   DialogueInPane pane(program, "Meridane\n\n\nRead documentation? (y/n)  > ");
//   pane.key('n', "\f\nlatitude (n), longitude (w)? ");
//   pane.line("40,105", "Date: (month#, day)? ");
//
// The transcript is the text of the rows as written, each row ended by "\n", and "\f" where the
// screen is cleared. The pane shows the rows written since the last clearing, the last 24 of them
// once they are more (the program's rows 1 to 24), each without its trailing blanks, and the
// cursor behind the last character of the last row, blanks included. Rows are at most 80
// characters long.
#pragma once

#include <string>
#include <string_view>

#include "terminal/program_in_tmux.h"

namespace meridane::testing {

// The screen (as ProgramInTmux::screen gives it) and the cursor (as ProgramInTmux::cursor gives
// it) of a pane of `lines` rows that has had `transcript` written to it.
struct PaneView {
  std::string screen;
  std::string cursor;
};
PaneView pane_after(std::string_view transcript, int lines);

class DialogueInPane {
 public:
  // Waits for the pane to show `shown` on a clear screen.
  DialogueInPane(ProgramInTmux& program, std::string_view shown, int lines = 24);

  // A key at a key prompt: its echo and the end of its row, then `shown`.
  void key(char key, std::string_view shown);
  // A typed line and Enter: its echo and the end of its row, then `shown`.
  void line(std::string_view text, std::string_view shown);
  // Enter at a pause: the screen cleared, then `shown`.
  void next_screen(std::string_view shown);
  // What the program writes without a key, as after a signal: `shown`.
  void then(std::string_view shown);

  const std::string& transcript() const { return transcript_; }

 private:
  // Adds `shown` to the transcript and checks the pane against it. After a failed check every
  // later step does nothing, so that a test fails once and at once.
  void expect(std::string_view shown);

  ProgramInTmux& program_;
  int lines_;
  std::string transcript_;
};

}  // namespace meridane::testing
