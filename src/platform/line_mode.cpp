#include "platform/line_mode.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "arithmetic/fault.h"

namespace meridane {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

}  // namespace

void LineModeDisplay::show(const Screen&) {
  const std::string text = transcript_.take();
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(output_descriptor_, text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return;  // nowhere to write to: the dialogue goes on regardless
    }
    written += static_cast<std::size_t>(count);
  }
}

bool LineModeKeyboard::fill(bool may_wait) {
  if (input_ended_) return false;
  if (!may_wait) {
    pollfd waiting{input_descriptor_, POLLIN, 0};
    if (::poll(&waiting, 1, 0) <= 0) return false;
  }
  for (;;) {
    const ssize_t count = ::read(input_descriptor_, buffer_.data(), buffer_.size());
    if (count > 0) {
      next_ = 0;
      end_ = static_cast<std::size_t>(count);
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    input_ended_ = true;  // the end of the input, or input that cannot be read any more
    return false;
  }
}

std::optional<Key> LineModeKeyboard::next_key(bool may_wait) {
  for (;;) {
    if (next_ == end_ && !fill(may_wait)) return std::nullopt;
    const char byte = buffer_[next_++];
    const bool follows_carriage_return = after_carriage_return_;
    after_carriage_return_ = byte == kCarriageReturn;
    if (byte == kLineFeed && follows_carriage_return) continue;  // "\r\n" is one Enter
    if (byte == kLineFeed || byte == kCarriageReturn) return kEnterKey;
    return Key(1, byte);
  }
}

Key LineModeKeyboard::poll() { return next_key(false).value_or(kNoKey); }

Key LineModeKeyboard::wait() {
  if (std::optional<Key> key = next_key(true)) return *key;
  throw ProgramEnd(ExitStatus::end_of_input);
}

}  // namespace meridane
