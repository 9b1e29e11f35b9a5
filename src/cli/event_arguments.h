// The arguments of the sun's events: what meridane wait waits for (--until, its --elevation, the
// moment's --before or --after), and the horizon that sunrise and sunset are judged on (sunrise's
// --dip).
#pragma once

#include "cli/option_table.h"
#include "cli/request.h"

namespace meridane::cli {

// What meridane wait waits for: --until's event (with --elevation for rising and setting), and the
// moment's shift from it, of at most kLongestWaitShift. The event's elevation, if any, goes to the
// request's event_elevation.
// Throws Refusal naming the option for an event that is none, --elevation missing or beside a named
// event, --before beside --after, or a shift that is no length or longer than a day.
[[nodiscard]] WaitRequest read_wait(const CLI::App& command, const OptionTexts& texts,
                                    Request& request);

// The dip of the sunrise rule's horizon, into the request's conditions: --dip DEG, or --dip auto
// for the dip of the sea horizon from --height (the height above the surroundings), said in a
// note. The request's engine and conditions must be read already.
// Throws Refusal naming --dip beside --elevation, for a dip outside precise::kHorizonDips, and for
// auto on the classic engine (which takes no --height) or below the surroundings.
void read_dip(const CLI::App& command, const OptionTexts& texts, Request& request);

}  // namespace meridane::cli
