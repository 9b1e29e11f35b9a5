// meridane mirror: one row at --at: the sun and the mirror aim for --target.
#include "cli/commands.h"

namespace meridane::cli {

void run_mirror(const Request& request, Output& output) { run_sight_at(request, output); }

}  // namespace meridane::cli
