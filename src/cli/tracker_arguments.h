// The command line's trackers and heliostat fields: the mount options of `meridane tracker` and
// `track --tracker`, and the --heliostat and --receiver points that stand for --target.
#pragma once

#include <optional>
#include <string>

#include "meridane/tracking.hpp"
#include "meridane/types.hpp"

namespace CLI {
class App;
}

namespace meridane::cli {

// The texts of the mount options as typed.
struct TrackerTexts {
  std::string axis_tilt, axis_azimuth, min_angle, max_angle, gcr, slope, cross_axis_tilt;
  bool no_backtrack = false;
};

// Adds the mount options to a command, their help wrapped by `wrap` to the help's width.
void add_tracker_options(CLI::App& command, TrackerTexts& texts,
                         std::string (*wrap)(std::string_view text));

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
[[nodiscard]] TrackerReading read_tracker(const CLI::App& command, const TrackerTexts& texts);

// The texts of --heliostat and --receiver.
struct FieldTexts {
  std::string heliostat, receiver;
};

void add_field_options(CLI::App& command, FieldTexts& texts,
                       std::string (*wrap)(std::string_view text));

// The direction from the heliostat to the receiver when both are given; nothing when neither is.
// Throws Refusal for one without the other, either beside --target, a bad point, or the two at
// the same point.
[[nodiscard]] std::optional<Direction> read_field(const CLI::App& command, const FieldTexts& texts);

}  // namespace meridane::cli
