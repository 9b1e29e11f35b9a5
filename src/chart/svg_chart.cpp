#include "chart/svg_chart.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/chart_frame.h"
#include "chart/chart_labels.h"
#include "chart/svg_plot.h"
#include "chart/svg_writer.h"

namespace meridane::chart {
namespace {

constexpr double kTitleY = 32.0;
constexpr double kTitleSize = 18.0;
constexpr double kHourLabelSize = 11.0;
constexpr double kLegendSize = 12.0;
constexpr double kLegendSampleLength = 32.0;
constexpr double kLegendGap = 8.0;  // between an entry's sample and its words
constexpr double kHourWidth = 1.0;
constexpr double kMarkerRadius = 3.5;
constexpr double kTargetRadius = 6.0;
constexpr double kMarkRadius = 7.0;
constexpr double kMarkLabelSize = 12.0;

struct HourLabel {
  std::string words;
  SvgPoint at;  // the middle of its baseline
};

// Each hour's number where it stands in the plot, beside its figure-eight.
std::vector<HourLabel> hour_labels(const SunPaths& paths, const SvgPlot& plot) {
  std::vector<HourLabel> labels;
  for (const HourLine& hour : paths.hours) {
    std::string words = std::to_string(hour.hour);
    const SvgPoint at = plot.label_within(plot.hour_label_at(paths, hour),
                                          svg_text_width(words, kHourLabelSize), kHourLabelSize);
    labels.push_back({std::move(words), at});
  }
  return labels;
}

std::unique_ptr<SvgPlot> svg_plot(const SunPaths& paths) {
  if (chart_projection(paths.request) == Projection::rectangular) {
    return rectangular_svg_plot(bearing_axis_for(paths));
  }
  // The rings labelled on the side of the nearer pole, where the sun is least, clear of the
  // hours' labels.
  const double ring_label_bearing = paths.request.place.latitude < 0.0 ? kFullTurn / 2 : 0.0;
  std::vector<SvgBox> boxes;
  for (const HourLabel& label : hour_labels(paths, *polar_svg_plot())) {
    const double half = svg_text_width(label.words, kHourLabelSize) / 2.0;
    boxes.push_back({label.at.x - half, label.at.y - kHourLabelSize, label.at.x + half,
                     label.at.y + kLabelMargin});
  }
  return polar_svg_plot(ring_label_bearing, std::move(boxes));
}

void draw_hours(SvgWriter& svg, const SunPaths& paths, const SvgPlot& plot) {
  const PathStyle style{kHourColour, kHourWidth, ""};
  svg.open("g", {{"id", "hours"}});
  for (const HourLine& hour : paths.hours) {
    for (const auto& line : plot.lines(hour.track)) svg_polyline(svg, line, style);
  }
  svg.close();
}

// Each hour's number beside its figure-eight, over a white halo so that it reads
// across the lines beneath (drawn twice: SVG 1.1 has no paint order).
void draw_hour_labels(SvgWriter& svg, const SunPaths& paths, const SvgPlot& plot) {
  for (const bool halo : {true, false}) {
    if (halo) {
      svg.open("g", {{"font-family", kFont},
                     {"stroke", kSvgBackground},
                     {"stroke-width", "3"},
                     {"stroke-linejoin", "round"}});
    } else {
      svg.open("g", {{"font-family", kFont}});
    }
    for (const HourLabel& label : hour_labels(paths, plot)) {
      svg_text(svg, label.at, "middle", kHourLabelSize, label.words);
    }
    svg.close();
  }
}

void draw_days(SvgWriter& svg, const SunPaths& paths, const SvgPlot& plot) {
  const std::vector<const DayPath*> days = days_in_drawing_order(paths);
  svg.open("g", {{"id", "days"}});
  for (const DayPath* day : days) {
    const PathStyle style = svg_path_style(day->role);
    for (const auto& line : plot.lines(day->track)) svg_polyline(svg, line, style);
  }
  // The sunrise and sunset bearings: a dot of the day's colour on the horizon.
  for (const DayPath* day : days) {
    for (const auto& bearing : {day->sunrise_bearing, day->sunset_bearing}) {
      if (!bearing) continue;
      const SvgPoint at = plot.point({0.0, *bearing});
      svg.element("circle", {{"cx", svg_number(at.x)},
                             {"cy", svg_number(at.y)},
                             {"r", svg_number(kMarkerRadius)},
                             {"fill", svg_path_style(day->role).colour}});
    }
  }
  svg.close();
}

// A circle with a cross through its centre.
void draw_target_mark(SvgWriter& svg, SvgPoint at) {
  svg.open("g", {{"stroke", kTargetColour}, {"stroke-width", "1.5"}});
  svg.element("circle", {{"cx", svg_number(at.x)},
                         {"cy", svg_number(at.y)},
                         {"r", svg_number(kTargetRadius)},
                         {"fill", "none"}});
  svg_line(svg, {at.x - kTargetRadius, at.y}, {at.x + kTargetRadius, at.y}, kTargetColour, 1.5);
  svg_line(svg, {at.x, at.y - kTargetRadius}, {at.x, at.y + kTargetRadius}, kTargetColour, 1.5);
  svg.close();
}

// A disc of the sun's colour, ringed.
void draw_sun_mark(SvgWriter& svg, SvgPoint at) {
  svg.element("circle", {{"cx", svg_number(at.x)},
                         {"cy", svg_number(at.y)},
                         {"r", svg_number(kMarkRadius)},
                         {"fill", kMarkColour},
                         {"stroke", kMarkRing},
                         {"stroke-width", "1.5"}});
}

// The sun at the marked instant, with its clock time beside it over a white halo, within the
// frame; nothing in the sky when it is below the horizon (the legend says so).
void draw_mark(SvgWriter& svg, const SunPaths& paths, const SvgPlot& plot) {
  if (!paths.mark || paths.mark->sun.elevation < 0.0) return;
  const SvgPoint at = plot.point(paths.mark->sun);
  const std::string words = clock_label(paths.mark->clock_time);
  const double width = svg_text_width(words, kMarkLabelSize);
  const SvgPoint label = plot.label_within(
      {at.x + kMarkRadius + 2.0 + width / 2.0, at.y + kMarkLabelSize / 3.0}, width, kMarkLabelSize);
  svg.open("g", {{"id", "mark"}});
  draw_sun_mark(svg, at);
  for (const bool halo : {true, false}) {
    if (halo) {
      svg.open("g", {{"font-family", kFont},
                     {"stroke", kSvgBackground},
                     {"stroke-width", "3"},
                     {"stroke-linejoin", "round"}});
    } else {
      svg.open("g", {{"font-family", kFont}});
    }
    svg_text(svg, label, "middle", kMarkLabelSize, words, "bold");
    svg.close();
  }
  svg.close();
}

// The words broken at blanks into lines no wider than `width` pixels (a word wider than that
// stands alone on its line).
std::vector<std::string> wrapped(std::string_view words, double width) {
  std::vector<std::string> lines(1);
  while (!words.empty()) {
    const std::size_t blank = words.find(' ');
    const std::string_view word = words.substr(0, blank);
    const std::string longer =
        lines.back().empty() ? std::string(word) : lines.back() + " " + std::string(word);
    if (!lines.back().empty() && svg_text_width(longer, kLegendSize) > width) {
      lines.emplace_back(word);
    } else {
      lines.back() = longer;
    }
    words = blank == std::string_view::npos ? std::string_view() : words.substr(blank + 1);
  }
  return lines;
}

// What an entry of the legend shows beside its words.
enum class Sample { line, target, sun };

struct LegendEntry {
  PathStyle style;
  std::string words;
  Sample sample = Sample::line;
};

std::vector<LegendEntry> legend_entries(const SunPaths& paths) {
  std::vector<LegendEntry> entries;
  for (const DayPath& day : paths.days) {
    entries.push_back(
        {svg_path_style(day.role),
         day_label(day.date, paths.request.year) + ": " + horizon_summary(day, Characters::unicode),
         Sample::line});
  }
  if (paths.request.target) {
    std::string words = "target: " + direction_label(*paths.request.target);
    if (paths.request.target->elevation < 0.0) words += " (below the horizon)";
    entries.push_back({{kTargetColour, 1.5, ""}, words, Sample::target});
  }
  if (paths.mark) {
    entries.push_back(
        {{kMarkColour, 1.5, ""}, mark_label(*paths.mark, paths.request.year), Sample::sun});
  }
  if (!paths.hours.empty()) {
    entries.push_back({{kHourColour, kHourWidth, ""},
                       "clock hours at " + offset_label(paths.request.utc_offset),
                       Sample::line});
  }
  return entries;
}

// The legend: one entry per day with a piece of its line, then the target and the hour lines,
// filling a column before the next; an entry too wide for its column goes on over the next rows.
void draw_legend(SvgWriter& svg, const SunPaths& paths, const SvgLegendPlace& place) {
  const double text_width = place.column_width - kLegendSampleLength - kLegendGap;
  svg.open("g", {{"font-family", kFont}});
  int row = 0;
  for (const LegendEntry& entry : legend_entries(paths)) {
    const std::vector<std::string> lines = wrapped(entry.words, text_width);
    const int count = static_cast<int>(lines.size());
    if (row % place.rows + count > place.rows) row += place.rows - row % place.rows;
    if (row / place.rows >= place.columns) break;
    const double left = place.left + (row / place.rows) * place.column_width;
    const double y = place.top + (row % place.rows) * place.row_height;
    if (entry.sample == Sample::target) {
      draw_target_mark(svg, {left + kLegendSampleLength / 2.0, y - 4.0});
    } else if (entry.sample == Sample::sun) {
      draw_sun_mark(svg, {left + kLegendSampleLength / 2.0, y - 4.0});
    } else {
      const std::string dashes = *entry.style.dashes ? entry.style.dashes : "none";
      svg.element("line", {{"x1", svg_number(left)},
                           {"y1", svg_number(y - 4.0)},
                           {"x2", svg_number(left + kLegendSampleLength)},
                           {"y2", svg_number(y - 4.0)},
                           {"stroke", entry.style.colour},
                           {"stroke-width", svg_number(entry.style.width)},
                           {"stroke-dasharray", dashes}});
    }
    for (int i = 0; i < count; ++i) {
      svg_text(svg, {left + kLegendSampleLength + kLegendGap, y + i * place.row_height}, "start",
               kLegendSize, lines[static_cast<std::size_t>(i)]);
    }
    row += count;
  }
  svg.close();
}

}  // namespace

PathStyle svg_path_style(DayRole role) {
  // Apart in grey as well as in colour: June darkest of the sun's days and solid, March light
  // with long dashes, September darker with dashes and dots, December between them with short
  // dashes, the chosen day black with a dash and two dots.
  switch (role) {
    case DayRole::june_solstice: return {"#8c1c13", 3.0, ""};
    case DayRole::march_equinox: return {"#d9822b", 2.5, "10 5"};
    case DayRole::september_equinox: return {"#2e7d32", 2.5, "10 4 2 4"};
    case DayRole::december_solstice: return {"#3f7fd0", 2.5, "3 3"};
    case DayRole::chosen: return {"#111111", 2.0, "12 3 2 3 2 3"};
  }
  return {"#000000", 1.0, ""};
}

SvgPoint svg_point(const SunPaths& paths, const Direction& direction) {
  return svg_plot(paths)->point(direction);
}

std::string svg_chart(const SunPaths& paths, std::string_view description) {
  const std::unique_ptr<SvgPlot> plot = svg_plot(paths);
  const std::string title = chart_title(paths.request, Characters::unicode);
  SvgWriter svg(kSvgWidth, kSvgHeight);
  svg.text_element("title", {}, title);
  if (!description.empty()) svg.text_element("desc", {}, description);
  svg.element("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", kSvgBackground}});
  svg.open("g", {{"font-family", kFont}});
  svg_text(svg, {kSvgWidth / 2.0, kTitleY}, "middle", kTitleSize, title, "bold");
  svg.close();
  plot->draw_frame(svg);
  draw_hours(svg, paths, *plot);
  draw_days(svg, paths, *plot);
  draw_hour_labels(svg, paths, *plot);
  const std::optional<Direction>& target = paths.request.target;
  if (target && target->elevation >= 0.0) draw_target_mark(svg, plot->point(*target));
  draw_mark(svg, paths, *plot);
  draw_legend(svg, paths, plot->legend_place());
  return std::move(svg).finish();
}

}  // namespace meridane::chart
