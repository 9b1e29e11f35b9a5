// The one place where system calls that a signal interrupted (EINTR) are made again.
#pragma once

#include <cerrno>

namespace meridane {

// Makes the call, and makes it again after an EINTR for as long as `may_retry()` holds; returns
// its last result, with errno as that call left it. For a call that a signal interrupts because
// of the program's own state (a terminal touched from the background), where a retry would only
// be interrupted again: the caller then takes the signal first.
template <typename Condition, typename SystemCall>
auto retry_interrupted_while(Condition&& may_retry, SystemCall&& call) {
  for (;;) {
    const auto result = call();
    if (!(result < 0 && errno == EINTR)) return result;
    if (!may_retry()) {
      errno = EINTR;  // as the call left it, whatever the condition did to it
      return result;
    }
  }
}

// Makes the call, and makes it again for as long as it fails with EINTR; returns its last result,
// with errno as that call left it.
template <typename SystemCall>
auto retry_interrupted(SystemCall&& call) {
  return retry_interrupted_while([] { return true; }, call);
}

}  // namespace meridane
