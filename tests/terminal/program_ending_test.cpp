// Every program a test starts ends with the test: a program that is still running when the test
// ends is given its ending, and when it does not end within the limit the test fails, naming it,
// and it is killed; nothing of it is left, whether it was the test's own child or a pane's.
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/adopted_processes.h"
#include "support/files.h"
#include "support/owned_process.h"
#include "support/process_stat.h"
#include "support/scoped_places.h"
#include "terminal/program_in_tmux.h"

namespace meridane::testing {
namespace {

bool gone(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

// The state of the process `pid` as process_stat reads it; '-' once it has gone.
char state_of(pid_t pid) {
  const std::optional<ProcessStat> stat = process_stat(pid);
  return stat ? stat->state : '-';
}

template <typename Condition>
bool within_a_second(Condition condition) {
  for (int tries = 0; tries < 100; ++tries) {
    if (condition()) return true;
    ::usleep(10000);
  }
  return condition();
}

// A process's state on its way from running to gone, as the endings of the tests read it: a stop
// by a signal, an end not yet reaped, and nothing at all once reaped.
TEST(ProcessStat, FollowsAChildFromRunningToStoppedToEndedToGone) {
  const pid_t child = fork();
  if (child == 0) {
    pause();
    _exit(0);
  }
  ASSERT_GT(child, 0);
  const OwnedProcess owned(child);
  const std::optional<ProcessStat> running = process_stat(child);
  ASSERT_TRUE(running);
  EXPECT_EQ(running->parent, getpid());
  EXPECT_EQ(std::string("TtZ").find(running->state), std::string::npos) << running->state;

  ::kill(child, SIGSTOP);
  EXPECT_TRUE(within_a_second([&] { return state_of(child) == 'T'; })) << state_of(child);
  EXPECT_TRUE(owned.stopped());

  ::kill(child, SIGKILL);
  EXPECT_TRUE(within_a_second([&] { return state_of(child) == 'Z'; })) << state_of(child);
  EXPECT_FALSE(owned.stopped());

  ::waitpid(child, nullptr, 0);
  EXPECT_FALSE(process_stat(child).has_value());
}

// A read that fails, as one of a /proc file does once its process has gone, gives nothing; it
// must not throw, since the endings of the tests read /proc in destructors.
TEST(ProcessStat, AFileWhoseReadFailsReadsAsNothing) {
  const TemporaryDirectory folder;
  EXPECT_EQ(read_file(folder.path()), "");  // read(2) fails with EISDIR
  EXPECT_EQ(read_file(folder.path() / "missing"), "");
}

// Orphans left in turn, each by a parent that ends as soon as its child has started, are adopted
// one after the other; the last, still running, is killed, reaped and named, and so is nothing
// else.
TEST(AdoptedProcesses, OrphansLeftInTurnAreFoundToTheLastWhichIsKilledAndNamed) {
  adopt_orphans();
  int last_pid[2];
  ASSERT_EQ(pipe2(last_pid, O_CLOEXEC), 0);
  const pid_t child = fork();
  if (child == 0) {
    for (int generation = 0; generation < 3; ++generation) {
      if (fork() != 0) _exit(0);
    }
    const pid_t last = getpid();
    [[maybe_unused]] const ssize_t told = write(last_pid[1], &last, sizeof last);
    execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(child, 0);
  close(last_pid[1]);
  pid_t last = 0;
  ASSERT_EQ(read(last_pid[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
  // The end of the pipe: the last has started sleep (the pipe is closed on exec).
  char more = 0;
  ASSERT_EQ(read(last_pid[0], &more, 1), 0);
  close(last_pid[0]);

  EXPECT_EQ(named(end_adopted_processes(std::chrono::milliseconds(200))),
            std::to_string(last) + " (sleep)");
  EXPECT_TRUE(gone(last));
  EXPECT_TRUE(gone(child));
}

TEST(OwnedProcess, AChildStillRunningIsKilledAndReapedWithItsOwner) {
  const pid_t child = fork();
  if (child == 0) {
    pause();
    _exit(0);
  }
  ASSERT_GT(child, 0);
  {
    const OwnedProcess owned(child);
    EXPECT_FALSE(owned.ended());
  }
  EXPECT_TRUE(gone(child));
}

class ProgramInTmuxEnding : public ::testing::Test {
 protected:
  void SetUp() override { require_tmux(); }
};

// A stand-in that takes no notice of the hang-up: it ignores SIGHUP and never reads its terminal.
TEST_F(ProgramInTmuxEnding, AProgramThatOutlivesTheHangUpFailsTheTestByItsIdAndIsKilled) {
  ::testing::TestPartResultArray failures;
  pid_t stand_in = 0;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    ProgramInTmux program(80, 24, ProgramInTmux::Session::shared, {},
                          ProgramInTmux::Output::terminal,
                          {"-c", "trap '' HUP; echo ready; exec sleep 600"}, "/bin/sh");
    stand_in = program.program_pid();
    EXPECT_TRUE(program.wait_for_text("ready"));
  }
  ASSERT_GT(stand_in, 0);
  ASSERT_EQ(failures.size(), 1);
  const std::string message = failures.GetTestPartResult(0).message();
  EXPECT_NE(message.find("the program (pid " + std::to_string(stand_in) +
                         ") did not end within 5 s of the hang-up passed on to it"),
            std::string::npos)
      << message;
  EXPECT_TRUE(gone(stand_in));
  // Nor anything else of the pane: its server and its shell are ended and reaped too.
  EXPECT_EQ(named(end_adopted_processes(std::chrono::milliseconds(0))), "");
}

// A process that the program leaves running beside it, in a session of its own where the closing
// of the terminal does not reach it, fails the test by its id and is killed.
TEST_F(ProgramInTmuxEnding, AProcessLeftBesideTheProgramFailsTheTestByItsIdAndIsKilled) {
  ::testing::TestPartResultArray failures;
  pid_t stray = 0;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    ProgramInTmux program(
        80, 24, ProgramInTmux::Session::shared, {}, ProgramInTmux::Output::terminal,
        {"-c", "setsid sleep 600 </dev/null >/dev/null 2>&1 & echo \"stray $!\"; exec cat"},
        "/bin/sh");
    EXPECT_TRUE(program.wait_for_text("stray "));
    const std::string screen = program.screen();
    stray =
        static_cast<pid_t>(std::strtol(screen.c_str() + screen.find("stray ") + 6, nullptr, 10));
  }
  ASSERT_GT(stray, 0);
  ASSERT_EQ(failures.size(), 1);
  const std::string message = failures.GetTestPartResult(0).message();
  EXPECT_NE(message.find("still running 5 s after the pane's terminal closed, and killed: " +
                         std::to_string(stray) + " (sleep)"),
            std::string::npos)
      << message;
  EXPECT_TRUE(gone(stray));
}

// A pane whose program starts only after the wait for it, as on a machine too busy: the test fails
// so, and the program is still ended by the hang-up passed on to it while its terminal is there,
// never left to the terminal's closing.
TEST_F(ProgramInTmuxEnding, AProgramThatStartsLateFailsTheTestAndStillEndsBeforeItsTerminal) {
  const TemporaryDirectory slow_start;
  const std::filesystem::path slow_shell = slow_start.path() / "sh";
  write_file(slow_shell, "#!/bin/sh\ncase \"$1\" in */pane.sh) sleep " +
                             std::to_string((kWaitLimit + std::chrono::seconds(1)).count()) +
                             ";; esac\nexec /bin/sh \"$@\"\n");
  std::filesystem::permissions(slow_shell, std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string settings_at_hang_up = (slow_start.path() / "settings").string();
  ::testing::TestPartResultArray failures;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    ProgramInTmux program(
        80, 24, ProgramInTmux::Session::shared,
        {"PATH=" + slow_start.path().string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")},
        ProgramInTmux::Output::terminal,
        {"-c",
         "trap 'stty -g > \"$0\" 2>&1; exit 129' HUP; echo ready; while :; do sleep 0.1; done",
         settings_at_hang_up},
        "/bin/sh");
    EXPECT_TRUE(program.wait_for_text("ready"));
  }
  ASSERT_EQ(failures.size(), 1);
  const std::string message = failures.GetTestPartResult(0).message();
  EXPECT_NE(message.find("the program did not start in its pane within 10 s"), std::string::npos)
      << message;
  // The terminal's settings could still be read at the hang-up.
  const std::string settings = read_file(settings_at_hang_up);
  EXPECT_NE(settings.find(':'), std::string::npos) << settings;
  EXPECT_EQ(settings.find("stty"), std::string::npos) << settings;
}

}  // namespace
}  // namespace meridane::testing
