// Meridane's entry: the arguments, the choice of console, and the exit status.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/program.h"
#include "cli/argument_text.h"
#include "cli/command_line_run.h"
#include "cli/system_tick_clock.h"
#include "console/display.h"
#include "console/program_end.h"
#include "meridane/version.hpp"
#include "platform/device_printer.h"
#include "platform/hung_up_session.h"
#include "platform/line_mode.h"
#include "platform/line_mode_echo.h"
#include "platform/terminal.h"
#include "platform/terminal_size.h"

namespace {

using meridane::ExitStatus;

constexpr std::string_view kUsage =
    R"(Meridane: the sun's position and its uses, at any place and date.
Elevation and bearing of the sun, heliostat mirror aim, insolation of a sloping
surface, sunrise and sunset, declination and equation of time; built-in
documentation that can go to a printer.

Usage: meridane [-h | --help | --version]  the interactive calculator
       meridane --precise [--year Y]      the calculator on the precise engine,
                                          the dates typed being in the year Y
       meridane COMMAND [OPTIONS]         one answer, a table or a live feed

Commands (meridane COMMAND --help describes each):
  sun      --place P [--at T]               the sun's elevation and bearing
  mirror   --place P [--at T] --target E,B  a heliostat mirror's aim
  surface  --place P [--at T] --surface T,S sunlight on a tilted surface
  sunrise  --place P [--date D] [--tz Z]    sunrise, sunset, day length
           --place P --from D --to D        a row for each date, both included
  day      [--date D]                       declination, equation of time
  table    --place P --from T --to T --step S [--target E,B] [--surface T,S]
  track    --place P [--target E,B | --tracker] [--every S] [--count N]
  tracker  --place P (--at T | --from T --to T --step S) [--slope T,Z]
                                            a single-axis tracker's rotation
  chart    --place P [--year Y] [--date D] [--target E,B] [--format svg|text]
                                            the sun's paths through the year
  wait     --place P --until EVENT [--before D | --after D] [--print]
                                            sleep until sunrise, dusk, noon, ...
  poll     --place P [--at T]               day, twilight or night (its status)
Without --at the time is now, without --date the date is today. Without --offset
or --tz, local times and dates are read, and times shown, on the system's zone:
TZ, else /etc/localtime, else UTC (with a note on standard error). Without
--place, the place is MERIDANE_PLACE's (--place's forms, 43.6N,79.3W).

Keys: a menu choice or a yes/no answer is one key, without Enter. Numbers are
typed and ended with Enter; two numbers on one line are separated by a comma.
Backspace corrects, Escape clears the line. Ctrl+C ends the program while a
line is typed, and is ignored at a one-key prompt.

Terminal mode: when standard input and standard output are both a terminal, the
screen is drawn on its first 24 rows (it needs at least 80 columns and 24 rows),
and the terminal's settings are restored however the program ends or stops
(kill -TSTP; fg brings it back, the screen drawn again).

Line mode: when standard input or standard output is not a terminal, the
dialogue is plain text, so it can be scripted. Each key answer is one byte (no
newline after y/n or a menu key); each typed line ends with a newline. Example:
  printf 'n43.6,79.3\n6,21\n-5\n7' | meridane
With only the output piped (meridane | tee run.log), the keys are still read
from the terminal one at a time, as in terminal mode.

Printer: set MERIDANE_PRINTER to a printer device or a file to collect printed
documentation (a new file is created, an existing one is appended to); otherwise
/dev/usb/lp0 or /dev/lp0 is used when present.

Exit status: 0 after key 7 (Quit), 1 after a run-time error or when the screen
or the transcript could not be written, 2 for a bad argument or a terminal too
small, 3 when the input ran out, 129 after a hang-up (SIGHUP), 130 after Ctrl+C,
131 after SIGQUIT, 143 when stopped by SIGTERM. A command ends with 0 when done
(the tracking feed also after SIGINT or SIGTERM), 1 when its output could not
be written, 2 for a bad or missing argument, and the tracking feed with 129
when its terminal hangs up. Both end with 141, as after SIGPIPE, when the
reader of their output has gone. meridane wait ends with 0 at its moment, 4
when its event does not come within 2 days (polar day or night), 130 after
SIGINT, 143 after SIGTERM and 129 after a hang-up; meridane poll with 0 by day,
10, 11 and 12 in civil, nautical and astronomical twilight, 13 by night.
)";

// The status the program ended with, after the message for the end of the input. On a terminal
// that message gets a line of its own, not the end of an unanswered prompt.
ExitStatus reported(ExitStatus status, bool left_mid_line) {
  if (status == ExitStatus::end_of_input) {
    if (left_mid_line && isatty(STDERR_FILENO)) std::fputc('\n', stderr);
    std::fputs("meridane: end of input\n", stderr);
  }
  return status;
}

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

