// Meridane's entry: the arguments, the choice of console, and the exit status.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic/fault.h"
#include "cli/command_line_run.h"
#include "platform/device_printer.h"
#include "platform/line_mode.h"
#include "platform/system_tick_clock.h"
#include "platform/terminal.h"
#include "platform/terminal_size.h"
#include "program.h"

namespace {

using meridane::ExitStatus;

constexpr std::string_view kUsage =
    R"(Meridane: the sun's position and its uses, at any place and date.
Elevation and bearing of the sun, heliostat mirror aim, insolation of a sloping
surface, sunrise and sunset, declination and equation of time; built-in
documentation that can go to a printer.

Usage: meridane [--help | --version]   the interactive calculator
       meridane --precise [--year Y]    the calculator on the precise engine,
                                        the dates typed being in the year Y
       meridane COMMAND [OPTIONS]       one answer, a table or a live feed

Commands (meridane COMMAND --help describes each):
  sun      --place P --at T                 the sun's elevation and bearing
  mirror   --place P --at T --target E,B    a heliostat mirror's aim
  surface  --place P --at T --surface T,S   sunlight on a tilted surface
  sunrise  --place P --date D --tz Z        sunrise, sunset, day length
  day      --date D                         declination, equation of time
  table    --place P --from T --to T --step S [--target E,B] [--surface T,S]
  track    --place P [--target E,B] [--every S] [--count N]
  chart    --place P [--year Y] [--date D] [--target E,B] [--format svg|text]
                                            the sun's paths through the year

Keys: a menu choice or a yes/no answer is one key, without Enter. Numbers are
typed and ended with Enter; two numbers on one line are separated by a comma.
Backspace corrects, Escape clears the line, Ctrl+C ends the program.

Terminal mode: when standard input and standard output are both a terminal, the
screen is drawn on its first 24 rows (it needs at least 80 columns and 24 rows),
and the terminal's settings are restored however the program ends.

Line mode: when standard input or standard output is not a terminal, the dialogue
is plain text, so it can be scripted. Each key answer is one byte (no newline
after y/n or a menu key); each typed line ends with a newline. Example:
  printf 'n43.6,79.3\n6,21\n-5\n7' | meridane

Printer: set MERIDANE_PRINTER to a printer device or a file to collect printed
documentation; otherwise /dev/usb/lp0 or /dev/lp0 is used when present.

Exit status: 0 after key 7 (Quit), 1 after a run-time error, 2 for a bad
argument or a terminal too small, 3 when the input ran out, 129 after a hang-up
(SIGHUP), 130 after Ctrl+C, 143 when stopped by SIGTERM.
)";

// Terminal mode. The terminal's settings come back when `terminal` goes out of scope, which every
// way out of the program passes through.
ExitStatus run_in_terminal(meridane::Printer& printer, int precise_year) {
  const std::string refusal =
      meridane::terminal_size_refusal(meridane::terminal_size(STDOUT_FILENO));
  if (!refusal.empty()) {
    std::fprintf(stderr, "%s\n", refusal.c_str());
    return ExitStatus::usage;
  }
  try {
    meridane::Terminal terminal(STDIN_FILENO, STDOUT_FILENO);
    return meridane::run(terminal, terminal, printer, precise_year);
  } catch (...) {
    // Only a fault of the program itself comes here. Catching it unwinds the stack, so the
    // terminal is restored before the program dies of it.
    throw;
  }
}

// The calculator; on the precise engine for dates in precise_year unless that is 0.
ExitStatus run_meridane(int precise_year = 0) {
  meridane::DevicePrinter printer(
      meridane::printer_places(std::getenv(meridane::kPrinterVariable)));
  ExitStatus status;
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    status = run_in_terminal(printer, precise_year);
  } else {
    meridane::LineModeDisplay display(STDOUT_FILENO);
    meridane::LineModeKeyboard keyboard(STDIN_FILENO);
    status = meridane::run(display, keyboard, printer, precise_year);
  }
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
  if (!first_is_known) {
    meridane::SystemTickClock clock;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const meridane::cli::CommandLineOutcome outcome =
        meridane::cli::run_command_line(arguments, stdout, stderr, clock);
    if (outcome.precise_calculator_year) {
      return static_cast<int>(run_meridane(*outcome.precise_calculator_year));
    }
    return outcome.status;
  }
  std::fprintf(stderr, "meridane: unexpected argument '%s' (see meridane --help)\n",
               first_is_known ? argv[2] : argv[1]);
  return static_cast<int>(ExitStatus::usage);
}
