// The rows of a single-axis tracker, for `meridane tracker` and `track --tracker`: the time, the
// sun's elevation and bearing, the rotation and the panel's tilt, azimuth and angle of incidence.
// At night a row says so; the feed's night rows give the stow rotation 0 for the controller.
#pragma once

#include <string_view>

#include "cli/sun_rows.h"

namespace meridane::cli {

// The state of a tracker's night rows: the only text of their last column.
inline constexpr std::string_view kNight = "night";
inline constexpr std::string_view kNightStowed = "night: stowed";

enum class NightRows { without_aim, stowed };

class TrackerRows : public SunRows {
 public:
  // Given the request, which must have a tracker: its mount.
  TrackerRows(const Request& request, NightRows night);

 private:
  void fill(const SunPosition& sun, std::span<Cell> cells) override;

  NightRows night_;
};

}  // namespace meridane::cli
