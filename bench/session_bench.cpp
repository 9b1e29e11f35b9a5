// Scripted line-mode sessions of 1,000 menu actions each, each action with its pause, run through
// the built program: one of new places and new offsets, and one of actions 1 to 5 in turn (the sun
// with a mirror target and a surface, sunrise and sunset, a new date, place and offset). Prints for
// each the wall time, the peak memory of the program and the time from its start to the first
// prompt. Targets: under 50 ms and under 4 MB.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMenuActions = 1000;
constexpr int kRuns = 5;
constexpr const char* kFirstPrompt = "Read documentation? (y/n)  > ";

constexpr const char* kStartUp = "n43.6,79.3\n6,21\n-5\n";

std::string places_and_offsets_script() {
  std::string script = kStartUp;
  for (int action = 0; action < kMenuActions; ++action) {
    script += action % 2 == 0 ? "4" + std::to_string(action % 90) + ",79.3\n\n"
                              : "5-" + std::to_string(action % 12) + "\n\n";
  }
  script += "7";
  return script;
}

// Actions 1 to 5 in turn; each leaves the offset at -5, so that every question comes each time.
std::string every_action_script() {
  const std::string actions[] = {
      "1l8,30\ny200,0\nny30\n180\nn\n",  // sun, one mirror target, one surface
      "2yl\n",                           // sunrise and sunset with the preset kept
      "312,31\n\n",                      // a new date
      "443.6,79.3\n\n",                  // a new place
      "5-5\n\n",                         // a new offset
  };
  std::string script = kStartUp;
  for (std::size_t action = 0; action < kMenuActions; ++action) {
    script += actions[action % std::size(actions)];
  }
  script += "7";
  return script;
}

struct Figures {
  double first_prompt_ms = 0;
  double total_ms = 0;
  std::size_t output_bytes = 0;
  int status = -1;
};

double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Starts the program, waits for its first prompt, then feeds the whole script and reads all
// output until it ends.
Figures run_session(const std::string& script) {
  std::array<int, 2> to_child{};
  std::array<int, 2> from_child{};
  if (::pipe(to_child.data()) != 0 || ::pipe(from_child.data()) != 0) std::exit(1);

  Figures figures;
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(to_child[0], STDIN_FILENO);
    ::dup2(from_child[1], STDOUT_FILENO);
    for (const int end : {to_child[0], to_child[1], from_child[0], from_child[1]}) ::close(end);
    ::execl(MERIDANE_BINARY, MERIDANE_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);

  std::string output;
  std::array<char, 65536> buffer{};
  std::size_t written = 0;
  int input_end = to_child[1];
  bool prompted = false;
  for (;;) {
    const bool feeding = prompted && input_end >= 0;
    std::array<pollfd, 2> ends{
        {{from_child[0], POLLIN, 0}, {feeding ? input_end : -1, POLLOUT, 0}}};
    ::poll(ends.data(), ends.size(), -1);
    if (ends[0].revents != 0) {
      const ssize_t count = ::read(from_child[0], buffer.data(), buffer.size());
      if (count <= 0) break;
      output.append(buffer.data(), static_cast<std::size_t>(count));
      if (!prompted && output.find(kFirstPrompt) != std::string::npos) {
        prompted = true;
        figures.first_prompt_ms = milliseconds_since(start);
      }
    }
    if (feeding && ends[1].revents != 0) {
      const ssize_t count = ::write(input_end, script.data() + written, script.size() - written);
      if (count > 0) written += static_cast<std::size_t>(count);
      if (count < 0 || written == script.size()) {
        ::close(input_end);
        input_end = -1;
      }
    }
  }
  if (input_end >= 0) ::close(input_end);
  ::close(from_child[0]);
  int wait_status = 0;
  ::waitpid(child, &wait_status, 0);
  figures.total_ms = milliseconds_since(start);
  figures.output_bytes = output.size();
  figures.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  return figures;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs the session kRuns times and prints its figures; false when it did not end with key 7.
bool report(const char* name, const std::string& script) {
  std::vector<double> first_prompt;
  std::vector<double> total;
  Figures last;
  rusage before{};
  ::getrusage(RUSAGE_CHILDREN, &before);
  for (int run = 0; run < kRuns; ++run) {
    last = run_session(script);
    if (last.status != 0) {
      std::fprintf(stderr, "session_bench: the session ended with status %d\n", last.status);
      return false;
    }
    first_prompt.push_back(last.first_prompt_ms);
    total.push_back(last.total_ms);
  }
  rusage after{};
  ::getrusage(RUSAGE_CHILDREN, &after);
  std::printf(
      "session_bench: %d menu actions (%s) in line mode, %zu bytes of output, median of %d runs\n",
      kMenuActions, name, last.output_bytes, kRuns);
  std::printf("  wall time, start to exit:  %.2f ms (target under 50 ms)\n", median(total));
  std::printf("  start to first prompt:     %.2f ms\n", median(first_prompt));
  const auto milliseconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
  };
  const double cpu_ms = (milliseconds(after.ru_utime) - milliseconds(before.ru_utime) +
                         milliseconds(after.ru_stime) - milliseconds(before.ru_stime)) /
                        kRuns;
  std::printf("  processor time per run:    %.2f ms (user and system, mean)\n", cpu_ms);
  // The largest resident size of any child so far: the sessions run one after the other.
  std::printf("  peak memory (max RSS):     %.2f MB (target under 4 MB)\n",
              static_cast<double>(after.ru_maxrss) / 1024.0);
  return true;
}

}  // namespace

int main() {
  ::signal(SIGPIPE, SIG_IGN);
  if (!report("new places and offsets", places_and_offsets_script())) return 1;
  if (!report("actions 1 to 5 in turn", every_action_script())) return 1;
  return 0;
}
