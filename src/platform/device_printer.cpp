#include "platform/device_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include "platform/interrupted_calls.h"

namespace meridane {

namespace {

using Clock = std::chrono::steady_clock;

// A device that says it can take output and then refuses it cannot be waited for with poll(2);
// it is asked again after this pause, so that the wait never spins.
constexpr std::chrono::milliseconds kBusyDeviceRetry{10};

// While a character is written, a pipe without reader must answer EPIPE instead of killing the
// program with SIGPIPE. The program has one thread, so the disposition can be set aside for the
// write and put back afterwards.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~PipeSignalIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }
  PipeSignalIgnored(const PipeSignalIgnored&) = delete;
  PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

PrinterStatus status_of_write_error(int error) {
  switch (error) {
    case ENOSPC: return PrinterStatus::out_of_paper;  // the printer drivers' answer to paper out
    case ENODEV:
    case ENXIO:
    case EPIPE: return PrinterStatus::unavailable;  // the device, or the reader of a pipe, has gone
    default: return PrinterStatus::device_fault;    // EIO and every other failure of the device
  }
}

// Waits until the descriptor can take output or the deadline passes; false when it passed.
bool wait_until_writable(int descriptor, Clock::time_point deadline) {
  for (;;) {
    const auto remaining = deadline - Clock::now();
    if (remaining <= Clock::duration::zero()) {
      return false;
    }
    // Rounded up, so that a wait of less than a millisecond is not a poll that returns at once.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
    pollfd watched{descriptor, POLLOUT, 0};
    const int ready =
        retry_interrupted([&] { return ::poll(&watched, 1, static_cast<int>(milliseconds)); });
    if (ready != 0) {
      return true;  // writable, or an error that the next write reports
    }
  }
}

}  // namespace

std::vector<std::string> printer_places(const char* configured_path) {
  if (configured_path != nullptr && *configured_path != '\0') {
    return {configured_path};
  }
  return {"/dev/usb/lp0", "/dev/lp0"};
}

DevicePrinter::DevicePrinter(std::vector<std::string> places, std::chrono::milliseconds timeout)
    : places_(std::move(places)), timeout_(timeout) {}

DevicePrinter::~DevicePrinter() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

PrinterStatus DevicePrinter::send(char character) {
  if (failure_ == PrinterStatus::accepted && descriptor_ < 0) {
    failure_ = open_printer();
  }
  if (failure_ == PrinterStatus::accepted) {
    failure_ = write_character(character);
  }
  return failure_;
}

PrinterStatus DevicePrinter::open_printer() {
  for (const std::string& place : places_) {
    if (::access(place.c_str(), F_OK) != 0) {
      continue;
    }
    // Non-blocking, so that neither the open (a pipe without reader gives ENXIO at once) nor a
    // write can hang: every wait goes through poll with the time-out. Appending, so that a plain
    // file collects one printout after another.
    const int descriptor = retry_interrupted([&] {
      return ::open(place.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    });
    if (descriptor < 0) {
      return PrinterStatus::unavailable;  // no device behind it, permission denied, ...
    }
    descriptor_ = descriptor;
    return PrinterStatus::accepted;
  }
  return PrinterStatus::unavailable;
}

PrinterStatus DevicePrinter::write_character(char character) {
  const PipeSignalIgnored pipe_signal_ignored;
  const Clock::time_point deadline = Clock::now() + timeout_;
  bool reported_writable = false;
  for (;;) {
    const ssize_t written = retry_interrupted([&] { return ::write(descriptor_, &character, 1); });
    if (written == 1) {
      return PrinterStatus::accepted;
    }
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      return status_of_write_error(errno);
    }
    if (reported_writable) {
      std::this_thread::sleep_for(
          std::min<Clock::duration>(kBusyDeviceRetry, deadline - Clock::now()));
    }
    reported_writable = wait_until_writable(descriptor_, deadline);
    if (!reported_writable) {
      return PrinterStatus::timeout;
    }
  }
}

}  // namespace meridane
