// A hang-up ends the program with status 129, every time. The program runs as an interactive
// shell runs it, on a terminal of its own whose other side the test closes: the shell leads the
// session, with the terminal as its controlling terminal, and passes on the SIGHUP that the
// kernel sends it, twice, with its own delay, as bash passes it on and the kernel sends it again
// when bash leaves. The terminal's input ends, its writes fail and the signals come in an order
// that differs from run to run; the status must not.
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

enum class Output { terminal, pipe };              // the screen, or the transcript into a pipe
enum class Moment { waiting_for_a_key, drawing };  // what the program does at the hang-up

// Reads one value of T from the pipe `fd`, waiting up to kStatusWaitMs; false at the time-out or
// the pipe's end.
template <typename T>
bool read_within_limit(int fd, T& value) {
  pollfd readable{fd, POLLIN, 0};
  return poll(&readable, 1, kStatusWaitMs) == 1 && read(fd, &value, sizeof value) == sizeof value;
}

// The wait status of the program; -1 when the run could not be set up or did not end (then the
// program and its shell are killed, and the test fails naming the program).
int wait_status_after_hang_up(Output output, Moment moment, int run) {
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
      dup2(output == Output::pipe ? transcript[1] : side, STDOUT_FILENO);
      dup2(side, STDERR_FILENO);
      for (const int fd : {side, transcript[1], status_pipe[1]}) close(fd);
      execl(MERIDANE_BINARY, MERIDANE_BINARY, static_cast<char*>(nullptr));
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
    waitpid(program, &wait_status, 0);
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
  if (output == Output::terminal) {
    started = terminal.wait_for_output("Read documentation?");
  } else {
    pollfd readable{transcript[0], POLLIN, 0};
    started = poll(&readable, 1, kStatusWaitMs) == 1;
  }
  if (moment == Moment::drawing) terminal.type("y");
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
  static const struct {
    const char* name;
    Output output;
    Moment moment;
  } kCases[] = {
      {"at a prompt", Output::terminal, Moment::waiting_for_a_key},
      {"while the documentation is drawn", Output::terminal, Moment::drawing},
      {"keys from the terminal, the transcript into a pipe", Output::pipe,
       Moment::waiting_for_a_key},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (int run = 0; run < kRuns; ++run) {
      SCOPED_TRACE(run);
      const int wait_status = wait_status_after_hang_up(c.output, c.moment, run);
      ASSERT_NE(wait_status, -1);
      // Ended by itself, never killed by a SIGHUP that came late.
      ASSERT_TRUE(WIFEXITED(wait_status)) << "killed by signal " << WTERMSIG(wait_status);
      ASSERT_EQ(WEXITSTATUS(wait_status), 129);
    }
  }
}

}  // namespace
}  // namespace meridane
