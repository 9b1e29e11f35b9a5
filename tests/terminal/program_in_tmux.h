// The built program run on a real terminal: a pane of a private tmux server (a socket of its own
// in the scratch folder, removed with it however the test ends; no configuration file), driven by
// tmux key names and read back from the pane.
//
// The pane runs a small shell script: it records `stty -g` before and after the program, the
// program's process id, its exit status and its standard error in files of a scratch folder, and
// after the program acts as the shell that a user gets back: it prompts with "$ ", reads a command
// line and runs it, until it is killed with the server. It reads its lines through the terminal
// itself, with no line editing of its own, so the echo of what is typed and its editing show the
// terminal's own settings. Every wait polls every 20 ms for at most kWaitLimit.
//
// Everything started for the pane (the tmux server, the pane's shell, the program and what the
// shell runs beside it) ends with the ProgramInTmux: the test process adopts the orphans among
// them (adopted_processes.h), and the destructor ends the program, then the server, and reaps
// them all.
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/owned_process.h"
#include "support/scoped_places.h"

namespace meridane::testing {

// True when a tmux client can be run.
bool tmux_available();

// For a test's SetUp: skips the test when tmux cannot be run, and fails it instead when the
// variable CI is set, so that a continuous-integration run cannot pass without the terminal tests.
void require_tmux();

class ProgramInTmux {
 public:
  // Whether the program shares the session of the pane's shell, as from a command line, or has one
  // of its own, where the pane's terminal is not its controlling terminal; or is run by a shell
  // with job control, in a process group of its own: when the program stops, that shell takes the
  // terminal back, shows its "Stopped" line and prompts with "$ ", and `fg` typed there brings
  // the program back to the foreground.
  enum class Session { shared, own, job_control };
  // Whether the program's standard output is the pane's terminal, or a pipe into `tee`, which
  // keeps a copy (standard_output()) and passes it on to the terminal, as `meridane | tee run.log`;
  // or a pipe whose reader takes the first bytes and goes away, as `meridane | head -c 1`.
  enum class Output { terminal, piped, piped_reader_leaves };

  // Starts the program in a pane of `columns` by `lines`, with the variables of `environment`
  // ("NAME=value") added to its environment or changed in it, and `arguments` after its name;
  // `program` is the built program unless another one stands in for it. Fails the test when the
  // program has not started within the wait (it is still ended with the pane if it starts later).
  ProgramInTmux(int columns, int lines, Session session = Session::shared,
                const std::vector<std::string>& environment = {}, Output output = Output::terminal,
                const std::vector<std::string>& arguments = {},
                const std::string& program = MERIDANE_BINARY);
  // Passes a hang-up on to a program that still runs, as a shell passes on its terminal's (SIGHUP,
  // and SIGCONT when it is stopped), and fails the test when it has not ended kEndLimit later;
  // then kills it if need be, closes the terminal (kill-server), and ends and reaps everything
  // else started for the pane. The test fails, naming each by its id and program, for the server
  // when it has not ended kEndLimit after kill-server, and for whatever else still runs kEndLimit
  // after the terminal closed; they are killed.
  ~ProgramInTmux();
  ProgramInTmux(const ProgramInTmux&) = delete;
  ProgramInTmux& operator=(const ProgramInTmux&) = delete;

  // Presses keys by their tmux names ("F1", "Up", "Enter", "Escape", "C-c", "BSpace").
  void press(std::initializer_list<std::string_view> key_names);
  // Types the characters of `text` as they are.
  void type(std::string_view text);

  // The pane as it stands: every row without its trailing blanks, each ended by "\n".
  std::string screen() const;
  // Waits until the pane shows `expected` and returns what it shows then, or at the time-out.
  std::string wait_for_screen(const std::string& expected) const;
  // Waits until the pane shows `text` somewhere; false at the time-out.
  bool wait_for_text(std::string_view text) const;
  // Waits until the pane's screen, as screen() gives it, meets `condition`; false at the time-out.
  bool wait_for_screen_where(const std::function<bool(const std::string&)>& condition) const;
  // The cursor as "column,line", both counted from 0.
  std::string cursor() const;

  // Waits for the program to end and gives its exit status; nothing at the time-out.
  std::optional<int> exit_status() const;
  // The process id of the program once it has started (0 if it never did).
  int program_pid() const;
  void send_signal(int signal_number) const;
  // Waits until the program is stopped (by a signal, as for job control); false at the time-out.
  bool wait_until_stopped() const;
  // The settings of the pane's terminal as they are now, in the form of `stty -g`.
  std::string terminal_settings() const;
  void resize(int columns, int lines);
  // Waits until everything typed so far has reached the pane's terminal and has been read from it
  // (by the program or whoever reads the terminal); false at the time-out.
  bool wait_until_input_read() const;
  // Closes the pane's terminal, as when a terminal window is closed. With Session::shared the
  // pane's shell, the session's leader, ends with it, and the kernel then sends SIGHUP and SIGCONT
  // to the terminal's foreground group, the program's, whenever the shell gets to it: a SIGCONT
  // that comes while a sanitizer build's leak check at exit stops the program's threads (by
  // ptrace) takes that stop away, and the check waits for ever. The program, ended by the hang-up,
  // leaves the session before its exit and so escapes them, but not under Session::job_control,
  // where it leads its process group and cannot. Under a program that runs on, close it with
  // Session::own.
  void close_terminal();
  // Writes raw bytes to the pane's terminal from outside the program, as another process could.
  void write_to_terminal(std::string_view bytes) const;
  // Changes the settings of the pane's terminal from outside the program, as another process on
  // the same terminal could, with the arguments of stty ("icanon").
  void change_terminal_settings(std::initializer_list<std::string_view> stty_arguments) const;

  std::string settings_before() const;
  std::string settings_after() const;
  std::string error_output() const;
  // With Output::piped, what the program wrote to its standard output, once it has ended.
  std::string standard_output() const;
  // With Output::piped_reader_leaves, waits until the reader has taken the program's first
  // output and closed its end of the pipe; false at the time-out.
  bool wait_until_output_reader_gone() const;

 private:
  std::string tmux(std::initializer_list<std::string_view> arguments) const;
  std::string tmux(const std::vector<std::string>& arguments) const;
  std::string terminal_path() const;
  std::string read_file(const char* name) const;
  bool wait_for_file(const char* name) const;

  // Ends the program as the destructor says.
  void end_program();

  std::string socket_;
  TemporaryDirectory folder_;  // removed, socket and all, after the server is killed
  std::optional<OwnedProcess> server_;
  std::optional<OwnedProcess> program_;  // from the moment its pane's shell has written its id
};

// The longest that any wait for the pane (and the program's start in it) lasts.
inline constexpr std::chrono::seconds kWaitLimit{10};

// How long the program may take to end after the hang-up that ends a test's pane.
inline constexpr std::chrono::seconds kEndLimit{5};

// The screen text of `rows` for a pane of `lines` rows: the given rows, then empty rows up to
// `lines`, each ended by "\n".
std::string screen_of(const std::vector<std::string>& rows, int lines);

}  // namespace meridane::testing
