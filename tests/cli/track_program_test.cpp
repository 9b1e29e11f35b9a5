// The built program's feed on real pipes and terminals: its first row at once and its rows one
// second apart; SIGTERM and SIGINT end it after the current row with status 0, and within a second
// while its reader has stopped reading (a pipe or a terminal that takes nothing more); a reader
// that goes away, and a terminal that hangs up, are noticed within a second however long the
// tick, with statuses 141 and 129.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "cli/civil_time.h"
#include "cli/clock_zone.h"
#include "cli/command_line.h"
#include "command_output.h"
#include "support/owned_process.h"
#include "support/process.h"
#include "support/pseudo_terminal.h"

namespace meridane::cli {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kWaitLimit = 10s;  // for what should take a second at most: a hang fails, not waits
constexpr int kKilled = 1000;     // beyond every exit status

// The built program, standard output on `output_fd`, from start to end. It is ended and reaped
// with the Feed, so that a failed test leaves nothing behind.
class Feed {
 public:
  Feed(const std::vector<std::string>& arguments, int output_fd, bool ignores_sigpipe = false)
      : program_(start(arguments, output_fd, ignores_sigpipe)) {}

  void send(int signal_number) const { program_.send(signal_number); }
  // The status it exits with; kKilled + the signal when one killed it (the program must end by
  // itself), or -1 when it runs on past kWaitLimit.
  int status() {
    if (!program_.wait_for_end(kWaitLimit)) return -1;
    const int wait_status = program_.wait_status().value_or(-1);
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : kKilled + WTERMSIG(wait_status);
  }

 private:
  static pid_t start(const std::vector<std::string>& arguments, int output_fd,
                     bool ignores_sigpipe) {
    // On UTC as the system's zone, so that the rows' times read the same on every machine.
    return start_process(
        MERIDANE_BINARY, arguments,
        {.output = output_fd, .ignores_sigpipe = ignores_sigpipe, .environment = {"TZ=UTC"}});
  }

  OwnedProcess program_;
};

// A pipe whose ends close with it.
struct Pipe {
  int ends[2] = {-1, -1};
  Pipe() {
    if (pipe2(ends, O_CLOEXEC) != 0) ends[0] = ends[1] = -1;
  }
  ~Pipe() {
    close_reader();
    close_writer();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  int reader() const { return ends[0]; }
  int writer() const { return ends[1]; }
  void close_reader() {
    if (ends[0] >= 0) close(ends[0]);
    ends[0] = -1;
  }
  void close_writer() {
    if (ends[1] >= 0) close(ends[1]);
    ends[1] = -1;
  }
  // Reads up to the first line end; empty at the end of the pipe.
  std::string first_line() const {
    std::string line;
    char byte = 0;
    while (line.find('\n') == std::string::npos && read(ends[0], &byte, 1) == 1) line += byte;
    return line;
  }
  std::string rest() const {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
      text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
  }
};

// Waits until the bytes waiting in `fd` (the end a reader would read) stop growing: the feed has
// filled what its output takes and is held up. True once they have stood still for 100 ms.
bool held_up(int fd) {
  const auto deadline = Clock::now() + kWaitLimit;
  int waiting = -1;
  int unchanged_for = 0;
  while (Clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
    int now_waiting = 0;
    ioctl(fd, FIONREAD, &now_waiting);
    unchanged_for = now_waiting == waiting && now_waiting > 0 ? unchanged_for + 1 : 0;
    waiting = now_waiting;
    if (unchanged_for == 5) return true;
  }
  return false;
}

Instant time_of(const nlohmann::json& record) {
  const TimeText read = time_argument("--at", record["time"].get<std::string>());
  return instant_argument("--at", read, std::nullopt);
}

TEST(TrackProgram, TheFirstRowAtOnceThenRowsOneSecondApart) {
  const auto start = Clock::now();
  const ProcessResult run = meridane_run({"track", "--place", "43.6N,79.3W", "--target", "10,0",
                                          "--every", "1", "--count", "3", "--format", "csv"});
  const auto elapsed = Clock::now() - start;
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::vector<nlohmann::json> records = csv_records(run.output);
  ASSERT_EQ(records.size(), 3u);
  std::vector<Instant> times;
  for (const nlohmann::json& record : records) {
    const std::string time = record["time"];
    // Whole seconds: no fraction written.
    EXPECT_EQ(time.size(), std::string("2026-06-21T12:00:01Z").size()) << time;
    times.push_back(time_of(record));
  }
  EXPECT_EQ(times[1] - times[0], 1s);
  EXPECT_EQ(times[2] - times[1], 1s);
  EXPECT_LT(elapsed, 3s);
  EXPECT_GT(elapsed, 1s);
}

TEST(TrackProgram, TheFirstRowDoesNotWaitForAnHourlyTick) {
  const auto wall_before =
      std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  const auto start = Clock::now();
  const ProcessResult run = meridane_run(
      {"track", "--place", "43.6N,79.3W", "--every", "1h", "--count", "1", "--format", "json"});
  EXPECT_LT(Clock::now() - start, 1s);
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::vector<nlohmann::json> lines = json_lines(run.output);
  ASSERT_EQ(lines.size(), 1u);
  // For the time it was written, to the second.
  EXPECT_LE(time_of(lines[0]), wall_before + 1s);
  EXPECT_GT(time_of(lines[0]), wall_before - 1s);
}

TEST(TrackProgram, SigtermAndSigintEndItAfterTheCurrentRowWithStatusZero) {
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    Pipe output;
    Feed feed({"track", "--place", "43.6N,79.3W", "--every", "0.2s", "--format", "json"},
              output.writer());
    output.close_writer();
    const std::string first = output.first_line();
    feed.send(signal_number);
    const std::string written = first + output.rest();
    EXPECT_EQ(feed.status(), 0);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), '\n');  // whole rows only
    const std::vector<nlohmann::json> lines = json_lines(written);
    EXPECT_GE(lines.size(), 1u);
    EXPECT_LE(lines.size(), 2u) << written;
  }
}

