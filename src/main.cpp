// Meridane's entry: the arguments, the choice of console, and the exit status.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "console/console.h"
#include "console/device_printer.h"
#include "console/fault.h"
#include "console/line_mode.h"
#include "console/program_state.h"
#include "data/built_in_data.h"
#include "program.h"

namespace {

using meridane::ExitStatus;

constexpr std::string_view kUsage = R"(Meridane: the sun's position and its uses, at any place and date.
Elevation and bearing of the sun, heliostat mirror aim, insolation of a sloping
surface, sunrise and sunset, declination and equation of time; built-in
documentation that can go to a printer.

Usage: meridane [--help | --version]

Keys: a menu choice or a yes/no answer is one key, without Enter. Numbers are
typed and ended with Enter; two numbers on one line are separated by a comma.
Backspace corrects, Escape clears the line, Ctrl+C ends the program.

Line mode: when standard input or standard output is not a terminal, the dialogue
is plain text, so it can be scripted. Each key answer is one byte (no newline
after y/n or a menu key); each typed line ends with a newline. Example:
  printf 'n43.6,79.3\n6,21\n-5\n7' | meridane

Printer: set MERIDANE_PRINTER to a printer device or a file to collect printed
documentation; otherwise /dev/usb/lp0 or /dev/lp0 is used when present.

Exit status: 0 after key 7 (Quit), 1 after a run-time error, 2 for a bad
argument, 3 when the input ran out, 130 after Ctrl+C.
)";

ExitStatus run_on(meridane::Display& display, meridane::Keyboard& keyboard,
                  meridane::Printer& printer) {
  meridane::Console console(display, keyboard, printer);
  meridane::ProgramState state;
  meridane::DataStream data = meridane::built_in_data_stream();
  try {
    meridane::run_program(state, console, data);
  } catch (const meridane::ProgramEnd& end) {
    return end.status();
  }
  return ExitStatus::quit;  // run_program ends only by ProgramEnd
}

ExitStatus run_meridane() {
  meridane::DevicePrinter printer(meridane::printer_places(std::getenv(meridane::kPrinterVariable)));
  // The console: line mode serves pipes and files, and for now a terminal as well.
  meridane::LineModeDisplay display(STDOUT_FILENO);
  meridane::LineModeKeyboard keyboard(STDIN_FILENO);
  const ExitStatus status = run_on(display, keyboard, printer);
  if (status == ExitStatus::end_of_input) std::fputs("meridane: end of input\n", stderr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return static_cast<int>(run_meridane());
  const std::string_view argument = argv[1];
  if (argc == 2 && argument == "--help") {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    std::puts("meridane " MERIDANE_VERSION);
    return 0;
  }
  const bool first_is_known = argument == "--help" || argument == "--version";
  std::fprintf(stderr, "meridane: unexpected argument '%s' (see meridane --help)\n",
               first_is_known ? argv[2] : argv[1]);
  return static_cast<int>(ExitStatus::usage);
}
