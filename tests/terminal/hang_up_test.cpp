// A hang-up ends the program, the calculator or the tracking feed, with status 129, every time.
// The program runs as an interactive shell runs it, on a terminal of its own whose other side the
// test closes: the shell leads the session, with the terminal as its controlling terminal, and
// passes on the SIGHUP that the kernel sends it, twice, with its own delay, as bash passes it on
// and the kernel sends it again when bash leaves. The terminal's input ends, its writes fail and
// the signals come in an order that differs from run to run; the status must not. The session's
// SIGCONTs (the kernel's to the terminal's foreground group when the shell leaves, a shell's to
// its jobs) may come at any moment of the program's way out, and must not keep it from its end: in
// a sanitizer build a SIGCONT during the leak check at exit takes away the stop that the check
// waits for.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "support/adopted_processes.h"
#include "support/owned_process.h"
#include "support/pseudo_terminal.h"

namespace meridane {
namespace {

constexpr int kRuns = 20;
constexpr int kStatusWaitMs = 10000;

enum class Program { calculator, tracking_feed };  // meridane, or meridane track
enum class Output { terminal, pipe };              // the screen, or the transcript into a pipe
enum class Moment { waiting_for_a_key, drawing };  // what the program does at the hang-up
// How the shell waits for the program once it has passed the hang-up on: only waits, or sends
// SIGCONT to its process group, the terminal's foreground group, over and over meanwhile, so that
// one comes at every moment of the program's way out.
enum class ShellWait { plain, continuing_its_group };

// The shell's SIGCONTs come in bursts, with pauses between them in which the program goes on.
constexpr auto kContinueBurst = std::chrono::milliseconds(2);
constexpr useconds_t kContinuePauseUs = 2000;

// Waits for the child `program` to end, sending SIGCONT to the caller's process group meanwhile as
// ShellWait::continuing_its_group says, and gives its wait status. Only async-signal-safe calls: it
// runs in a child forked from the test process.
int wait_continuing_the_group(pid_t program) {
  int wait_status = 0;
  while (waitpid(program, &wait_status, WNOHANG) == 0) {
    const auto burst_end = std::chrono::steady_clock::now() + kContinueBurst;
    while (std::chrono::steady_clock::now() < burst_end) kill(0, SIGCONT);
    usleep(kContinuePauseUs);
  }
  return wait_status;
}

struct HangUpCase {
  const char* name;
  Program program;
  Output output;
  Moment moment;  // drawing: the calculator's documentation
  ShellWait shell_wait;
};

// The program's arguments, and what it shows once it has started.
constexpr const char* kCalculator[] = {MERIDANE_BINARY, nullptr};
constexpr const char* kTrackingFeed[] = {MERIDANE_BINARY, "track", "--place", "43.6N,79.3W",
                                         "--every",       "1h",    nullptr};
const char* const* arguments_of(Program program) {
  return program == Program::calculator ? kCalculator : kTrackingFeed;
}
const char* started_text_of(Program program) {
  return program == Program::calculator ? "Read documentation?" : "elevation";
}

// Reads one value of T from the pipe `fd`, waiting up to kStatusWaitMs; false at the time-out or
// the pipe's end.
template <typename T>
bool read_within_limit(int fd, T& value) {
  pollfd readable{fd, POLLIN, 0};
  return poll(&readable, 1, kStatusWaitMs) == 1 && read(fd, &value, sizeof value) == sizeof value;
}

// The wait status of the program; -1 when the run could not be set up or did not end (then the
// program and its shell are killed, and the test fails naming the program).
int wait_status_after_hang_up(const HangUpCase& c, int run) {
  // The program outlives its shell when the shell is killed: it becomes this process's child then.
  adopt_orphans();
  PseudoTerminal terminal;
  if (!terminal.opened()) return -1;
  terminal.set_size(80, 24);
  int status_pipe[2];
  int transcript[2];
  if (pipe(status_pipe) != 0) return -1;
  if (pipe(transcript) != 0) return -1;
  sigset_t hang_up;
  sigemptyset(&hang_up);
  sigaddset(&hang_up, SIGHUP);

  const pid_t shell = fork();
  if (shell == 0) {
    terminal.hang_up();  // the emulator's side is the test's alone
    close(status_pipe[0]);
    close(transcript[0]);
    setsid();
    ioctl(terminal.program_side(), TIOCSCTTY, 0);
    sigprocmask(SIG_BLOCK, &hang_up, nullptr);
    const pid_t program = fork();
    if (program == 0) {
      sigprocmask(SIG_UNBLOCK, &hang_up, nullptr);
      const int side = terminal.program_side();
      dup2(side, STDIN_FILENO);
      dup2(c.output == Output::pipe ? transcript[1] : side, STDOUT_FILENO);
      dup2(side, STDERR_FILENO);
      for (const int fd : {side, transcript[1], status_pipe[1]}) close(fd);
      execv(MERIDANE_BINARY, const_cast<char* const*>(arguments_of(c.program)));
      _exit(127);
    }
    [[maybe_unused]] const ssize_t told = write(status_pipe[1], &program, sizeof program);
    close(transcript[1]);
    int taken = 0;
    sigwait(&hang_up, &taken);
    usleep(static_cast<useconds_t>(run % 4 * 300));
    kill(program, SIGHUP);
    usleep(static_cast<useconds_t>(run % 3 * 500));
    kill(program, SIGHUP);
    int wait_status = 0;
    if (c.shell_wait == ShellWait::continuing_its_group) {
      wait_status = wait_continuing_the_group(program);
    } else {
      waitpid(program, &wait_status, 0);
    }
    [[maybe_unused]] const ssize_t written =
        write(status_pipe[1], &wait_status, sizeof wait_status);
    _exit(0);
  }
  if (shell < 0) return -1;
  OwnedProcess shell_process(shell);
  close(status_pipe[1]);
  close(transcript[1]);
  terminal.close_program_side();
  pid_t program_pid = 0;
  std::optional<OwnedProcess> program;
  if (read_within_limit(status_pipe[0], program_pid)) program.emplace(program_pid);

  bool started = false;
  if (c.output == Output::terminal) {
    started = terminal.wait_for_output(started_text_of(c.program));
  } else {
    pollfd readable{transcript[0], POLLIN, 0};
    started = poll(&readable, 1, kStatusWaitMs) == 1;
  }
  if (c.moment == Moment::drawing) terminal.type("y");
  terminal.hang_up();

  int wait_status = -1;
  if (!program || !started || !read_within_limit(status_pipe[0], wait_status)) {
    wait_status = -1;
    if (program) {
      ADD_FAILURE() << "the program (pid " << program_pid << ") did not end within "
                    << kStatusWaitMs << " ms of the hang-up; killed";
    }
    kill(-shell, SIGKILL);  // the session: the shell and the program
    shell_process.kill_and_reap();
    if (program) program->kill_and_reap();
    end_adopted_processes(std::chrono::milliseconds(kStatusWaitMs));
  }
  // Its status sent, the shell ends at once.
  shell_process.wait_for_end(std::chrono::milliseconds(kStatusWaitMs));
  close(status_pipe[0]);
  close(transcript[0]);
  return wait_status;
}

TEST(HangUp, EndsWithStatus129EveryTime) {
  static const HangUpCase kCases[] = {
      {"at a prompt", Program::calculator, Output::terminal, Moment::waiting_for_a_key,
       ShellWait::plain},
      {"while the documentation is drawn", Program::calculator, Output::terminal, Moment::drawing,
       ShellWait::plain},
      {"keys from the terminal, the transcript into a pipe", Program::calculator, Output::pipe,
       Moment::waiting_for_a_key, ShellWait::plain},
      {"the shell continuing its group throughout", Program::calculator, Output::terminal,
       Moment::waiting_for_a_key, ShellWait::continuing_its_group},
      {"the tracking feed, the shell continuing its group throughout", Program::tracking_feed,
       Output::terminal, Moment::waiting_for_a_key, ShellWait::continuing_its_group},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (int run = 0; run < kRuns; ++run) {
      SCOPED_TRACE(run);
      const int wait_status = wait_status_after_hang_up(c, run);
      ASSERT_NE(wait_status, -1);
      // Ended by itself, never killed by a SIGHUP that came late.
      ASSERT_TRUE(WIFEXITED(wait_status)) << "killed by signal " << WTERMSIG(wait_status);
      ASSERT_EQ(WEXITSTATUS(wait_status), 129);
    }
  }
}

}  // namespace
}  // namespace meridane
