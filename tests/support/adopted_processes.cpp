#include "support/adopted_processes.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

#include "support/owned_process.h"

namespace meridane {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

// The parent's id in /proc/<pid>/stat, or 0 when the process has gone.
pid_t parent_of(const std::filesystem::path& process_folder) {
  std::ifstream file(process_folder / "stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The state and the parent's id follow the command name, which stands in parentheses.
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 4 >= stat.size()) return 0;
  return static_cast<pid_t>(std::strtol(stat.c_str() + name_end + 4, nullptr, 10));
}

// The test process's children that no OwnedProcess follows.
std::vector<pid_t> adopted_children() {
  std::vector<pid_t> children;
  const pid_t self = ::getpid();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto pid = static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10));
    if (parent_of(entry.path()) == self && !owned(pid)) children.push_back(pid);
  }
  return children;
}

// Reaps the child `pid` if it has ended; true when it is gone.
bool reaped(pid_t pid) {
  pid_t result = 0;
  do {
    result = ::waitpid(pid, nullptr, WNOHANG);
  } while (result < 0 && errno == EINTR);
  return result != 0;
}

}  // namespace

void adopt_orphans() {
  if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
    throw std::system_error(errno, std::generic_category(), "prctl(PR_SET_CHILD_SUBREAPER)");
  }
}

std::vector<pid_t> end_adopted_processes(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    std::vector<pid_t> running;
    for (const pid_t child : adopted_children()) {
      if (!reaped(child)) running.push_back(child);
    }
    if (running.empty()) return running;
    if (std::chrono::steady_clock::now() >= deadline) {
      for (const pid_t child : running) ::kill(child, SIGKILL);
      for (const pid_t child : running) ::waitpid(child, nullptr, 0);
      // What they leave in their turn has had its time too.
      end_adopted_processes(std::chrono::milliseconds(0));
      return running;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace meridane
