#include "platform/hung_up_session.h"

#include <unistd.h>

namespace meridane {

void leave_hung_up_session() {
  // Fails (EPERM) only for a process group's leader, which then stays where it is.
  ::setsid();
}

}  // namespace meridane
