// Every program a test starts ends with the test: a program that is still running when the test
// ends is given its ending, and when it does not end within the limit the test fails, naming it,
// and it is killed; nothing of it is left, whether it was the test's own child or a pane's.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "support/adopted_processes.h"
#include "support/owned_process.h"
#include "terminal/program_in_tmux.h"

namespace meridane::testing {
namespace {

bool gone(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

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
  EXPECT_EQ(end_adopted_processes(std::chrono::milliseconds(0)), std::vector<pid_t>{});
}

}  // namespace
}  // namespace meridane::testing
