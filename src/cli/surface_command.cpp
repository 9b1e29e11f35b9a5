// meridane surface: one row at --at: the sun and the strike on --surface.
#include "cli/commands.h"

namespace meridane::cli {

void run_surface(const Request& request, Output& output) { run_sight_at(request, output); }

}  // namespace meridane::cli
