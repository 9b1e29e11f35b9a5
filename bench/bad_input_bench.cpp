// The built program in line mode on inputs no keyboard sends: a megabyte on one line, NUL bytes,
// bytes above 126, CR LF line ends and streams of control characters, each at two sizes.
// For each run it prints the exit status, the peak memory of the program (its own maximum
// resident set, from wait4) and its wall and processor time. Target: the peak stays under 4 MB
// and does not grow with the size of the input.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr double kTargetMegabytes = 4.0;
constexpr const char* kStartUp = "n43.6,79.3\n6,21\n-5\n";

std::string control_characters() {
  std::string bytes;
  for (char byte = '\0'; byte < ' '; ++byte) {
    if (byte != '\x03') bytes += byte;  // without the break, which would end the run at once
  }
  return bytes + '\x7f';
}

std::string high_bytes() {
  std::string bytes;
  for (int byte = 0x7f; byte <= 0xff; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

// An input: what comes first, whole units repeated to the size or just beyond, and what comes
// last.
struct InputKind {
  const char* name;
  std::string first;
  std::string unit;
  std::string last;
  std::size_t sizes[2];  // in megabytes: the peak must not grow from the first to the second
};

const InputKind kKinds[] = {
    {"one line of digits at a prompt", "n", "7", "\n", {1, 16}},
    {"NUL bytes at a key prompt", "", std::string(1, '\0'), "", {1, 16}},
    {"NUL bytes on one line", "n", std::string(1, '\0'), "\n", {1, 16}},
    {"bytes above 126 at a key prompt", "", high_bytes(), "", {1, 16}},
    {"bytes above 126 on one line", "n", high_bytes(), "\n", {1, 16}},
    {"control characters at a key prompt", "", control_characters(), "", {1, 16}},
    {"control characters at a prompt", "n", control_characters(), "", {1, 16}},
    // Menu action 4 with a new place, then Enter at the pause: a menu and more per 16 bytes.
    {"CR LF lines: new places, each with its pause", kStartUp, "410.5,20.25\r\n\r\n", "7", {1, 4}},
};

struct Figures {
  int status = -1;
  double peak_megabytes = 0;
  double wall_ms = 0;
  double cpu_ms = 0;
};

double milliseconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

// A temporary file holding the input, written a unit at a time and read from its start. The
// bench never holds the whole input: a child forked from it starts with the bench's memory, which
// the peak of the program (kept across exec) would otherwise include.
std::FILE* input_file(const InputKind& kind, std::size_t size) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return nullptr;
  std::fwrite(kind.first.data(), 1, kind.first.size(), file);
  for (std::size_t written = 0; written < size; written += kind.unit.size()) {
    std::fwrite(kind.unit.data(), 1, kind.unit.size(), file);  // whole units, the last one too
  }
  std::fwrite(kind.last.data(), 1, kind.last.size(), file);
  if (std::fflush(file) != 0 || ::lseek(fileno(file), 0, SEEK_SET) != 0) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

// Runs the program with the file as its standard input and its output thrown away.
Figures run_on(std::FILE* file) {
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(fileno(file), STDIN_FILENO);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    ::execl(MERIDANE_BINARY, MERIDANE_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int wait_status = 0;
  rusage usage{};
  ::wait4(child, &wait_status, 0, &usage);
  Figures figures;
  figures.wall_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  figures.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  figures.peak_megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KB
  figures.cpu_ms = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
  return figures;
}

void print_figures(const std::string& label, const Figures& figures) {
  std::printf("  %-52s status %d, peak %.2f MB, wall %7.1f ms, cpu %7.1f ms\n", label.c_str(),
              figures.status, figures.peak_megabytes, figures.wall_ms, figures.cpu_ms);
}

}  // namespace

int main() {
  std::printf("bad_input_bench: the built program in line mode, input from a file\n");
  const InputKind plain{"", kStartUp, "", "7", {}};
  std::FILE* plain_file = input_file(plain, 0);
  if (plain_file == nullptr) return 1;
  const Figures baseline = run_on(plain_file);
  std::fclose(plain_file);
  print_figures("a plain session (start-up, then quit)", baseline);

  double worst = baseline.peak_megabytes;
  for (const InputKind& kind : kKinds) {
    for (const std::size_t megabytes : kind.sizes) {
      const std::string label = std::string(kind.name) + ", " + std::to_string(megabytes) + " MB";
      std::FILE* file = input_file(kind, megabytes * kMegabyte);
      if (file == nullptr) {
        std::perror("bad_input_bench: cannot hold the input");
        return 1;
      }
      const Figures figures = run_on(file);
      std::fclose(file);
      print_figures(label, figures);
      if (figures.status < 0) {
        std::fprintf(stderr, "bad_input_bench: the program died on %s\n", label.c_str());
        return 1;
      }
      worst = std::max(worst, figures.peak_megabytes);
    }
  }
  std::printf("  highest peak: %.2f MB (target under %.0f MB, whatever the size of the input)\n",
              worst, kTargetMegabytes);
  return 0;
}
