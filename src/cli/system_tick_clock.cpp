#include "cli/system_tick_clock.h"

#include <limits.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/time.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace meridane {
namespace {

using std::chrono::microseconds;

constexpr short kOutputLost = POLLERR | POLLHUP;

// How far ahead the clock-setting timer is armed: it is armed again at every sleep, so it only
// has to outlast the longest one.
constexpr time_t kClockWatchSeconds = 24 * 60 * 60;

[[noreturn]] void fail(const char* call) {
  throw std::system_error(errno, std::generic_category(), call);
}

// SIGALRM only interrupts the write it comes in (no SA_RESTART); there is nothing to do.
extern "C" void interrupt_write(int) {}

timeval as_timeval(microseconds length) {
  timeval value{};
  value.tv_sec = static_cast<time_t>(length.count() / 1000000);
  value.tv_usec = static_cast<suseconds_t>(length.count() % 1000000);
  return value;
}

timespec as_timespec(microseconds length) {
  timespec value{};
  value.tv_sec = static_cast<time_t>(length.count() / 1000000);
  value.tv_nsec = static_cast<long>(length.count() % 1000000 * 1000);
  return value;
}

// SIGALRM every kWriteCheck for as long as it lives.
class WriteAlarm {
 public:
  WriteAlarm() {
    const timeval every = as_timeval(SystemTickClock::kWriteCheck);
    const itimerval alarm{every, every};
    setitimer(ITIMER_REAL, &alarm, nullptr);
  }
  ~WriteAlarm() {
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
  }
  WriteAlarm(const WriteAlarm&) = delete;
  WriteAlarm& operator=(const WriteAlarm&) = delete;
};

}  // namespace

SystemTickClock::SystemTickClock(int output_fd)
    : output_fd_(output_fd),
      output_is_terminal_(isatty(output_fd) == 1),
      watched_output_fd_(output_fd) {}

SystemTickClock::~SystemTickClock() {
  if (signal_fd_ < 0) return;
  close(signal_fd_);
  if (clock_set_fd_ >= 0) close(clock_set_fd_);
  sigaction(SIGALRM, &saved_alarm_action_, nullptr);
}

void SystemTickClock::catch_stop_requests() {
  if (signal_fd_ >= 0) return;
  sigset_t taken_signals;
  sigemptyset(&taken_signals);
  sigaddset(&taken_signals, SIGINT);
  sigaddset(&taken_signals, SIGTERM);
  sigaddset(&taken_signals, SIGHUP);
  if (pthread_sigmask(SIG_BLOCK, &taken_signals, nullptr) != 0) fail("pthread_sigmask");
  signal_fd_ = signalfd(-1, &taken_signals, SFD_CLOEXEC | SFD_NONBLOCK);
  if (signal_fd_ < 0) fail("signalfd");
  // Without the timer (a kernel that lacks it) a clock that was set is noticed at the end of the
  // sleep in hand, at most a second later.
  clock_set_fd_ = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
  struct sigaction alarm_action {};
  alarm_action.sa_handler = interrupt_write;
  sigemptyset(&alarm_action.sa_mask);
  alarm_action.sa_flags = 0;  // an interrupted write returns EINTR, or what it wrote so far
  if (sigaction(SIGALRM, &alarm_action, &saved_alarm_action_) != 0) fail("sigaction");
}

TickClock::Instant SystemTickClock::now() {
  timespec time{};
  clock_gettime(CLOCK_REALTIME, &time);
  return Instant(std::chrono::seconds(time.tv_sec) +
                 std::chrono::duration_cast<microseconds>(std::chrono::nanoseconds(time.tv_nsec)));
}

bool SystemTickClock::watch_clock_setting() {
  if (clock_set_fd_ < 0) return false;
  std::uint64_t expirations = 0;
  // A cancellation (ECANCELED) that came since the timer was last armed, perhaps after the caller
  // last read the clock; or an expiry (a day without a sleep), which means nothing.
  const bool was_set =
      read(clock_set_fd_, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
  timespec time{};
  clock_gettime(CLOCK_REALTIME, &time);
  itimerspec setting{};
  setting.it_value.tv_sec = time.tv_sec + kClockWatchSeconds;
  if (timerfd_settime(clock_set_fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &setting,
                      nullptr) != 0) {
    close(clock_set_fd_);  // not available here: the sleeps' end notices the clock instead
    clock_set_fd_ = -1;
  }
  return was_set;
}

TickClock::Event SystemTickClock::sleep_for(microseconds length) {
  catch_stop_requests();
  if (const Event taken = take_signals(); taken != Event::done) return taken;
  if (watch_clock_setting()) return Event::done;  // the caller reads the clock again
  // ppoll(2) times its wait on the monotonic clock: setting the time does not move it.
  const timespec timeout = as_timespec(std::max(length, microseconds(0)));
  // Asking the output for no event still reports its loss.
  pollfd watched[3] = {
      {signal_fd_, POLLIN, 0}, {watched_output_fd_, 0, 0}, {clock_set_fd_, POLLIN, 0}};
  if (ppoll(watched, 3, &timeout, nullptr) < 0) {
    if (errno == EINTR) return Event::done;  // the caller reads the clock again in any case
    fail("ppoll");
  }
  if (const Event taken = take_signals(); taken != Event::done) return taken;
  if ((watched[1].revents & kOutputLost) != 0) return lost_output();
  // Not open: the next delivery reports it; until then the sleeps must not spin on it.
  if ((watched[1].revents & POLLNVAL) != 0) watched_output_fd_ = -1;
  // A clock that was set ends the sleep early: the caller reads the clock again.
  return Event::done;
}

TickClock::Event SystemTickClock::deliver(std::string_view bytes) {
  catch_stop_requests();
  while (!bytes.empty()) {
    pollfd watched[2] = {{output_fd_, POLLOUT, 0}, {signal_fd_, POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      fail("poll");
    }
    const short output = watched[0].revents;
    if ((output & kOutputLost) != 0) return lost_output();
    if ((output & (POLLOUT | POLLNVAL)) == 0) {
      // No room yet: the row waits, unless a stop was asked for meanwhile.
      if (const Event taken = take_signals(); taken != Event::done) return taken;
      continue;
    }
    const long count = interruptible_write(bytes);
    if (count >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno == EINTR) {
      if (const Event taken = take_signals(); taken != Event::done) return taken;
    } else if (errno == EPIPE) {
      return Event::reader_gone;
    } else if (errno == EIO && output_is_terminal_) {
      return Event::hung_up;
    } else if (errno != EAGAIN) {
      fail("write");
    }
  }
  return Event::done;
}

TickClock::Event SystemTickClock::take_signals() {
  signalfd_siginfo taken{};
  while (read(signal_fd_, &taken, sizeof taken) == sizeof taken) {
    if (taken.ssi_signo == SIGHUP) {
      hung_up_ = true;
    } else {
      if (!stop_requested_) stop_signal_ = static_cast<int>(taken.ssi_signo);
      stop_requested_ = true;
    }
  }
  if (hung_up_) return Event::hung_up;
  return stop_requested_ ? Event::stop_requested : Event::done;
}

TickClock::Event SystemTickClock::lost_output() const {
  return output_is_terminal_ ? Event::hung_up : Event::reader_gone;
}

long SystemTickClock::interruptible_write(std::string_view bytes) const {
  long count = 0;
  int error = 0;
  {
    const WriteAlarm alarm;
    count = write(output_fd_, bytes.data(), std::min<std::size_t>(bytes.size(), PIPE_BUF));
    error = errno;
  }
  errno = error;  // as the write left it, whatever disarming the alarm did
  return count;
}

}  // namespace meridane