// A descriptor of the program's own, closed when it goes out of scope.
struct TerminalForWriting {
  int fd;
  ~TerminalForWriting() {
    if (fd >= 0) close(fd);
  }
};

// Output into a pipe or a file, keys typed at the terminal: they are read raw, one at a time, as
// in terminal mode, while the output is the transcript of line mode and the line being typed is
// echoed on the terminal. The terminal's settings come back when `keys` goes out of scope.
ExitStatus run_with_terminal_keys(meridane::Printer& printer, int precise_year) {
  // The echo goes to the terminal the keys come from, opened for writing on its own, since
  // standard input may be open for reading only.
  const char* terminal_name = ttyname(STDIN_FILENO);
  const TerminalForWriting echo_terminal{
      terminal_name != nullptr ? open(terminal_name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1};
  meridane::LineModeEchoDisplay display(STDOUT_FILENO,
                                        echo_terminal.fd >= 0 ? echo_terminal.fd : STDIN_FILENO);
  ExitStatus status;
  try {
    meridane::Terminal keys(STDIN_FILENO, STDIN_FILENO, meridane::Terminal::Use::keys_only);
    status = meridane::run(display, keys, printer, precise_year);
  } catch (...) {
    throw;  // as in terminal mode: the terminal is restored on the way out
  }
  return reported(status, display.left_mid_line());
}

// The calculator; on the precise engine for dates in precise_year unless that is 0.
ExitStatus run_calculator(int precise_year) {
  const char* printer_setting = std::getenv(meridane::kPrinterVariable);
  meridane::DevicePrinter printer(meridane::printer_places(printer_setting),
                                  meridane::kPrinterTimeout,
                                  meridane::missing_printer_place(printer_setting));
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    // Leaving the screen ends its last line in any case.
    return reported(run_in_terminal(printer, precise_year), false);
  }
  if (isatty(STDIN_FILENO)) return run_with_terminal_keys(printer, precise_year);
  meridane::LineModeDisplay display(STDOUT_FILENO);
  meridane::LineModeKeyboard keyboard(STDIN_FILENO);
  const ExitStatus status = meridane::run(display, keyboard, printer, precise_year);
  return reported(status, display.left_mid_line());
}

// The calculator, and its end when what it shows cannot be written: the run is lost, and says so.
ExitStatus run_meridane(int precise_year = 0) {
  try {
    return run_calculator(precise_year);
  } catch (const meridane::DisplayFailure& failure) {
    std::fprintf(stderr, "meridane: %s\n", failure.what());
    return ExitStatus::output_failed;
  }
}

// A standard descriptor that came closed is held by /dev/null opened the wrong way round (standard
// input for writing, the outputs for reading), so that it still fails as a closed one does (EBADF)
// while no descriptor the program opens (a zone file, the printer, the feed's timers) takes its
// number and receives what was meant for it.
void hold_closed_standard_descriptors() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}

// A reader that goes away makes the write fail with EPIPE instead of killing the program, so that
// every face ends the same way, by unwinding, with status 141 (what the shell shows for SIGPIPE)
// and its terminal restored, whether or not the parent left SIGPIPE ignored.
void take_closed_pipes_as_errors() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

// The exit status, after a hang-up once the program has left the terminal's session, so that
// nothing that session still sends to its foreground group reaches the program on its way out.
int ending_with(int status) {
  if (status == static_cast<int>(ExitStatus::hung_up)) meridane::leave_hung_up_session();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  hold_closed_standard_descriptors();
  take_closed_pipes_as_errors();
  if (argc == 1) return ending_with(static_cast<int>(run_meridane()));
  const std::string_view argument = argv[1];
  const bool asks_for_help = argument == "--help" || argument == "-h";
  if (argc == 2 && asks_for_help) {
    return meridane::cli::write_answer(kUsage, stdout, stderr, "meridane");
  }
  if (argc == 2 && argument == "--version") {
    return meridane::cli::write_answer(std::string("meridane ") + meridane::version + "\n", stdout,
                                       stderr, "meridane");
  }
  // --help and --version take nothing after them; every other first argument is the command
  // line's.
  const bool first_is_known = asks_for_help || argument == "--version";
  if (!first_is_known) {
    meridane::SystemTickClock clock(STDOUT_FILENO);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const meridane::cli::CommandLineOutcome outcome =
        meridane::cli::run_command_line(arguments, stdout, stderr, clock);
    if (outcome.precise_calculator_year) {
      return ending_with(static_cast<int>(run_meridane(*outcome.precise_calculator_year)));
    }
    return ending_with(outcome.status);
  }
  // The argument shown printable and cut short, as every message shows one.
  std::fprintf(stderr, "meridane: unexpected argument %s (see meridane --help)\n",
               meridane::cli::echoed(argv[2]).c_str());
  return static_cast<int>(ExitStatus::usage);
}
