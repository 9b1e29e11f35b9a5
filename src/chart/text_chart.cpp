#include "chart/text_chart.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "chart/chart_frame.h"
#include "chart/chart_labels.h"

namespace meridane::chart {
namespace {

constexpr double kDegreesPerColumn = 5.0;
constexpr double kDegreesPerLine = 5.0;
constexpr int kSkyFirstLine = 1;
constexpr int kHorizonLine = 19;
constexpr int kBearingLabelLine = 20;
constexpr int kLegendFirstLine = 21;
constexpr int kAxisColumn = 3;
constexpr int kSkyFirstColumn = 4;
// The finest step along a line between two of its points, so that no cell on the way is missed.
constexpr double kTraceStep = 1.0;
constexpr char kHourCharacter = '.';
constexpr char kTargetCharacter = 'X';

class Grid {
 public:
  Grid() : lines_(kTextLines, std::string(kTextColumns, ' ')) {}

  char at(int line, int column) const {
    return lines_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
  }
  void put(int line, int column, char c) {
    if (line < 0 || line >= kTextLines || column < 0 || column >= kTextColumns) return;
    lines_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] = c;
  }
  void write(int line, int column, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) put(line, column + static_cast<int>(i), text[i]);
  }
  std::vector<std::string> take() && {
    for (std::string& line : lines_) line.erase(line.find_last_not_of(' ') + 1);
    return std::move(lines_);
  }

 private:
  std::vector<std::string> lines_;
};

TextCell cell_of(PlotPoint point) {
  return {kSkyFirstLine +
              static_cast<int>(std::lround((kTopElevation - point.elevation) / kDegreesPerLine)),
          kSkyFirstColumn + static_cast<int>(std::lround(point.x / kDegreesPerColumn))};
}

void draw_axes(Grid& grid, BearingAxis axis) {
  const int last_column = cell_of({kFullTurn, 0.0}).column;
  for (int line = kSkyFirstLine; line <= kHorizonLine; ++line) grid.put(line, kAxisColumn, '|');
  for (int column = kSkyFirstColumn; column <= last_column; ++column) {
    grid.put(kHorizonLine, column, '-');
  }
  for (double elevation = 0.0; elevation <= kTopElevation; elevation += kElevationTickStep) {
    const int line = cell_of({0.0, elevation}).line;
    const std::string label = std::to_string(static_cast<int>(elevation));
    grid.write(line, kAxisColumn - static_cast<int>(label.size()) - 1, label);
    grid.put(line, kAxisColumn, '+');
  }
  for (double x = 0.0; x <= kFullTurn; x += kBearingTickStep) {
    const int column = cell_of({x, 0.0}).column;
    grid.put(kHorizonLine, column, '+');
    const std::string letter = compass_letter(axis, x);
    const std::string label = letter.empty() ? bearing_tick_label(axis, x) : letter;
    grid.write(kBearingLabelLine, column - static_cast<int>(label.size()) / 2, label);
  }
}

void trace(Grid& grid, const PlotRun& run, char c) {
  for (std::size_t i = 0; i < run.size(); ++i) {
    const PlotPoint a = run[i];
    const PlotPoint b = i + 1 < run.size() ? run[i + 1] : a;
    const double length = std::max(std::fabs(b.x - a.x), std::fabs(b.elevation - a.elevation));
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kTraceStep)));
    for (int s = 0; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      const TextCell cell =
          cell_of({a.x + t * (b.x - a.x), a.elevation + t * (b.elevation - a.elevation)});
      grid.put(cell.line, cell.column, c);
    }
  }
}

