#include "cli/sight_rows.h"

#include <array>

#include "cli/sun_rows.h"

namespace meridane::cli {
namespace {

constexpr std::size_t kMostColumns = 9;
constexpr std::size_t kStrikeWidth = 6;  // 180.00: the angle lies within 0 to 180

}  // namespace

SightRows::SightRows(const Request& request)
    : request_(request), sun_(request.engine, request.place, request.conditions, request.clock) {
  columns_ = {{"time", ColumnKind::time, row_time_width(request)},
              {elevation_key(request), ColumnKind::degrees, 0, "elevation", sun_group(request)},
              {"bearing", ColumnKind::bearing, 0, {}, sun_group(request)}};
  if (request.target) {
    columns_.push_back({"mirror_elevation", ColumnKind::degrees, 0, "elevation", "mirror"});
    columns_.push_back({"mirror_bearing", ColumnKind::bearing, 0, "bearing", "mirror"});
    columns_.push_back({"cosine_efficiency", ColumnKind::ratio, 0, "cosine", "mirror"});
  }
  if (request.surface) {
    columns_.push_back({"strike_angle", ColumnKind::degrees, kStrikeWidth, "strike", "surface"});
    columns_.push_back({"insolation", ColumnKind::percent, 0, "percent", "surface"});
  }
  if (request.target || request.surface) columns_.push_back({"note", ColumnKind::note});
  writer_ = row_writer(request.format, columns_);
}

void SightRows::check(Instant instant, std::string_view argument) {
  check_sun_at(sun_, request_, instant, argument);
}

void SightRows::header(Output& output) const { writer_->header(output.buffer()); }

void SightRows::row(Instant instant, Output& output) {
  // The mirror and the surface see the sun only while it is up: from sunrise to sunset, by the
  // engine's sunrise rule.
  const SunPosition position = sun_.position(instant);
  const Direction& sun = position.direction;
  const bool up = position.is_up;
  const TimeString time = shown_time(request_.clock, instant);
  std::array<Cell, kMostColumns> cells{};
  std::size_t count = 0;
  cells[count++].text = time.view();
  cells[count++].number = sun.elevation;
  cells[count++].number = sun.bearing;
  std::string note;
  const auto add_note = [&note](std::string_view text) {
    if (!note.empty()) note += "; ";
    note += text;
  };
  if (!up) add_note(kSunBelowHorizon);
  if (request_.target) {
    const std::optional<MirrorAim> aim = up ? sun_.mirror_aim(sun, *request_.target) : std::nullopt;
    if (up && !aim) add_note(kTargetOppositeSun);
    if (aim) {
      cells[count].number = aim->elevation;
      cells[count + 1].number = aim->bearing;
      cells[count + 2].number = aim->cosine_efficiency;
    }
    count += 3;
  }
  if (request_.surface) {
    const std::optional<Strike> strike =
        up ? sun_.surface_strike(sun, *request_.surface) : std::nullopt;
    if (up && !strike) add_note(kSunBehindSurface);
    if (strike) cells[count].number = strike->angle;
    ++count;
    if (strike) cells[count].number = strike->percent;
    ++count;
  }
  if (request_.target || request_.surface) cells[count++].text = note;
  writer_->row(std::span<const Cell>(cells.data(), count), output.buffer());
}

}  // namespace meridane::cli
