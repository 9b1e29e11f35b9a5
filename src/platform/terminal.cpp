#include "platform/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "arithmetic/fault.h"
#include "platform/interrupted_calls.h"
#include "platform/terminal_keys.h"

namespace meridane {
namespace {

// How long the bytes of one escape sequence may lag behind its ESC. Terminals send a key's
// sequence in one piece; a lone ESC (the Escape key) has nothing behind it. The delay is short
// enough not to be noticed when Escape is pressed, and long enough for a slow remote line.
constexpr std::chrono::milliseconds kEscapeTimeout{100};

constexpr std::string_view kBell = "\a";
constexpr std::size_t kReadChunk = 256;

[[noreturn]] void throw_system_error(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

termios raw_settings(termios settings) {
  // Input: every byte of a key arrives as the terminal sends it.
  settings.c_iflag &= ~tcflag_t{BRKINT};  // a break condition on the line sends no SIGINT
  settings.c_iflag &= ~tcflag_t{ICRNL};   // Enter stays carriage return (13), not line feed
  settings.c_iflag &= ~tcflag_t{INLCR};   // and line feed is not turned into carriage return
  settings.c_iflag &= ~tcflag_t{IGNCR};   // nor is carriage return dropped
  settings.c_iflag &= ~tcflag_t{ISTRIP};  // all eight bits of every byte
  settings.c_iflag &= ~tcflag_t{IXON};    // Ctrl+S and Ctrl+Q are keys, not output flow control
  // Output: the drawing places every character itself.
  settings.c_oflag &= ~tcflag_t{OPOST};  // no output processing: line feed stays line feed
  // Local modes: the program reads single keys and echoes through its screen model.
  settings.c_lflag &= ~tcflag_t{ECHO};    // no echo by the terminal
  settings.c_lflag &= ~tcflag_t{ECHONL};  // not even of line feed
  settings.c_lflag &= ~tcflag_t{ICANON};  // bytes come at once, not a line at a time, and the
                                          // erase and kill characters are keys like any other
  settings.c_lflag &= ~tcflag_t{ISIG};    // Ctrl+C arrives as byte 3 (the break); Ctrl+Z and
                                          // Ctrl+\ are keys, not signals
  settings.c_lflag &= ~tcflag_t{IEXTEN};  // Ctrl+V and Ctrl+O are keys too
  settings.c_cc[VMIN] = 1;                // a read returns as soon as one byte is there
  settings.c_cc[VTIME] = 0;               // and has no timer of its own
  return settings;
}

}  // namespace

Terminal::Terminal(int input_fd, int output_fd) : input_fd_(input_fd), output_fd_(output_fd) {
  if (tcgetattr(input_fd_, &saved_settings_) != 0) throw_system_error("tcgetattr");
  const termios raw = raw_settings(saved_settings_);
  if (tcsetattr(input_fd_, TCSADRAIN, &raw) != 0) throw_system_error("tcsetattr");
}

Terminal::~Terminal() {
  write_out(painter_.leave());
  tcsetattr(input_fd_, TCSADRAIN, &saved_settings_);
}

void Terminal::show(const DisplayUpdate& update) {
  std::string bytes;
  for (int warning = 0; warning < update.warnings; ++warning) bytes += kBell;
  bytes += painter_.update(update.screen);
  write_out(bytes);
}

Key Terminal::wait() {
  for (;;) {
    if (std::optional<Key> key = take_key()) return *key;
    wait_for_input(input_.empty() ? -1 : escape_time_left_ms());
  }
}

void Terminal::take_signals() {
  for (TerminalSignal event : signals_.take()) {
    switch (event) {
      case TerminalSignal::interrupt: break_pending_ = true; break;
      case TerminalSignal::terminate: throw ProgramEnd(ExitStatus::terminated);
      case TerminalSignal::hang_up: throw ProgramEnd(ExitStatus::hung_up);
      case TerminalSignal::resize: write_out(painter_.redraw()); break;
    }
  }
}

std::optional<Key> Terminal::take_key() {
  take_signals();
  if (break_pending_) {
    break_pending_ = false;
    return kBreakKey;
  }
  while (!input_.empty()) {
    const bool more_may_follow = !input_ended_ && escape_time_left_ms() > 0;
    const std::optional<DecodedKey> decoded = decode_key(input_, more_may_follow);
    if (!decoded) return std::nullopt;
    input_.erase(0, decoded->length);
    if (decoded->key != kNoKey) return decoded->key;
  }
  if (input_ended_) throw ProgramEnd(ExitStatus::end_of_input);
  return std::nullopt;
}

void Terminal::wait_for_input(int timeout_ms) {
  std::array<pollfd, 2> watched{pollfd{input_fd_, POLLIN, 0},
                                pollfd{signals_.wake_fd(), POLLIN, 0}};
  if (input_ended_ || ::poll(watched.data(), watched.size(), timeout_ms) <= 0) return;
  if (watched[0].revents == 0) return;
  std::array<char, kReadChunk> bytes{};
  const ssize_t count =
      retry_interrupted([&] { return read(input_fd_, bytes.data(), bytes.size()); });
  if (count > 0) {
    input_.append(bytes.data(), static_cast<std::size_t>(count));
    last_input_time_ = Clock::now();
  } else if (count == 0 || errno != EAGAIN) {
    // The terminal has nothing more to give: it was closed or hung up.
    input_ended_ = true;
  }
}

int Terminal::escape_time_left_ms() const {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(kEscapeTimeout -
                                                                 (Clock::now() - last_input_time_));
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void Terminal::write_out(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count =
        retry_interrupted([&] { return write(output_fd_, bytes.data(), bytes.size()); });
    if (count >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno == EAGAIN) {
      pollfd writable{output_fd_, POLLOUT, 0};
      ::poll(&writable, 1, -1);
    } else {
      return;  // the terminal is gone; there is no one left to show anything to
    }
  }
}

}  // namespace meridane
