// The rows of an equatorial (polar-axis) mount, for `meridane tracker --mount polar` and
// `track --tracker --mount polar`: the time, the sun's elevation and bearing, and the mount's hour
// angle and declination that point it at the sun. At night a row says so; the feed's night rows
// give the stow position, tracking::kPolarStow, for the controller.
#pragma once

#include "cli/sun_rows.h"
#include "cli/tracker_rows.h"

namespace meridane::cli {

class PolarRows : public SunRows {
 public:
  // Given the request: its place's latitude sets the polar axis.
  PolarRows(const Request& request, NightRows night);

 private:
  void fill(const SunPosition& sun, std::span<Cell> cells) override;

  NightRows night_;
};

}  // namespace meridane::cli
