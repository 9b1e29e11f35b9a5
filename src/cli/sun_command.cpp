// meridane sun: one row at --at: the sun's elevation and bearing.
#include "cli/commands.h"

namespace meridane::cli {

void run_sun(const Request& request, Output& output) { run_sight_at(request, output); }

}  // namespace meridane::cli
