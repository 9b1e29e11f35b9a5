// meridane tracker: a single-axis tracker's rotation (or an equatorial mount's two angles) at
// --at, or from --from up to and including --to at steps of --step, streamed through the output's
// buffer as a table is.
#include "cli/commands.h"
#include "cli/polar_rows.h"
#include "cli/tracker_rows.h"

namespace meridane::cli {

namespace {

void write_rows(const Request& request, SunRows& rows, Output& output) {
  if (!request.step.count()) {
    rows.check(request.at, "--at");
    rows.header(output);
    rows.row(request.at, output);
    return;
  }
  rows.check(request.from, "--from");
  rows.check(request.to, "--to");
  rows.header(output);
  for (Instant instant = request.from; instant <= request.to; instant += request.step) {
    rows.row(instant, output);
    output.pass_on();
    if (request.to - instant < request.step) break;
  }
}

}  // namespace

void run_tracker(const Request& request, Output& output) {
  if (request.mount == Mount::polar) {
    PolarRows rows(request, NightRows::without_aim);
    write_rows(request, rows, output);
  } else {
    TrackerRows rows(request, NightRows::without_aim);
    write_rows(request, rows, output);
  }
}

}  // namespace meridane::cli
