// The built program's wait on the real clock: a moment a few seconds ahead is slept to and ends
// it with status 0 no sooner; SIGINT, SIGTERM and SIGHUP end a long wait at once with 130, 143 and
// 129. The moment is the sun's centre rising through the elevation it will have a few seconds on,
// at a place on the equator where it is morning now.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "meridane/meridane.hpp"
#include "support/owned_process.h"
#include "support/process.h"

namespace meridane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kWaitLimit = 10s;  // for what should take seconds at most: a hang fails, not waits

Instant wall_now() { return to_instant(std::chrono::system_clock::now()); }

// A place on the equator where the local mean time is 09:00 now: the sun climbs steadily there.
Place morning_place(Instant now) {
  const auto since_midnight = now - std::chrono::floor<std::chrono::days>(now);
  const double utc_hours = std::chrono::duration<double, std::ratio<3600>>(since_midnight).count();
  double longitude = 15 * (9 - utc_hours);
  if (longitude <= -180) longitude += 360;
  return {0, longitude};
}

// The --elevation, to four decimals, that the sun's centre will rise through at the instant.
std::string elevation_at(const Place& place, Instant instant) {
  precise::Conditions airless;
  airless.refraction = precise::Refraction::off;
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", precise::sun(place, instant, airless).elevation);
  return text;
}

std::string place_text(const Place& place) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f,%.4f", place.latitude, place.longitude);
  return text;
}

// The program waiting, its standard output and standard error on pipes, ended and reaped with it.
class Waiting {
 public:
  explicit Waiting(const std::vector<std::string>& arguments) : program_(start(arguments)) {}
  ~Waiting() {
    close(output_);
    close(errors_);
  }
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;

  void send(int signal_number) const { program_.send(signal_number); }
  // Its first line on standard output, or on standard error; empty when none comes in time.
  std::string output_line() const { return line_of(output_); }
  std::string error_line() const { return line_of(errors_); }
  // The status it exits with; -1 when it runs on past the limit or a signal killed it.
  int status(std::chrono::milliseconds limit = kWaitLimit) {
    if (!program_.wait_for_end(limit)) return -1;
    const int wait_status = program_.wait_status().value_or(-1);
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  }

 private:
  pid_t start(const std::vector<std::string>& arguments) {
    int output[2];
    int errors[2];
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0) return -1;
    const pid_t pid =
        start_process(MERIDANE_BINARY, arguments,
                      {.output = output[1], .errors = errors[1], .environment = {"TZ=UTC"}});
    close(output[1]);
    close(errors[1]);
    output_ = output[0];
    errors_ = errors[0];
    return pid;
  }

  static std::string line_of(int fd) {
    std::string line;
    const auto deadline = Clock::now() + kWaitLimit;
    char byte = 0;
    while (!line.ends_with('\n') && Clock::now() < deadline) {
      fcntl(fd, F_SETFL, O_NONBLOCK);
      const ssize_t count = read(fd, &byte, 1);
      if (count == 1) {
        line += byte;
      } else if (count == 0) {
        break;
      } else {
        usleep(10000);
      }
    }
    return line;
  }

  int output_ = -1;
  int errors_ = -1;
  OwnedProcess program_;
};

TEST(WaitProgram, SleepsToAMomentSecondsAheadAndEndsThereWithStatusZero) {
  const Instant now = wall_now();
  const Place place = morning_place(now);
  const std::string elevation = elevation_at(place, now + 3s);
  const auto start = Clock::now();
  Waiting wait({"wait", "--place", place_text(place), "--until", "rising", "--elevation", elevation,
                "--print", "--time-format", "epoch"});
  const std::string printed = wait.output_line();
  ASSERT_FALSE(printed.empty());
  const Instant moment{std::chrono::seconds(std::stoll(printed))};
  EXPECT_LT(std::chrono::abs(moment - (now + 3s)), 2s) << printed;
  EXPECT_EQ(wait.status(), 0);
  const auto elapsed = Clock::now() - start;
  EXPECT_GE(wall_now(), moment);  // not before the moment
  EXPECT_GT(elapsed, 1s);
  EXPECT_LT(elapsed, 6s);
}

TEST(WaitProgram, SignalsEndALongWaitAtOnceWithTheirStatuses) {
  const struct {
    int signal;
    int status;
  } kCases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.signal);
    const Instant now = wall_now();
    const Place place = morning_place(now);
    Waiting wait({"wait", "--place", place_text(place), "--until", "rising", "--elevation",
                  elevation_at(place, now + 1h)});
    // Said on standard error before it sleeps.
    EXPECT_TRUE(wait.error_line().starts_with("meridane wait: until "));
    const auto sent = Clock::now();
    wait.send(each.signal);
    EXPECT_EQ(wait.status(), each.status);
    EXPECT_LT(Clock::now() - sent, 1s);
  }
}

}  // namespace
}  // namespace meridane
