// meridane table: rows from --from up to and including --to at steps of --step, streamed through
// the output's buffer, so that a year at one-minute steps takes no more memory than one row.
#include <stdexcept>

#include "cli/commands.h"
#include "cli/refusal.h"
#include "cli/sight_rows.h"

namespace meridane::cli {

void run_table(const Request& request, Output& output) {
  SightRows rows(request, true);
  // Both ends within the engine's range: every row between them is.
  for (const auto& [option, instant] : {std::pair{"--from", request.from}, {"--to", request.to}}) {
    try {
      rows.check(instant);
    } catch (const std::domain_error& error) {
      throw Refusal(option, error.what());
    }
  }
  rows.header(output);
  for (Instant instant = request.from; instant <= request.to; instant += request.step) {
    rows.row(instant, output);
    output.pass_on();
    // The next step would pass the end of the clock's range.
    if (request.to - instant < request.step) break;
  }
}

}  // namespace meridane::cli
