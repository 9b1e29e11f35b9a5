#include "cli/polar_rows.h"

#include <array>

namespace meridane::cli {
namespace {

// In text the sun's columns stand under their group's name with a short heading, as a tracker's
// do, so that a row and its note fit 80 columns.
constexpr std::size_t kElevationWidth = 6;  // -90.00
// The columns after the sun's.
constexpr std::array kAfterTheSun = {
    Column{"hour_angle", ColumnKind::degrees, 0, {}, "polar mount"},
    Column{"declination", ColumnKind::degrees, 0, {}, "polar mount"},
    Column{"note", ColumnKind::note},
};

}  // namespace

PolarRows::PolarRows(const Request& request, NightRows night)
    : SunRows(request, {"elev", kElevationWidth}, kAfterTheSun), night_(night) {}

void PolarRows::fill(const SunPosition& sun, std::span<Cell> cells) {
  // The mount follows the sun from sunrise to sunset by the engine's sunrise rule, as a
  // single-axis tracker does.
  if (sun.is_up) {
    const tracking::PolarAim aim = tracking::polar_mount(sun.direction, request().place.latitude);
    cells[0].number = aim.hour_angle;
    cells[1].number = aim.declination;
  } else if (night_ == NightRows::stowed) {
    cells[0].number = tracking::kPolarStow.hour_angle;
    cells[1].number = tracking::kPolarStow.declination;
    cells[2].text = kNightStowed;
  } else {
    cells[2].text = kNight;
  }
}

}  // namespace meridane::cli
