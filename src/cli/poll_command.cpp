// meridane poll: the sky's light at --at (now by default), one word on a line, and the exit status
// that says it.
#include "cli/commands.h"
#include "cli/poll_answer.h"
#include "cli/sun_rows.h"

namespace meridane::cli {

SkyLight run_poll(const Request& request, Output& output) {
  Sun sun(request.engine, request.place, request.conditions, request.clock);
  check_sun_at(sun, request, request.at, "--at");
  const SkyLight light = sky_light(sun.position(request.at));
  output.buffer() += poll_answer(light).word;
  output.buffer() += '\n';
  return light;
}

}  // namespace meridane::cli
