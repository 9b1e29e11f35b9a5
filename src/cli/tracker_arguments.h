// The command line's trackers and heliostat fields: the mount options of `meridane tracker` and
// `track --tracker`, and the --heliostat and --receiver points that stand for --target.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli/option_table.h"
#include "meridane/tracking.hpp"
#include "meridane/types.hpp"

namespace meridane::cli {

// The mount options, for the command table.
[[nodiscard]] std::span<const OptionEntry> mount_options();

// Whether the command line gave any of the mount options.
[[nodiscard]] bool any_tracker_option(const CLI::App& command);

// A tracker as the options give it: the options mean what pvlib's arguments of the same names
// mean, and go into the library's SingleAxis as they are.
struct TrackerReading {
  tracking::SingleAxis mount;  // the library's defaults (pvlib's) for the options not given
  std::string slope_note;      // with --slope, the axis tilt and cross-axis tilt it gives
};

// The mount the options describe. --slope is the library's axis_tilt_on_slope and
// cross_axis_tilt, nothing more.
// Throws Refusal naming the option for a bad value or for --slope beside --axis-tilt or
// --cross-axis-tilt.
[[nodiscard]] TrackerReading read_tracker(const CLI::App& command, const OptionTexts& texts);

// --heliostat and --receiver, for the command table.
[[nodiscard]] std::span<const OptionEntry> field_options();

// The direction from the heliostat to the receiver when both are given; nothing when neither is.
// Throws Refusal for one without the other, either beside --target, a bad point, or the two at
// the same point.
[[nodiscard]] std::optional<Direction> read_field(const CLI::App& command,
                                                  const OptionTexts& texts);

}  // namespace meridane::cli
