// Line mode's transcript with the typed line echoed on a terminal, both read back from pipes.
#include "platform/line_mode_echo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "console/console.h"
#include "support/dialogue.h"

namespace meridane {
namespace {

// A pipe read without waiting: what was written to it so far.
class Pipe {
 public:
  Pipe() {
    if (::pipe(ends_) == 0) ::fcntl(ends_[0], F_SETFL, O_NONBLOCK);
  }
  ~Pipe() {
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int write_end() const { return ends_[1]; }
  std::string written() const {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = ::read(ends_[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(count));
    return text;
  }

 private:
  int ends_[2] = {-1, -1};
};

// Each key of the line shows at once over the prompt's row; the transcript takes the line once,
// and before it goes on the row is put back as the transcript left it.
TEST(LineModeEcho, TheTypedLineShowsOnTheTerminalAndEntersTheTranscriptOnce) {
  const Pipe transcript;
  const Pipe terminal;
  LineModeEchoDisplay display(transcript.write_end(), terminal.write_end());
  ScriptedKeyboard keyboard("12<bs>3<left><cr>");
  FakePrinter printer;
  Console console(display, keyboard, printer);
  EXPECT_EQ(console.input_numbers("x", 1), std::vector<Real>{13});
  console.print_text("done ");
  console.show();
  EXPECT_EQ(transcript.written(), "x? 13\ndone ");
  EXPECT_EQ(terminal.written(),
            "\rx? 1\x1b[K\r\x1b[4C"   // 1
            "\rx? 12\x1b[K\r\x1b[5C"  // 2
            "\rx? 1\x1b[K\r\x1b[4C"   // Backspace
            "\rx? 13\x1b[K\r\x1b[5C"  // 3
            "\rx? 13\x1b[K\r\x1b[4C"  // Left
            "\rx? \x1b[K\r\x1b[3C");  // taken: the row as the transcript left it
}

// Key answers and prompts are the transcript's alone: nothing is echoed for them.
TEST(LineModeEcho, KeyPromptsNeedNoEcho) {
  const Pipe transcript;
  const Pipe terminal;
  LineModeEchoDisplay display(transcript.write_end(), terminal.write_end());
  ScriptedKeyboard keyboard("y");
  FakePrinter printer;
  Console console(display, keyboard, printer);
  console.print_text("Read documentation? (y/n)  > ");
  console.print_text(console.wait_key());
  console.end_line();
  console.show();
  EXPECT_EQ(transcript.written(), "Read documentation? (y/n)  > y\n");
  EXPECT_EQ(terminal.written(), "");
}

}  // namespace
}  // namespace meridane
