// The processor time the program uses while it waits at the menu on a terminal. It runs the
// built program in a tmux pane, answers the start-up questions, lets it wait 2 s at the menu, and
// reports the CPU time spent in those 2 s from /proc/<pid>/stat (user + system time, in clock
// ticks) and, more finely, from /proc/<pid>/schedstat (nanoseconds on the processor).
// Target: under 10 ms; a wait that spun would use about 2,000 ms.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

constexpr auto kIdleTime = std::chrono::seconds(2);
constexpr auto kWaitLimit = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr double kTargetMs = 10.0;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The server's own socket, removed after kill-server, which leaves it behind.
std::string socket_path() { return "/tmp/meridane-bench-" + std::to_string(getpid()) + ".socket"; }

std::string tmux(const std::string& arguments) {
  return "tmux -S " + socket_path() + " -f /dev/null " + arguments;
}

std::string output_of(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, count);
    pclose(pipe);
  }
  return text;
}

void run(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

bool wait_for_text(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (output_of(tmux("capture-pane -p -t 0")).find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

// Waits for the prompt, then types the answer and, for a typed line, Enter.
void answer(const std::string& prompt, const std::string& typed, bool ends_line = true) {
  if (!wait_for_text(prompt))
    throw std::runtime_error("the program did not show \"" + prompt + "\"");
  run(tmux("send-keys -t 0 -l -- " + quoted(typed)));
  if (ends_line) run(tmux("send-keys -t 0 Enter"));
}

struct CpuTime {
  long ticks;             // user + system time, in clock ticks
  long long nanoseconds;  // time on the processor
};

// Gone, or ended and waiting for its parent to take its status.
bool ended(int pid) {
  std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(stat_file)),
                         std::istreambuf_iterator<char>());
  const std::size_t name_end = stat.rfind(')');
  return name_end == std::string::npos || name_end + 2 >= stat.size() || stat[name_end + 2] == 'Z';
}

// Closes the terminal (kill-server) and waits for the program to end with it; kills it and fails
// when it does not, so that the bench leaves nothing running.
void close_terminal_under(int pid) {
  run(tmux("kill-server"));
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (pid > 0 && !ended(pid)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      throw std::runtime_error("the program (pid " + std::to_string(pid) +
                               ") did not end when its terminal went away; killed");
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

CpuTime cpu_time(int pid) {
  const std::string folder = "/proc/" + std::to_string(pid);
  std::ifstream stat_file(folder + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(stat_file)),
                         std::istreambuf_iterator<char>());
  // The fields after the command name, which stands in parentheses: state is field 3, utime 14.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int number = 3; number < 14; ++number) fields >> field;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  std::ifstream schedstat(folder + "/schedstat");
  long long on_processor = -1;
  schedstat >> on_processor;
  return CpuTime{user + system, on_processor};
}

int measure() {
  char folder_template[] = "/tmp/meridane-bench-XXXXXX";
  const std::string folder = mkdtemp(folder_template);
  const std::string pid_file = folder + "/pid";
  const std::string script = folder + "/pane.sh";
  std::ofstream(script) << "echo $$ > \"$1\"; exec \"$2\"\n";
  run(tmux("new-session -d -x 80 -y 24 sh " + quoted(script) + " " + quoted(pid_file) + " " +
           quoted(MERIDANE_BINARY)));
  answer("Read documentation?", "n", false);
  answer("latitude (n), longitude (w)?", "40,105");
  answer("Date: (month#, day)?", "6,21");
  answer("offset of local time from Greenwich Mean Time?", "-7");
  if (!wait_for_text("Which? (by number)")) throw std::runtime_error("the menu did not come");
  int pid = 0;
  std::ifstream(pid_file) >> pid;

  const CpuTime before = cpu_time(pid);
  std::this_thread::sleep_for(kIdleTime);
  const CpuTime after = cpu_time(pid);
  close_terminal_under(pid);
  std::remove(socket_path().c_str());
  std::remove(pid_file.c_str());
  std::remove(script.c_str());
  rmdir(folder.c_str());

  const double tick_ms = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  const double stat_ms = static_cast<double>(after.ticks - before.ticks) * tick_ms;
  std::printf(
      "idle_cpu_bench: waiting %lld s at the menu used %.0f ms of CPU (utime+stime, %.0f ms ticks)",
      static_cast<long long>(kIdleTime.count()), stat_ms, tick_ms);
  if (before.nanoseconds >= 0) {
    std::printf(", %.3f ms on the processor (schedstat)",
                static_cast<double>(after.nanoseconds - before.nanoseconds) / 1e6);
  }
  std::printf("; target under %.0f ms\n", kTargetMs);
  return 0;
}

}  // namespace

int main() {
  if (std::system("tmux -V > /dev/null 2>&1") != 0) {
    std::printf("idle_cpu_bench: tmux is not installed; nothing measured\n");
    return 0;
  }
  try {
    return measure();
  } catch (const std::exception& failure) {
    [[maybe_unused]] const int ignored = std::system(tmux("kill-server 2> /dev/null").c_str());
    std::remove(socket_path().c_str());
    std::fprintf(stderr, "idle_cpu_bench: %s\n", failure.what());
    return 1;
  }
}
