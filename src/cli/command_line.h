// The command line of the one-shot commands, the table and the tracking feed, read with CLI11:
// the structure (commands, their options, help) by the parser, each value by the readers of this
// folder, so that every refusal names its argument in the same words.
#pragma once

#include <span>
#include <string>

#include "cli/environment.h"
#include "cli/request.h"

namespace meridane::cli {

// Given the arguments after the program's name, the time now (for "--at now", today's date and
// the calculator's default year), and the environment: the system's zone (for commands given
// neither --offset nor --tz) and MERIDANE_PLACE (for commands given no --place).
// Returns the request; its help is set when help was asked for.
// Throws Refusal whose what() is the whole line for standard error, "meridane sun: --place: ...".
Request parse_command_line(std::span<const std::string> arguments, Instant now,
                           const Environment& environment);

}  // namespace meridane::cli