// A reader that stops reading: the pipe (a page, to fill it soon) or the terminal fills up, and
// the feed waits on it, or inside a write that the terminal takes only in part.
TEST(TrackProgram, AStopEndsItWithinASecondWhileTheReaderTakesNothing) {
  const std::vector<std::string> fast = {"track",  "--place",  "43.6N,79.3W", "--every",
                                         "0.001s", "--format", "json"};
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    {
      SCOPED_TRACE("a pipe");
      Pipe output;
      fcntl(output.writer(), F_SETPIPE_SZ, 4096);
      Feed feed(fast, output.writer());
      output.close_writer();
      ASSERT_TRUE(held_up(output.reader()));
      const auto signalled = Clock::now();
      feed.send(signal_number);
      EXPECT_EQ(feed.status(), 0);
      EXPECT_LT(Clock::now() - signalled, 1s);
      const std::string written = output.rest();
      ASSERT_FALSE(written.empty());
      EXPECT_EQ(written.back(), '\n');  // a pipe takes a row whole or not at all
    }
    {
      SCOPED_TRACE("a terminal");
      PseudoTerminal terminal;
      ASSERT_TRUE(terminal.opened());
      Feed feed(fast, terminal.program_side());
      terminal.close_program_side();
      ASSERT_TRUE(held_up(terminal.emulator_side()));
      const auto signalled = Clock::now();
      feed.send(signal_number);
      EXPECT_EQ(feed.status(), 0);
      EXPECT_LT(Clock::now() - signalled, 1s);
    }
  }
}

TEST(TrackProgram, AReaderThatGoesAwayIsNoticedWithinASecondWithStatus141) {
  for (const bool ignores_sigpipe : {false, true}) {
    SCOPED_TRACE(ignores_sigpipe ? "SIGPIPE ignored" : "SIGPIPE as by default");
    Pipe output;
    Feed feed({"track", "--place", "43.6N,79.3W", "--every", "1h", "--format", "csv"},
              output.writer(), ignores_sigpipe);
    output.close_writer();
    EXPECT_EQ(output.first_line(), "time,apparent_elevation,bearing\n");
    EXPECT_NE(output.first_line(), "");  // the first row, at once
    const auto left = Clock::now();
    output.close_reader();
    EXPECT_EQ(feed.status(), 141);
    EXPECT_LT(Clock::now() - left, 1s);
  }
}

// SIGHUP, as the shell passes it on when its terminal hangs up, whatever the output is: 129 by the
// feed's own exit, never a death by the signal.
TEST(TrackProgram, SighupEndsItWith129) {
  Pipe output;
  Feed feed({"track", "--place", "43.6N,79.3W", "--every", "1h", "--format", "csv"},
            output.writer());
  output.close_writer();
  EXPECT_EQ(output.first_line(), "time,apparent_elevation,bearing\n");
  feed.send(SIGHUP);
  EXPECT_EQ(feed.status(), 129);
}

// Not the feed's controlling terminal, so no SIGHUP comes: the feed sees the hang-up itself.
TEST(TrackProgram, ATerminalThatHangsUpIsNoticedWithinASecondWithStatus129) {
  PseudoTerminal terminal;
  ASSERT_TRUE(terminal.opened());
  Feed feed({"track", "--place", "43.6N,79.3W", "--every", "1h", "--format", "csv"},
            terminal.program_side());
  terminal.close_program_side();
  ASSERT_TRUE(terminal.wait_for_output("time,apparent_elevation,bearing"));
  const auto hung_up = Clock::now();
  terminal.hang_up();
  EXPECT_EQ(feed.status(), 129);
  EXPECT_LT(Clock::now() - hung_up, 1s);
}

}  // namespace
}  // namespace meridane::cli
