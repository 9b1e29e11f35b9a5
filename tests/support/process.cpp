#include "support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "support/owned_process.h"

namespace meridane {
namespace {

constexpr int kSignalStatusBase = 128;
// Far beyond what any run takes, under the sanitizers and on a busy machine too: a run that takes
// longer hangs, and fails its test by name before the test's own time-out.
constexpr auto kRunLimit = std::chrono::seconds(60);

// What is left until `deadline`, for poll(2): whole milliseconds, never below 0.
int milliseconds_until(std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Close-on-exec: the program has only the ends that become its streams.
void make_pipe(std::array<int, 2>& ends) {
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

// Standard output into a pipe that is read, unless `elsewhere` says otherwise, and standard error
// too, unless `errors_fd` is given; the environment changed as run_process says.
ProcessResult run_child(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& input, const std::optional<OutputElsewhere>& elsewhere,
                        const std::vector<std::string>& environment, int errors_fd = -1) {
  std::array<int, 2> to_child{};
  std::array<int, 2> from_child{};
  std::array<int, 2> errors_from_child{};
  make_pipe(to_child);
  make_pipe(from_child);
  make_pipe(errors_from_child);

  ProgramStart start;
  start.input = to_child[0];
  start.output = !elsewhere           ? from_child[1]
                 : elsewhere->fd >= 0 ? elsewhere->fd
                                      : ProgramStart::kClosed;
  start.errors = errors_fd >= 0 ? errors_fd : errors_from_child[1];
  start.ignores_sigpipe = elsewhere && elsewhere->ignores_sigpipe;
  start.environment = environment;
  const pid_t child = start_process(program, arguments, start);
  OwnedProcess process(child);
  const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  ::close(to_child[0]);
  ::close(from_child[1]);
  ::close(errors_from_child[1]);
  if (elsewhere) {
    ::close(from_child[0]);
    from_child[0] = -1;
  }
  if (errors_fd >= 0) {
    ::close(errors_from_child[0]);
    errors_from_child[0] = -1;
  }

  // A child that stops reading must not kill the test with SIGPIPE.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous {};
  ::sigaction(SIGPIPE, &ignore, &previous);

  ProcessResult result;
  std::size_t written = 0;
  int input_end = to_child[1];
  if (input.empty()) {
    ::close(input_end);
    input_end = -1;
  }
  int output_end = from_child[0];
  int errors_end = errors_from_child[0];
  bool in_time = true;
  while (output_end >= 0 || errors_end >= 0) {
    std::array<pollfd, 3> ends{
        {{input_end, POLLOUT, 0}, {output_end, POLLIN, 0}, {errors_end, POLLIN, 0}}};
    const int ready = ::poll(ends.data(), ends.size(), milliseconds_until(deadline));
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    if (ready == 0) {
      in_time = false;
      break;
    }
    if (input_end >= 0 && ends[0].revents != 0) {
      // A writable pipe takes PIPE_BUF bytes without blocking; a larger write could block until
      // the child reads, while the child blocks on output that no one reads.
      const std::size_t chunk = std::min<std::size_t>(input.size() - written, PIPE_BUF);
      const ssize_t count = ::write(input_end, input.data() + written, chunk);
      if (count > 0) written += static_cast<std::size_t>(count);
      if (count < 0 || written == input.size()) {
        ::close(input_end);
        input_end = -1;
      }
    }
    const auto drain = [](int& end, short events, std::string& into) {
      if (end < 0 || events == 0) return;
      std::array<char, 4096> buffer{};
      const ssize_t count = ::read(end, buffer.data(), buffer.size());
      if (count < 0 && errno == EINTR) return;
      if (count > 0) {
        into.append(buffer.data(), static_cast<std::size_t>(count));
      } else {
        ::close(end);
        end = -1;
      }
    };
    drain(output_end, ends[1].revents, result.output);
    drain(errors_end, ends[2].revents, result.errors);
  }
  for (const int end : {input_end, output_end, errors_end}) {
    if (end >= 0) ::close(end);
  }

  if (!in_time || !process.wait_for_end(std::chrono::milliseconds(milliseconds_until(deadline)))) {
    ADD_FAILURE() << program << " (pid " << child << ") did not end within " << kRunLimit.count()
                  << " s; killed";
    process.kill_and_reap();
  }
  ::sigaction(SIGPIPE, &previous, nullptr);
  const std::optional<int> ending = process.wait_status();
  if (!ending) return result;
  const int wait_status = *ending;
  result.status =
      WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : kSignalStatusBase + WTERMSIG(wait_status);
  if (WIFSIGNALED(wait_status)) result.ended_by_signal = WTERMSIG(wait_status);
  return result;
}

}  // namespace

pid_t start_process(const std::string& program, const std::vector<std::string>& arguments,
                    const ProgramStart& start) {
  // Made before the fork: the child only sets up its streams and runs the program.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child > 0) return child;
  const std::array<int, 3> sources{start.input, start.output, start.errors};
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    const int source = sources[static_cast<std::size_t>(stream)];
    if (source == ProgramStart::kClosed) {
      ::close(stream);
    } else if (source >= 0) {
      ::dup2(source, stream);
    }
  }
  for (const int source : sources) {
    if (source > STDERR_FILENO) ::close(source);
  }
  if (start.ignores_sigpipe) ::signal(SIGPIPE, SIG_IGN);
  for (const std::string& change : start.environment) {
    const std::size_t equals = change.find('=');
    if (equals == std::string::npos) {
      ::unsetenv(change.c_str());
    } else {
      ::setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
    }
  }
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

ProcessResult run_process(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& input) {
  return run_child(program, arguments, input, std::nullopt, {});
}

ProcessResult run_process_in_environment(const std::string& program,
                                         const std::vector<std::string>& arguments,
                                         const std::string& input,
                                         const std::vector<std::string>& environment) {
  return run_child(program, arguments, input, std::nullopt, environment);
}

ProcessResult run_process(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& input, const OutputElsewhere& output) {
  return run_child(program, arguments, input, output, {});
}

ProcessResult run_process_with_errors_on(const std::string& program,
                                         const std::vector<std::string>& arguments,
                                         const std::string& input, int errors_fd) {
  return run_child(program, arguments, input, std::nullopt, {}, errors_fd);
}

}  // namespace meridane