bool free_for_label(const Grid& grid, int line, int first, int length) {
  if (line < kSkyFirstLine) return false;
  for (int column = first - 1; column <= first + length; ++column) {
    if (column <= kAxisColumn || column >= kTextColumns) return false;
    const char c = grid.at(line, column);
    const bool inside = column >= first && column < first + length;
    if (inside && c != ' ' && c != kHourCharacter) return false;
    if (!inside && std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The hour's digits by the highest point of its figure-eight, where they find room: just above
// it, a line higher, beside it on the side away from the chart's middle, or above that.
void label_hour(Grid& grid, const HourLine& hour, BearingAxis axis) {
  const Direction top = highest_point(hour.track);
  const double x = axis_position(axis, top.bearing);
  const TextCell cell = cell_of({x, top.elevation});
  const std::string label = std::to_string(hour.hour);
  const int length = static_cast<int>(label.size());
  const int centred = cell.column - length / 2;
  const int beside = x < kFullTurn / 2 ? cell.column - 1 - length : cell.column + 2;
  const TextCell places[] = {{cell.line - 1, centred},
                             {cell.line - 2, centred},
                             {cell.line, beside},
                             {cell.line - 1, beside}};
  for (const TextCell& place : places) {
    if (place.line <= kHorizonLine && free_for_label(grid, place.line, place.column, length)) {
      grid.write(place.line, place.column, label);
      return;
    }
  }
}

std::string legend_entry(const DayPath& day, int chart_year) {
  return std::string(1, text_path_character(day.role)) + " " + day_label(day.date, chart_year) +
         " " + horizon_summary(day, Characters::ascii);
}

// The entries side by side, two spaces apart, over as many lines as they need.
std::vector<std::string> packed(const std::vector<std::string>& entries) {
  std::vector<std::string> lines(1);
  for (const std::string& entry : entries) {
    const std::size_t needed =
        lines.back().empty() ? entry.size() : lines.back().size() + 2 + entry.size();
    if (needed > static_cast<std::size_t>(kTextColumns) && !lines.back().empty())
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += "  ";
    lines.back() += entry;
  }
  return lines;
}

void draw_legend(Grid& grid, const SunPaths& paths) {
  std::vector<std::string> entries;
  for (const DayPath& day : paths.days) entries.push_back(legend_entry(day, paths.request.year));
  if (paths.request.target) {
    std::string entry =
        std::string(1, kTargetCharacter) + " target " + direction_label(*paths.request.target);
    if (paths.request.target->elevation < 0.0) entry += " (below the horizon)";
    entries.push_back(entry);
  }
  const std::vector<std::string> lines = packed(entries);
  for (std::size_t i = 0; i < lines.size() && kLegendFirstLine + static_cast<int>(i) < kTextLines;
       ++i) {
    grid.write(kLegendFirstLine + static_cast<int>(i), 0, lines[i].substr(0, kTextColumns));
  }
}

}  // namespace

char text_path_character(DayRole role) {
  switch (role) {
    case DayRole::june_solstice: return '#';
    case DayRole::equinox: return '=';
    case DayRole::december_solstice: return 'o';
    case DayRole::chosen: return '~';
  }
  return '?';
}

TextCell text_cell(const Place& place, const Direction& direction) {
  return cell_of({axis_position(bearing_axis_for(place), direction.bearing), direction.elevation});
}

std::vector<std::string> text_chart(const SunPaths& paths) {
  Grid grid;
  const BearingAxis axis = bearing_axis_for(paths.request.place);
  grid.write(0, 0, chart_title(paths.request, Characters::ascii).substr(0, kTextColumns));
  draw_axes(grid, axis);
  for (const HourLine& hour : paths.hours) {
    for (const PlotRun& run : visible_runs(hour.track, axis)) trace(grid, run, kHourCharacter);
  }
  const std::vector<const DayPath*> days = days_in_drawing_order(paths);
  for (const DayPath* day : days) {
    for (const PlotRun& run : visible_runs(day->track, axis)) {
      trace(grid, run, text_path_character(day->role));
    }
  }
  if (paths.request.target && paths.request.target->elevation >= 0.0) {
    const TextCell cell = text_cell(paths.request.place, *paths.request.target);
    grid.put(cell.line, cell.column, kTargetCharacter);
  }
  for (const HourLine& hour : paths.hours) label_hour(grid, hour, axis);
  draw_legend(grid, paths);
  return std::move(grid).take();
}

}  // namespace meridane::chart
