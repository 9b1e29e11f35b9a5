#include "cli/whole_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "cli/output.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as any program creates a file
constexpr mode_t kPermissionBits = 07777;
// Of the file's name in its temporary file's: well within the 255 bytes a name may have.
constexpr std::size_t kTemporaryStemLength = 200;

std::string cannot_write(const std::string& path, int error) {
  return "cannot write " + echoed(path) + ": " + std::strerror(error);
}

// Writes every byte, again after an interruption; false, with errno set, when a write fails.
bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Closes the descriptor after the work on it; false, with `error` set, when either failed.
bool closed_after(int descriptor, bool done, int& error) {
  error = errno;
  if (::close(descriptor) != 0 && done) {
    error = errno;
    return false;
  }
  return done;
}

// The pause between two tries to open a FIFO that no program reads yet.
constexpr std::chrono::milliseconds kFifoRetry{20};

// Opens a FIFO or a device for writing without waiting on it: a FIFO without reader is tried
// again until kFifoReaderWait has passed. Returns the descriptor.
int open_stream(std::string_view option, const std::string& path, bool fifo) {
  const auto give_up = std::chrono::steady_clock::now() + kFifoReaderWait;
  for (;;) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    if (errno == EINTR) continue;
    if (!fifo || errno != ENXIO) throw Refusal(option, cannot_write(path, errno));
    if (std::chrono::steady_clock::now() >= give_up) {
      throw OutputFailure(std::string(option) + ": cannot write " + echoed(path) +
                          ": no program opened the FIFO for reading within " +
                          std::to_string(kFifoReaderWait.count()) + " seconds");
    }
    std::this_thread::sleep_for(kFifoRetry);
  }
}

// A FIFO or a device, written as a stream.
void write_stream(std::string_view option, const std::string& path, std::string_view bytes,
                  bool fifo) {
  const int descriptor = open_stream(option, path, fifo);
  // Then blocking again, so that a slow reader is waited for rather than failed (EAGAIN).
  const int flags = ::fcntl(descriptor, F_GETFL);
  const bool written = flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0 &&
                       write_all(descriptor, bytes);
  int error = 0;
  if (!closed_after(descriptor, written, error)) {
    throw OutputFailure(std::string(option) + ": " + cannot_write(path, error));
  }
}

// The signals that end the program, held while it lives and delivered (if any came) after.
class StopSignalsHeld {
 public:
  StopSignalsHeld() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stops, signal);
    held_ = ::pthread_sigmask(SIG_BLOCK, &stops, &before_) == 0;
  }
  ~StopSignalsHeld() {
    if (held_) ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t before_{};
  bool held_ = false;
};

// The mode a file made in place of `target` gets: the old file's permission bits, or those of a
// new file.
mode_t replacement_mode(const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) return status.st_mode & kPermissionBits;
  const mode_t mask = ::umask(0);  // umask can only be read by setting it: put it back at once
  ::umask(mask);
  return kNewFileMode & ~mask;
}

// The links followed before a name is taken for a loop, as the system itself counts them.
constexpr int kMostLinks = 40;

// The file a name ends at through its symbolic links, so that a link stays a link: the file it
// names is replaced, or made where a dangling link points. Throws Refusal for a loop of links.
std::filesystem::path replaced_file(std::string_view option, const std::string& path) {
  std::filesystem::path name = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(name, error)) || error) {
      return name;
    }
    const std::filesystem::path target = std::filesystem::read_symlink(name, error);
    if (error) throw Refusal(option, cannot_write(path, error.value()));
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  throw Refusal(option, cannot_write(path, ELOOP));
}

// The longest name a folder takes for a file of its own, and the longest path the system opens.
std::size_t longest_name(const std::filesystem::path& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// A regular file or a new name: through a temporary file beside it.
void replace_file(std::string_view option, const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = replaced_file(option, path);
  if (target.filename().empty()) throw Refusal(option, echoed(path) + " names a folder");
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // A name too long to be made is refused before anything is written, as any name is that
  // cannot take a file.
  if (target.filename().string().size() > longest_name(folder) ||
      target.string().size() >= PATH_MAX) {
    throw Refusal(option, cannot_write(path, ENAMETOOLONG));
  }
  // The name's start only, so that the temporary name is no longer than a name may be.
  const std::string stem = target.filename().string().substr(0, kTemporaryStemLength);
  std::string temporary = (folder / ("." + stem + ".XXXXXX")).string();
  // A file that could not be opened for writing is not replaced either: read-only stays so.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
    throw Refusal(option, cannot_write(path, errno));
  }
  const mode_t mode = replacement_mode(target.string());
  const StopSignalsHeld held;
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) throw Refusal(option, cannot_write(path, errno));
  const bool complete =
      ::fchmod(descriptor, mode) == 0 && write_all(descriptor, bytes) && ::fsync(descriptor) == 0;
  int error = 0;
  bool replaced = closed_after(descriptor, complete, error);
  if (replaced && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    replaced = false;
  }
  if (!replaced) {
    ::unlink(temporary.c_str());
    throw OutputFailure(std::string(option) + ": " + cannot_write(path, error));
  }
}

}  // namespace

void write_whole_file(std::string_view option, const std::string& path, std::string_view bytes) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    if (S_ISDIR(status.st_mode)) throw Refusal(option, echoed(path) + " is a folder");
    write_stream(option, path, bytes, S_ISFIFO(status.st_mode));
    return;
  }
  replace_file(option, path, bytes);
}

}  // namespace meridane::cli
