/*
 * Turns the option texts of a wait and of the sunrise horizon into checked request fields,
 * throwing Refusal at the first text or combination that does not fit. read_wait returns the wait
 * itself but leaves the event's elevation in the request, while read_dip writes its result to the
 * request's conditions and, for auto, adds a note.
 */
#include "cli/event_arguments.h"

#include <string>

#include "cli/argument_text.h"
#include "cli/duration_argument.h"
#include "cli/number_arguments.h"
#include "cli/number_text.h"
#include "cli/refusal.h"
#include "cli/row_format.h"

namespace meridane::cli {
namespace {

// A shift of --before or --after: a length of at most kLongestWaitShift.
std::chrono::microseconds shift_argument(const char* option, const std::string& text) {
  // duration_argument refuses signs and a length of 0, so the shift is positive here and only the
  // upper limit is left to check; a shift equal to the limit passes.
  const std::chrono::microseconds shift = duration_argument(option, text);
  if (shift > kLongestWaitShift) throw Refusal(option, echoed(text) + " is longer than a day");
  return shift;
}

}  // namespace

WaitRequest read_wait(const CLI::App& command, const OptionTexts& texts, Request& request) {
  require(command, {"--until"});
  WaitRequest wait;
  wait.event = texts["--until"];
  const bool crossing_of_elevation = wait.event == kRising || wait.event == kSetting;
  if (crossing_of_elevation) {
    if (!given(command, "--elevation")) {
      throw Refusal("--elevation",
                    "missing: --until " + wait.event + " crosses the elevation it gives");
    }
    wait.crossing = wait.event == kRising ? Crossing::rising : Crossing::setting;
    request.event_elevation = number_argument("--elevation", texts["--elevation"], kElevations);
  } else {
    const WaitEvent* found = nullptr;
    for (const WaitEvent& event : kWaitEvents) {
      if (event.name == wait.event) found = &event;
    }
    if (found == nullptr) {
      // Each name brings its own ", ", so the list runs straight on into "or rising or setting".
      std::string names;
      for (const WaitEvent& event : kWaitEvents) names += std::string(event.name) + ", ";
      throw Refusal("--until", echoed(wait.event) + " is no event: give one of " + names +
                                   "or rising or setting with --elevation");
    }
    if (given(command, "--elevation")) {
      throw Refusal("--elevation", "only with --until rising or setting");
    }
    wait.crossing = found->crossing;
    request.event_elevation = found->elevation;
  }
  // Refusing the pair here means at most one of the next two blocks runs; otherwise --after would
  // overwrite what --before stored.
  if (given(command, "--before") && given(command, "--after")) {
    throw Refusal("--before", "not with --after: give one shift or the other");
  }
  if (given(command, "--before")) {
    // The sign carries the direction: --before 30m stores -1800000000 microseconds and the text
    // "30m before".
    wait.shift = -shift_argument("--before", texts["--before"]);
    wait.shift_text = texts["--before"] + " before";
  }
  if (given(command, "--after")) {
    wait.shift = shift_argument("--after", texts["--after"]);
    wait.shift_text = texts["--after"] + " after";
  }
  wait.print = texts.flag("--print");
  wait.dry_run = texts.flag("--dry-run");
  return wait;
}

void read_dip(const CLI::App& command, const OptionTexts& texts, Request& request) {
  if (given(command, "--elevation")) {
    throw Refusal("--dip", "not with --elevation, which gives the crossings' own elevation");
  }
  const std::string& text = texts["--dip"];
  precise::Conditions& conditions = request.conditions;
  if (text != "auto") {
    conditions.horizon_dip = number_argument("--dip", text, precise::kHorizonDips);
    return;
  }
  if (request.engine == Engine::classic) {
    throw Refusal("--dip",
                  "auto reads --height, which the classic engine does not take: give the "
                  "dip in degrees");
  }
  if (conditions.height < 0) {
    throw Refusal("--dip",
                  "auto needs a --height of 0 or more, the height above the "
                  "surroundings");
  }
  conditions.horizon_dip = precise::horizon_dip(conditions.height, conditions);
  // Only the note's dip is rounded, to the decimals of a CSV degrees column; the conditions keep
  // the full value.
  std::string dip;
  append_number(dip, conditions.horizon_dip, decimals_of(ColumnKind::degrees, Format::csv),
                ColumnKind::degrees);
  request.notes.push_back("--dip auto with --height " + shown_number(conditions.height) +
                          " gives a dip of " + dip + " degrees");
}

}  // namespace meridane::cli
