#include "cli/polar_rows.h"

#include <array>

namespace meridane::cli {
namespace {

// The columns after the sun's, in text under their group's name as a tracker's are.
constexpr std::array kAfterTheSun = {
    Column{"hour_angle", ColumnKind::degrees, 0, {}, "polar mount"},
    Column{"declination", ColumnKind::degrees, 0, {}, "polar mount"},
    Column{"note", ColumnKind::note},
};

}  // namespace

PolarRows::PolarRows(const Request& request, NightRows night)
    : SunRows(request, kShortElevation, kAfterTheSun), night_(night) {}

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
