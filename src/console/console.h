// The console: the program's only channel to its user. It keeps the screen model and applies the
// item rule to every output, reads typed numbers after a prompt, hands out keys, and copies
// documentation lines to the printer. The display, the keyboard and the printer behind it are
// chosen at start (terminal, line mode, or a test's in-memory doubles); the display says then,
// once, how typed lines are echoed. Beside the screen it keeps the transcript of its output, and
// hands both to the display before every wait for a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/real.h"
#include "console/display.h"
#include "console/key.h"
#include "console/keyboard.h"
#include "console/printer.h"
#include "console/screen.h"
#include "console/transcript.h"

namespace meridane {

class Console {
 public:
  Console(Display& display, Keyboard& keyboard, Printer& printer);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Writes the text at the cursor by the item rule; adds nothing.
  void print_text(std::string_view text);
  // Writes format_number(value) by the item rule, then one blank.
  void print_number(Real value);
  // Ends the current line: the cursor goes to column 1 of the next line.
  void end_line();
  // Shows the prompt and "? ", reads a line, and asks again until the line holds exactly
  // `count` (1 or 2) valid numbers; returns them in the order typed.
  std::vector<Real> input_numbers(std::string_view prompt, int count);
  // Reads one typed line with the line editor (at most kInputLineLimit characters), echoed from
  // the cursor on. The break ends the program with "*Break*". Input that ends behind some keys of
  // a line takes that line as if Enter had come.
  std::string read_line();
  // Waits for the next key (blocking); no echo. The screen is shown first.
  Key wait_key();
  // Blanks all 25 lines; cursor to line 1, column 1.
  void clear_screen();
  // Start-up: 80-column text screen, cleared, cursor at the top left.
  void prepare_screen();
  // Sends the text to the printer as one line (CR LF at column 80 and at its end). A printer
  // that fails throws Fault with its message; nothing more is sent after a failure.
  void print_to_printer(std::string_view text);
  // At the normal end: ends the line and hands the screen back.
  void restore_screen();
  // Brings the display up to date: the screen as it stands, the transcript since the last
  // showing, the warnings due. Before every wait, and for a program that ends without
  // restore_screen (the break, an error stop).
  void show();

  const Screen& screen() const { return screen_; }
  // The transcript written since the display was last shown.
  std::string_view unshown_transcript() const { return transcript_.pending(); }

 private:
  // One character to the screen: the carriage return moves to a new line, anything else is
  // written at the cursor and may wrap.
  void write_character(char character);
  void write_characters(std::string_view text);
  // Writes the typed line into the transcript once, as taken, and into the screen too when its
  // keys were not echoed there.
  void record_line(const std::string& text, int start_column);
  // The item rule: an item of `length` characters that does not fit behind the output column
  // starts on a new line, unless the column is already 0.
  void begin_item(std::size_t length);
  void send_to_printer(char character);
  void end_printer_line();

  Display& display_;
  Keyboard& keyboard_;
  Printer& printer_;
  const KeyEcho key_echo_;
  Screen screen_;
  Transcript transcript_;
  int warnings_ = 0;
  int printer_column_ = 0;
};

}  // namespace meridane
