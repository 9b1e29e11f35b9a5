#include "cli/sight_rows.h"

#include <vector>

namespace meridane::cli {
namespace {

constexpr std::size_t kStrikeWidth = 6;  // 180.00: the angle lies within 0 to 180

// The columns after the sun's: the mirror's and the surface's when asked, and then the note.
std::vector<Column> sight_columns(const Request& request) {
  std::vector<Column> columns;
  if (request.target) {
    columns.push_back({"mirror_elevation", ColumnKind::degrees, 0, "elevation", "mirror"});
    columns.push_back({"mirror_bearing", ColumnKind::bearing, 0, "bearing", "mirror"});
    columns.push_back({"cosine_efficiency", ColumnKind::ratio, 0, "cosine", "mirror"});
  }
  if (request.surface) {
    columns.push_back({"strike_angle", ColumnKind::degrees, kStrikeWidth, "strike", "surface"});
    columns.push_back({"insolation", ColumnKind::percent, 0, "percent", "surface"});
  }
  if (request.target || request.surface) columns.push_back({"note", ColumnKind::note});
  return columns;
}

}  // namespace

SightRows::SightRows(const Request& request)
    : SunRows(request, {"elevation", 0}, sight_columns(request)) {}

void SightRows::fill(const SunPosition& position, std::span<Cell> cells) {
  // The mirror and the surface see the sun only while it is up: from sunrise to sunset, by the
  // engine's sunrise rule.
  const Direction& sun = position.direction;
  const bool up = position.is_up;
  std::size_t count = 0;
  note_.clear();
  const auto add_note = [this](std::string_view text) {
    if (!note_.empty()) note_ += "; ";
    note_ += text;
  };
  if (!up) add_note(kSunBelowHorizon);
  const Request& asked = request();
  if (asked.target) {
    const std::optional<MirrorAim> aim =
        up ? this->sun().mirror_aim(sun, *asked.target) : std::nullopt;
    if (up && !aim) add_note(kTargetOppositeSun);
    if (aim) {
      cells[count].number = aim->elevation;
      cells[count + 1].number = aim->bearing;
      cells[count + 2].number = aim->cosine_efficiency;
    }
    count += 3;
  }
  if (asked.surface) {
    const std::optional<Strike> strike =
        up ? this->sun().surface_strike(sun, *asked.surface) : std::nullopt;
    if (up && !strike) add_note(kSunBehindSurface);
    if (strike) cells[count].number = strike->angle;
    ++count;
    if (strike) cells[count].number = strike->percent;
    ++count;
  }
  if (asked.target || asked.surface) cells[count].text = note_;
}

}  // namespace meridane::cli
