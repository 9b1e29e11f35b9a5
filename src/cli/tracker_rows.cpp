#include "cli/tracker_rows.h"

#include <array>

namespace meridane::cli {
namespace {

// In text the sun's and the panel's columns stand under their group's name, with short
// headings (aoi: the angle of incidence), so that a row and its note fit 80 columns.
constexpr std::size_t kElevationWidth = 6;  // -90.00
constexpr std::size_t kHalfTurnWidth = 6;   // 180.00: a tilt or an incidence lies within 0 to 180
// The columns after the sun's.
constexpr std::array kAfterTheSun = {
    Column{"rotation", ColumnKind::degrees, 0, "rotation", "panel"},
    Column{"surface_tilt", ColumnKind::degrees, kHalfTurnWidth, "tilt", "panel"},
    Column{"surface_azimuth", ColumnKind::bearing, 0, "azimuth", "panel"},
    Column{"incidence", ColumnKind::degrees, kHalfTurnWidth, "aoi", "panel"},
    Column{"note", ColumnKind::note},
};

}  // namespace

TrackerRows::TrackerRows(const Request& request, NightRows night)
    : SunRows(request, {"elev", kElevationWidth}, kAfterTheSun), night_(night) {}

void TrackerRows::fill(const SunPosition& sun, std::span<Cell> cells) {
  // The tracker follows the sun from sunrise to sunset by the engine's sunrise rule, as the
  // mirror and the surface do.
  if (const std::optional<tracking::SingleAxisAim> aim =
          tracking::single_axis(sun, *request().tracker)) {
    cells[0].number = aim->rotation;
    cells[1].number = aim->surface_tilt;
    cells[2].number = aim->surface_azimuth;
    cells[3].number = aim->incidence;
  } else if (night_ == NightRows::stowed) {
    cells[0].number = tracking::kStowRotation;
    cells[4].text = kNightStowed;
  } else {
    cells[4].text = kNight;
  }
}

}  // namespace meridane::cli
