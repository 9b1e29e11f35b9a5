#include "terminal/program_in_tmux.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/adopted_processes.h"
#include "support/files.h"

extern char** environ;

namespace meridane::testing {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr auto kSettleTime = std::chrono::milliseconds(50);

// Runs a command and gives its standard output; standard error passes through to the test's.
std::string run(const std::vector<std::string>& arguments, int* status = nullptr) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  posix_spawn_file_actions_addclose(&actions, output[1]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (status != nullptr) *status = -1;
  if (spawned != 0) {
    close(output[0]);
    return "";
  }
  OwnedProcess command(pid);
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) != 0;) {
    if (count > 0)
      text.append(buffer, static_cast<std::size_t>(count));
    else if (errno != EINTR)
      break;
  }
  close(output[0]);
  command.wait_for_end(kWaitLimit);
  const std::optional<int> wait_status = command.wait_status();
  if (status != nullptr && wait_status && WIFEXITED(*wait_status))
    *status = WEXITSTATUS(*wait_status);
  return text;
}

template <typename Condition>
bool poll_until(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

// The pane's script; $1 is the scratch folder, $2 the program, $3 "own-session" to start the
// program in a session of its own, where the terminal is not its controlling terminal: when the
// terminal goes away its input ends, but no SIGHUP comes. The script then only records the status,
// since there is no terminal left to ask or to write to. With "job-control" the script runs the
// program as an interactive shell does (set -m): in a process group of its own, in the terminal's
// foreground; while the program is stopped the script prompts and runs what is typed (fg). $4
// "piped" sends the program's standard output through tee, which keeps a copy;
// "piped-reader-leaves" into a reader that takes the first bytes and goes, leaving the file
// reader-gone. The arguments after $4 are the program's. The script goes on as a shell after the
// program: `read` takes each line as the terminal delivers it, so the terminal alone echoes and
// edits what is typed.
constexpr std::string_view kPaneScript = R"(dir=$1
run_program='echo $$ > "$1/pid.part" && mv "$1/pid.part" "$1/pid"; dir=$1; program=$2; shift 2; exec "$program" "$@" 2> "$dir/stderr"'
program=$2
session=$3
output=$4
shift 4
stty -g > "$dir/before"
if [ "$session" = own-session ]; then
  trap '' HUP
  setsid -w sh -c "$run_program" sh "$dir" "$program" "$@"
  echo $? > "$dir/status.part" && mv "$dir/status.part" "$dir/status"
  exit
fi
if [ "$session" = job-control ]; then
  set -m
  sh -c "$run_program" sh "$dir" "$program" "$@"
  status=$?
  while jobs > "$dir/jobs" && [ -s "$dir/jobs" ]; do
    printf '$ '
    IFS= read -r command_line
    eval "$command_line"
    status=$?
  done
elif [ "$output" = piped ]; then
  { sh -c "$run_program" sh "$dir" "$program" "$@"; echo $? > "$dir/program-status"; } | tee "$dir/stdout"
  status=$(cat "$dir/program-status")
elif [ "$output" = piped-reader-leaves ]; then
  { sh -c "$run_program" sh "$dir" "$program" "$@"; echo $? > "$dir/program-status"; } |
    { head -c 1 > /dev/null; exec 0<&-; : > "$dir/reader-gone"; }
  status=$(cat "$dir/program-status")
else
  sh -c "$run_program" sh "$dir" "$program" "$@"
  status=$?
fi
stty -g > "$dir/after"
echo $status > "$dir/status.part" && mv "$dir/status.part" "$dir/status"
while printf '$ ' && IFS= read -r command_line; do
  eval "$command_line"
done
)";

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The process id written in `text`; 0 when there is none.
pid_t pid_in(const std::string& text) {
  return static_cast<pid_t>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

bool tmux_available() {
  int status = -1;
  run({"tmux", "-V"}, &status);
  return status == 0;
}

void require_tmux() {
  if (tmux_available()) return;
  if (std::getenv("CI") != nullptr) FAIL() << "tmux is not installed; CI needs the terminal tests";
  GTEST_SKIP() << "tmux is not installed; the terminal-mode tests need it";
}

ProgramInTmux::ProgramInTmux(int columns, int lines, Session session,
                             const std::vector<std::string>& environment, Output output,
                             const std::vector<std::string>& arguments,
                             const std::string& program) {
  // The server leaves its starting client, and the pane's shell leaves the server when it is
  // killed: both become this process's children, to be reaped.
  adopt_orphans();
  // The server's socket lives in the scratch folder: kill-server leaves it behind, and removing
  // the folder takes it away.
  socket_ = (folder_.path() / "tmux.socket").string();
  std::ofstream(folder_.path() / "pane.sh") << kPaneScript;
  // The server must not take this process for one of its clients when the tests run inside tmux.
  unsetenv("TMUX");
  std::vector<std::string> command{"new-session",           "-d", "-x",
                                   std::to_string(columns), "-y", std::to_string(lines)};
  if (!environment.empty()) {
    command.emplace_back("env");
    command.insert(command.end(), environment.begin(), environment.end());
  }
  command.insert(command.end(),
                 {"sh", (folder_.path() / "pane.sh").string(), folder_.path().string(), program,
                  session == Session::own           ? "own-session"
                  : session == Session::job_control ? "job-control"
                                                    : "shared",
                  output == Output::piped                 ? "piped"
                  : output == Output::piped_reader_leaves ? "piped-reader-leaves"
                                                          : "terminal"});
  command.insert(command.end(), arguments.begin(), arguments.end());
  tmux(command);
  if (const pid_t server = pid_in(tmux({"display-message", "-p", "#{pid}"})); server > 0) {
    server_.emplace(server);
  }
  // Followed from the start: once it has ended and been reaped, its id may go to another process.
  if (wait_for_file("pid")) {
    program_.emplace(pid_in(read_file("pid")));
  } else {
    ADD_FAILURE() << "the program did not start in its pane within " << kWaitLimit.count() << " s";
  }
}

ProgramInTmux::~ProgramInTmux() {
  try {
    end_program();
    tmux({"kill-server"});
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the pane could not be ended in turn (" << error.what() << "); killed";
    program_.reset();
  }
  if (server_ && !server_->wait_for_end(kEndLimit)) {
    ADD_FAILURE() << "the tmux server (pid " << server_->pid() << ") did not end within "
                  << kEndLimit.count() << " s of kill-server; killed";
  }
  server_.reset();
  // The pane's shell, what it ran beside the program, and anything they left.
  if (const std::vector<KilledProcess> left = end_adopted_processes(kEndLimit); !left.empty()) {
    ADD_FAILURE() << "still running " << kEndLimit.count()
                  << " s after the pane's terminal closed, and killed: " << named(left);
  }
}

void ProgramInTmux::end_program() {
  // The program ends before its terminal goes away, and so before the pane's shell, the session's
  // leader, does: when the leader ends, the kernel sends SIGHUP and SIGCONT to the terminal's
  // foreground group, and a SIGCONT that comes during a sanitizer build's leak check at exit
  // takes away the stop of the check's ptrace attach, on which the check then waits for ever.
  // A program that the constructor waited for in vain may have started since.
  if (!program_ && std::filesystem::exists(folder_.path() / "pid")) {
    program_.emplace(pid_in(read_file("pid")));
  }
  if (!program_) return;
  if (!program_->ended()) {
    program_->send(SIGHUP);
    if (program_->stopped()) program_->send(SIGCONT);
    if (!program_->wait_for_end(kEndLimit)) {
      ADD_FAILURE() << "the program (pid " << program_->pid() << ") did not end within "
                    << kEndLimit.count() << " s of the hang-up passed on to it; killed";
    }
  }
  program_.reset();
}

std::string ProgramInTmux::tmux(std::initializer_list<std::string_view> arguments) const {
  return tmux(std::vector<std::string>(arguments.begin(), arguments.end()));
}

std::string ProgramInTmux::tmux(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{"tmux", "-S", socket_, "-f", "/dev/null"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run(command);
}

std::string ProgramInTmux::terminal_path() const {
  return trimmed(tmux({"display-message", "-p", "-t", "0", "#{pane_tty}"}));
}

void ProgramInTmux::press(std::initializer_list<std::string_view> key_names) {
  for (std::string_view name : key_names) tmux({"send-keys", "-t", "0", name});
}

void ProgramInTmux::type(std::string_view text) {
  tmux({"send-keys", "-t", "0", "-l", "--", text});
}

std::string ProgramInTmux::screen() const { return tmux({"capture-pane", "-p", "-t", "0"}); }

std::string ProgramInTmux::wait_for_screen(const std::string& expected) const {
  std::string shown;
  poll_until([&] { return (shown = screen()) == expected; });
  return shown;
}

bool ProgramInTmux::wait_for_text(std::string_view text) const {
  return poll_until([&] { return screen().find(text) != std::string::npos; });
}

bool ProgramInTmux::wait_for_screen_where(
    const std::function<bool(const std::string&)>& condition) const {
  return poll_until([&] { return condition(screen()); });
}

std::string ProgramInTmux::cursor() const {
  return trimmed(tmux({"display-message", "-p", "-t", "0", "#{cursor_x},#{cursor_y}"}));
}

bool ProgramInTmux::wait_for_file(const char* name) const {
  return poll_until([&] { return std::filesystem::exists(folder_.path() / name); });
}

std::string ProgramInTmux::read_file(const char* name) const {
  return meridane::read_file(folder_.path() / name);
}

std::optional<int> ProgramInTmux::exit_status() const {
  if (!wait_for_file("status")) return std::nullopt;
  return std::stoi(read_file("status"));
}

int ProgramInTmux::program_pid() const { return program_ ? program_->pid() : 0; }

void ProgramInTmux::send_signal(int signal_number) const {
  if (program_) program_->send(signal_number);
}

bool ProgramInTmux::wait_until_stopped() const {
  return program_ && poll_until([&] { return program_->stopped(); });
}

bool ProgramInTmux::wait_until_input_read() const {
  // tmux passes typed keys on from its own loop: a moment for them to reach the terminal, and then
  // the terminal's input queue empty.
  std::this_thread::sleep_for(kSettleTime);
  const int terminal = open(terminal_path().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (terminal < 0) return false;
  const bool read = poll_until([&] {
    int waiting = 0;
    return ioctl(terminal, FIONREAD, &waiting) == 0 && waiting == 0;
  });
  close(terminal);
  return read;
}

std::string ProgramInTmux::terminal_settings() const {
  return run({"stty", "-g", "-F", terminal_path()});
}

void ProgramInTmux::close_terminal() { tmux({"kill-server"}); }

void ProgramInTmux::resize(int columns, int lines) {
  tmux({"resize-window", "-t", "0", "-x", std::to_string(columns), "-y", std::to_string(lines)});
}

void ProgramInTmux::write_to_terminal(std::string_view bytes) const {
  std::ofstream terminal(terminal_path());
  terminal << bytes;
}

void ProgramInTmux::change_terminal_settings(
    std::initializer_list<std::string_view> stty_arguments) const {
  std::vector<std::string> command{"stty", "-F", terminal_path()};
  command.insert(command.end(), stty_arguments.begin(), stty_arguments.end());
  run(command);
}

std::string ProgramInTmux::settings_before() const {
  wait_for_file("before");
  return read_file("before");
}

std::string ProgramInTmux::settings_after() const {
  wait_for_file("status");
  return read_file("after");
}

std::string ProgramInTmux::error_output() const {
  wait_for_file("status");
  return read_file("stderr");
}

bool ProgramInTmux::wait_until_output_reader_gone() const { return wait_for_file("reader-gone"); }

std::string ProgramInTmux::standard_output() const {
  wait_for_file("status");
  return read_file("stdout");
}

std::string screen_of(const std::vector<std::string>& rows, int lines) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  for (auto row = static_cast<int>(rows.size()); row < lines; ++row) text += "\n";
  return text;
}

}  // namespace meridane::testing
