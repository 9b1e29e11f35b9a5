// The commands, one file each (sun, mirror and surface share one). Each takes its checked request
// and writes its rows to the output; a value the engine cannot compute for the instants given is a
// Refusal naming the argument, thrown before anything is written.
#pragma once

#include <cstdio>

#include "cli/output.h"
#include "cli/request.h"
#include "cli/tick_clock.h"

namespace meridane::cli {

void run_sunrise(const Request& request, Output& output);
void run_day(const Request& request, Output& output);
void run_table(const Request& request, Output& output);
// meridane tracker: one row at --at, or rows from --from to --to as the table has them.
void run_tracker(const Request& request, Output& output);
// The live feed: its rows go out through the clock, not the output, as each is made. Returns what
// ended it: done after --count rows; otherwise the stop request, or the loss of the output, that
// the clock reported. Throws OutputFailure when the output fails otherwise.
TickClock::Event run_track(const Request& request, Output& output, TickClock& clock);

// meridane poll: the sky's light at --at, its word written. Returns the light, which the exit
// status says.
SkyLight run_poll(const Request& request, Output& output);

// meridane wait: says the moment (on standard output with --print, else on `errors`) and sleeps
// until the clock reaches it. Returns the exit status: kSucceeded at the moment (or at once for a
// dry run), kNoEventSoon after a line on `errors` when the event does not come, or the status of
// what cut the wait short (a stop request, a hang-up, the output's reader gone).
int run_wait(const Request& request, Output& output, TickClock& clock, std::FILE* errors);

// The sun-path chart, to standard output or to the --output file.
void run_chart(const Request& request, Output& output);

// meridane sun, mirror and surface: one row at --at: the sun, and the mirror aim for --target or
// the strike on --surface when the request has them.
void run_sight_at(const Request& request, Output& output);

}  // namespace meridane::cli
