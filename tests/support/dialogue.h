// In-memory doubles for running dialogues in tests, and a harness that ties them together.
//
//   TestConsole session("43.6,79.3<cr>");
//   const auto status = session.run([](ProgramState& state, Console& console) {
//     enter_location(state, console);
//   });
//   EXPECT_EQ(status, std::nullopt);  // the dialogue returned; no ProgramEnd
//   EXPECT_EQ(session.screen(), screen_of({"latitude (n), longitude (w)? 43.6,79.3"}));
//   EXPECT_EQ(session.transcript(), "latitude (n), longitude (w)? 43.6,79.3\n");
//
// Key scripts: every character is one key, except these tokens:
//   <cr>            Enter (code 13); <enter> is the same
//   <esc> <bs>      Escape (27), Backspace (8)
//   <del>           code 127, which most terminals send for Backspace
//   <tab>           code 9
//   <break>         the break (Ctrl+C, code 3)
//   <lt>            a literal "<"
//   <xHH>           any one byte by its two hex digits: <x00>, <x7f>, <xff>
//   <f1>..<f12> <up> <down> <left> <right> <home> <end> <pgup> <pgdn> <ins> <delete>
//                   keys without a character code (NUL and the scan code)
// When the script has run out, waiting for a key ends the program with
// ProgramEnd(ExitStatus::end_of_input), as line mode does at the end of its input.
//
// The transcript is the console's output as line mode writes it: characters as written, "\n"
// for every move to a new line, a form feed for a clearing that follows some output. Typed
// lines appear in it once, as taken. The console echoes typed lines as the display asks: key by
// key, as at a terminal (KeyEcho::each_key), or whole, as in line mode (KeyEcho::whole_lines).
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/fault.h"
#include "calculator/program_state.h"
#include "console/console.h"
#include "console/display.h"
#include "console/keyboard.h"
#include "console/printer.h"
#include "console/program_end.h"

namespace meridane {

// The keys of a script, in order; throws std::invalid_argument for an unknown <token>.
std::vector<Key> parse_key_script(std::string_view script);

class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(std::string_view script);
  Key wait() override;  // the next key; ProgramEnd(end_of_input) once the script has run out
  std::size_t keys_left() const { return keys_.size() - next_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

// Keeps what the console showed: the transcript handed over, the screen as last shown (at the
// latest wait for a key), and the warning sounds.
class RecordingDisplay : public Display {
 public:
  explicit RecordingDisplay(KeyEcho echo = KeyEcho::each_key) : echo_(echo) {}
  KeyEcho key_echo() const override { return echo_; }
  void show(const DisplayUpdate& update) override;

  const std::string& transcript() const { return transcript_; }
  const Screen& last_shown() const { return last_shown_; }
  int sounds() const { return sounds_; }

 private:
  KeyEcho echo_;
  std::string transcript_;
  Screen last_shown_;
  int sounds_ = 0;
};

// Takes every character until told to fail; from then on refuses each one.
class FakePrinter : public Printer {
 public:
  // The character with this index (counted from 0 over the whole run) and every later one are
  // refused with `status`.
  void fail_at(std::size_t index, PrinterStatus status);
  PrinterStatus send(char character) override;

  const std::string& received() const { return received_; }  // the characters taken
  std::size_t offered() const { return offered_; }           // characters sent, taken or not

 private:
  std::string received_;
  std::size_t offered_ = 0;
  std::optional<std::size_t> failing_index_;
  PrinterStatus failure_ = PrinterStatus::accepted;
};

// A console on the doubles above, with one ProgramState, that runs a dialogue. Its printer is a
// FakePrinter, or the one given (a real device, say).
class TestConsole {
 public:
  explicit TestConsole(std::string_view key_script, KeyEcho echo = KeyEcho::each_key);
  TestConsole(std::string_view key_script, Printer& printer, KeyEcho echo = KeyEcho::each_key);

  ProgramState state;  // all zero and empty, as at the program's start; set fields freely

  Console& console() { return console_; }
  FakePrinter& printer() { return fake_printer_; }

  // Runs the dialogue on `state`. The exit status when it ended the program (ProgramEnd),
  // std::nullopt when it returned. Other exceptions (RunTimeError among them) pass through.
  std::optional<ExitStatus> run(const std::function<void(ProgramState&, Console&)>& dialogue);

  std::string screen() const { return console_.screen().text(); }  // 25 lines, "\n" after each
  // The screen as it stood at the latest wait for a key: with a script that runs out, what the
  // user saw at the prompt where the input ended.
  const Screen& last_shown() const { return display_.last_shown(); }
  // Everything the console wrote, shown or not yet.
  std::string transcript() const {
    return display_.transcript() + std::string(console_.unshown_transcript());
  }
  int sounds() const { return display_.sounds(); }
  std::size_t keys_left() const { return keyboard_.keys_left(); }

 private:
  RecordingDisplay display_;
  ScriptedKeyboard keyboard_;
  FakePrinter fake_printer_;
  Console console_;
};

// The exact screen text whose first lines are given (each without trailing blanks); the other
// lines of the 25 are empty.
std::string screen_of(std::initializer_list<std::string_view> top_lines);
std::string screen_of(const std::vector<std::string>& top_lines);

}  // namespace meridane
