#include "chart/text_chart.h"

#include <cctype>
#include <memory>

#include "chart/chart_frame.h"
#include "chart/chart_labels.h"
#include "chart/text_plot.h"

namespace meridane::chart {
namespace {

constexpr char kHourCharacter = '.';
constexpr char kTargetCharacter = 'X';
constexpr char kMarkCharacter = '@';

std::unique_ptr<TextPlot> text_plot(const SunPaths& paths) {
  if (chart_projection(paths.request) == Projection::polar) return polar_text_plot();
  return rectangular_text_plot(bearing_axis_for(paths));
}

// Whether the label fits at the line from the column on: within the frame, over blanks or hour
// lines only, and with no digits just beside it.
bool free_for_label(const TextGrid& grid, const TextPlot& plot, TextCell first, int length) {
  for (int column = first.column; column < first.column + length; ++column) {
    if (!plot.within_frame({first.line, column})) return false;
  }
  for (int column = first.column - 1; column <= first.column + length; ++column) {
    const char c = grid.at(first.line, column);
    const bool inside = column >= first.column && column < first.column + length;
    if (inside && c != ' ' && c != kHourCharacter) return false;
    if (!inside && std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The hour's digits by the highest point of its figure-eight, at the first of the plot's places
// where they find room.
void label_hour(TextGrid& grid, const HourLine& hour, const TextPlot& plot) {
  const std::string label = std::to_string(hour.hour);
  const int length = static_cast<int>(label.size());
  for (const TextCell& place : plot.hour_label_places(highest_point(hour.track), length)) {
    if (free_for_label(grid, plot, place, length)) {
      grid.write(place.line, place.column, label);
      return;
    }
  }
}

// The marked sun's clock time just beside it, right or left, where there is room.
void label_mark(TextGrid& grid, const TextPlot& plot, TextCell at, const std::string& label) {
  const int length = static_cast<int>(label.size());
  for (const TextCell place :
       {TextCell{at.line, at.column + 2}, TextCell{at.line, at.column - 1 - length}}) {
    if (free_for_label(grid, plot, place, length)) {
      grid.write(place.line, place.column, label);
      return;
    }
  }
}

std::vector<std::string> legend_entries(const SunPaths& paths) {
  std::vector<std::string> entries;
  for (const DayPath& day : paths.days) {
    entries.push_back(std::string(1, text_path_character(day.role)) + " " +
                      day_label(day.date, paths.request.year) + " " +
                      horizon_summary(day, Characters::ascii));
  }
  if (paths.request.target) {
    std::string entry =
        std::string(1, kTargetCharacter) + " target " + direction_label(*paths.request.target);
    if (paths.request.target->elevation < 0.0) entry += " (below the horizon)";
    entries.push_back(entry);
  }
  if (paths.mark) {
    entries.push_back(std::string(1, kMarkCharacter) + " " +
                      mark_label(*paths.mark, paths.request.year));
  }
  return entries;
}

}  // namespace

char text_path_character(DayRole role) {
  switch (role) {
    case DayRole::june_solstice: return '#';
    case DayRole::march_equinox: return '=';
    case DayRole::september_equinox: return '*';
    case DayRole::december_solstice: return 'o';
    case DayRole::chosen: return '~';
  }
  return '?';
}

TextCell text_cell(const SunPaths& paths, const Direction& direction) {
  return text_plot(paths)->cell(direction);
}

std::vector<std::string> text_chart(const SunPaths& paths) {
  const std::unique_ptr<TextPlot> plot = text_plot(paths);
  TextGrid grid;
  grid.write(0, 0, chart_title(paths.request, Characters::ascii).substr(0, kTextColumns));
  plot->draw_frame(grid);
  for (const HourLine& hour : paths.hours) plot->trace(grid, hour.track, kHourCharacter);
  for (const DayPath* day : days_in_drawing_order(paths)) {
    plot->trace(grid, day->track, text_path_character(day->role));
  }
  const std::optional<Direction>& target = paths.request.target;
  if (target && target->elevation >= 0.0) {
    const TextCell cell = plot->cell(*target);
    grid.put(cell.line, cell.column, kTargetCharacter);
  }
  std::optional<TextCell> mark;
  if (paths.mark && paths.mark->sun.elevation >= 0.0) {
    mark = plot->cell(paths.mark->sun);
    grid.put(mark->line, mark->column, kMarkCharacter);
  }
  for (const HourLine& hour : paths.hours) label_hour(grid, hour, *plot);
  // After the hours' labels, which the marked sun's time keeps clear of.
  if (mark) label_mark(grid, *plot, *mark, clock_label(paths.mark->clock_time));
  plot->draw_legend(grid, legend_entries(paths));
  return std::move(grid).take();
}

}  // namespace meridane::chart
