#include "support/adopted_processes.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "support/owned_process.h"
#include "support/process_stat.h"

namespace meridane {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

// The test process's children that no OwnedProcess follows.
std::vector<pid_t> adopted_children() {
  std::vector<pid_t> children;
  const pid_t self = ::getpid();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto pid = static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10));
    const std::optional<ProcessStat> stat = process_stat(pid);
    if (stat && stat->parent == self && !owned(pid)) children.push_back(pid);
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

std::vector<KilledProcess> end_adopted_processes(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::vector<KilledProcess> killed;
  std::set<pid_t> reaped_children;  // never waited for again, even if /proc still shows them
  for (;;) {
    std::vector<pid_t> children = adopted_children();
    std::erase_if(children, [&](pid_t child) { return reaped_children.count(child) != 0; });
    // A child leaves its orphans to this process before it can be reaped, so a scan that finds
    // no child at all is the only sure end: the scan that reaped one may have passed its orphans
    // while they still had it for their parent.
    if (children.empty()) return killed;
    std::vector<pid_t> running;
    for (const pid_t child : children) {
      if (reaped(child)) {
        reaped_children.insert(child);
      } else {
        running.push_back(child);
      }
    }
    if (running.empty()) continue;
    if (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kPollInterval);
      continue;
    }
    // Still unreaped, so their ids cannot yet have gone to other processes.
    for (const pid_t child : running) {
      const std::optional<ProcessStat> stat = process_stat(child);
      killed.push_back({child, stat ? stat->command : "?"});
      ::kill(child, SIGKILL);
    }
    for (const pid_t child : running) {
      ::waitpid(child, nullptr, 0);
      reaped_children.insert(child);
    }
  }
}

std::string named(const std::vector<KilledProcess>& processes) {
  std::string names;
  for (const KilledProcess& process : processes) {
    if (!names.empty()) names += ", ";
    names += std::to_string(process.pid) + " (" + process.command + ")";
  }
  return names;
}

}  // namespace meridane
