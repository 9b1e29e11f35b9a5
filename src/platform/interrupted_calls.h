// The one place where system calls that a signal interrupted (EINTR) are made again.
#pragma once

#include <cerrno>

namespace meridane {

// Makes the call, and makes it again for as long as it fails with EINTR; returns its last result,
// with errno as that call left it.
template <typename SystemCall>
auto retry_interrupted(SystemCall&& call) {
  for (;;) {
    const auto result = call();
    if (!(result < 0 && errno == EINTR)) return result;
  }
}

}  // namespace meridane
