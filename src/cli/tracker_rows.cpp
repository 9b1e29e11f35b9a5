#include "cli/tracker_rows.h"

#include <array>

#include "cli/sun_rows.h"

namespace meridane::cli {
namespace {

// In text the sun's and the panel's columns stand under their group's name, with short
// headings (aoi: the angle of incidence), so that a row and its note fit 80 columns.
constexpr std::size_t kElevationWidth = 6;  // -90.00
constexpr std::size_t kHalfTurnWidth = 6;   // 180.00: a tilt or an incidence lies within 0 to 180
// The sun's group and its elevation's key, named at construction by the elevation it gives
// (sun_group, elevation_key).
constexpr std::string_view kSunGroup = "sun";
// The columns after the time.
constexpr std::array kAfterTheTime = {
    Column{"elevation", ColumnKind::degrees, kElevationWidth, "elev", kSunGroup},
    Column{"bearing", ColumnKind::bearing, 0, "bearing", kSunGroup},
    Column{"rotation", ColumnKind::degrees, 0, "rotation", "panel"},
    Column{"surface_tilt", ColumnKind::degrees, kHalfTurnWidth, "tilt", "panel"},
    Column{"surface_azimuth", ColumnKind::bearing, 0, "azimuth", "panel"},
    Column{"incidence", ColumnKind::degrees, kHalfTurnWidth, "aoi", "panel"},
    Column{"note", ColumnKind::note},
};

}  // namespace

TrackerRows::TrackerRows(const Request& request, NightRows night)
    : request_(request),
      night_(night),
      sun_(request.engine, request.place, request.conditions, request.clock),
      columns_{Column{"time", ColumnKind::time, row_time_width(request)}} {
  columns_.insert(columns_.end(), kAfterTheTime.begin(), kAfterTheTime.end());
  for (Column& column : columns_) {
    if (column.group == kSunGroup) column.group = sun_group(request);
  }
  columns_[1].name = elevation_key(request);
  writer_ = row_writer(request.format, columns_);
}

void TrackerRows::check(Instant instant, std::string_view argument) {
  check_sun_at(sun_, request_, instant, argument);
}

void TrackerRows::header(Output& output) const { writer_->header(output.buffer()); }

void TrackerRows::row(Instant instant, Output& output) {
  // The tracker follows the sun from sunrise to sunset by the engine's sunrise rule, as the
  // mirror and the surface do.
  const SunPosition sun = sun_.position(instant);
  const TimeString time = shown_time(request_.clock, instant);
  std::array<Cell, kAfterTheTime.size() + 1> cells{};
  cells[0].text = time.view();
  cells[1].number = sun.direction.elevation;
  cells[2].number = sun.direction.bearing;
  if (const std::optional<tracking::SingleAxisAim> aim =
          tracking::single_axis(sun, *request_.tracker)) {
    cells[3].number = aim->rotation;
    cells[4].number = aim->surface_tilt;
    cells[5].number = aim->surface_azimuth;
    cells[6].number = aim->incidence;
  } else if (night_ == NightRows::stowed) {
    cells[3].number = tracking::kStowRotation;
    cells[7].text = kNightStowed;
  } else {
    cells[7].text = kNight;
  }
  writer_->row(cells, output.buffer());
}

}  // namespace meridane::cli
