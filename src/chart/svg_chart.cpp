#include "chart/svg_chart.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/chart_frame.h"
#include "chart/chart_labels.h"
#include "chart/svg_writer.h"

namespace meridane::chart {
namespace {

// The plot: a full turn of bearing over 720 pixels, 90 degrees of elevation over 315.
constexpr double kPlotLeft = 60.0;
constexpr double kPlotRight = 780.0;
constexpr double kPlotTop = 60.0;
constexpr double kPlotBottom = 375.0;

constexpr double kTitleY = 32.0;
constexpr double kBearingLabelY = 392.0;
constexpr double kCompassY = 410.0;
constexpr double kLegendTop = 434.0;
constexpr double kLegendRowHeight = 16.0;
constexpr int kLegendRows = 4;
constexpr double kLegendColumnLeft[] = {60.0, 420.0};
constexpr double kLegendSampleLength = 32.0;

constexpr const char* kGridColour = "#e0e0e0";
constexpr const char* kFrameColour = "#404040";
constexpr const char* kHourColour = "#8c8c8c";
constexpr const char* kTextColour = "#202020";
constexpr const char* kTargetColour = "#000000";
constexpr double kHourWidth = 1.0;
constexpr double kMarkerRadius = 3.5;
constexpr double kTargetRadius = 6.0;
constexpr const char* kFont = "DejaVu Sans, Verdana, Arial, sans-serif";

SvgPoint plot_point(PlotPoint p) {
  return {kPlotLeft + p.x * (kPlotRight - kPlotLeft) / kFullTurn,
          kPlotBottom - p.elevation * (kPlotBottom - kPlotTop) / kTopElevation};
}

std::string n(double value) { return svg_number(value); }

void line(SvgWriter& svg, SvgPoint a, SvgPoint b, const char* colour, double width) {
  svg.element("line", {{"x1", n(a.x)},
                       {"y1", n(a.y)},
                       {"x2", n(b.x)},
                       {"y2", n(b.y)},
                       {"stroke", colour},
                       {"stroke-width", n(width)}});
}

void text(SvgWriter& svg, SvgPoint at, std::string_view anchor, double size, std::string_view words,
          std::string_view weight = "normal") {
  svg.text_element("text",
                   {{"x", n(at.x)},
                    {"y", n(at.y)},
                    {"text-anchor", std::string(anchor)},
                    {"font-size", n(size)},
                    {"font-weight", std::string(weight)},
                    {"fill", kTextColour}},
                   words);
}

void polyline(SvgWriter& svg, const PlotRun& run, const PathStyle& style) {
  std::vector<std::pair<double, double>> points;
  for (const PlotPoint& p : run) {
    const SvgPoint s = plot_point(p);
    points.emplace_back(s.x, s.y);
  }
  const std::string dashes = *style.dashes ? style.dashes : "none";
  svg.element("polyline", {{"points", svg_points(points)},
                           {"fill", "none"},
                           {"stroke", style.colour},
                           {"stroke-width", n(style.width)},
                           {"stroke-dasharray", dashes},
                           {"stroke-linejoin", "round"}});
}

void draw_grid(SvgWriter& svg, BearingAxis axis) {
  svg.open("g", {{"font-family", kFont}});
  for (double x = 0.0; x <= kFullTurn; x += kBearingTickStep) {
    const SvgPoint bottom = plot_point({x, 0.0});
    line(svg, plot_point({x, kTopElevation}), bottom, kGridColour, 1.0);
    text(svg, {bottom.x, kBearingLabelY}, "middle", 12, bearing_tick_label(axis, x) + "\u00b0");
    const std::string letter = compass_letter(axis, x);
    if (!letter.empty()) text(svg, {bottom.x, kCompassY}, "middle", 14, letter, "bold");
  }
  for (double e = 0.0; e <= kTopElevation; e += kElevationTickStep) {
    const SvgPoint left = plot_point({0.0, e});
    line(svg, left, plot_point({kFullTurn, e}), kGridColour, 1.0);
    text(svg, {left.x - 8.0, left.y + 4.0}, "end", 12,
         std::to_string(static_cast<int>(e)) + "\u00b0");
  }
  svg.close();
}

void draw_frame(SvgWriter& svg) {
  svg.element("rect", {{"x", n(kPlotLeft)},
                       {"y", n(kPlotTop)},
                       {"width", n(kPlotRight - kPlotLeft)},
                       {"height", n(kPlotBottom - kPlotTop)},
                       {"fill", "none"},
                       {"stroke", kFrameColour},
                       {"stroke-width", "1"}});
  // The horizon, heavier than the rest of the frame.
  line(svg, plot_point({0.0, 0.0}), plot_point({kFullTurn, 0.0}), kFrameColour, 2.0);
}

void draw_hours(SvgWriter& svg, const SunPaths& paths, BearingAxis axis) {
  const PathStyle style{kHourColour, kHourWidth, ""};
  svg.open("g", {{"id", "hours"}});
  for (const HourLine& hour : paths.hours) {
    for (const PlotRun& run : visible_runs(hour.track, axis)) polyline(svg, run, style);
  }
  svg.close();
}

// Each hour's number above the top of its figure-eight, over a white halo so that it reads
// across the lines beneath (drawn twice: SVG 1.1 has no paint order).
void draw_hour_labels(SvgWriter& svg, const SunPaths& paths, BearingAxis axis) {
  for (const bool halo : {true, false}) {
    if (halo) {
      svg.open("g", {{"font-family", kFont},
                     {"stroke", kSvgBackground},
                     {"stroke-width", "3"},
                     {"stroke-linejoin", "round"}});
    } else {
      svg.open("g", {{"font-family", kFont}});
    }
    for (const HourLine& hour : paths.hours) {
      const Direction top = highest_point(hour.track);
      const SvgPoint at = plot_point({axis_position(axis, top.bearing), top.elevation});
      text(svg, {at.x, std::max(at.y - 6.0, kPlotTop + 10.0)}, "middle", 11,
           std::to_string(hour.hour));
    }
    svg.close();
  }
}

void draw_days(SvgWriter& svg, const SunPaths& paths, BearingAxis axis) {
  const std::vector<const DayPath*> days = days_in_drawing_order(paths);
  svg.open("g", {{"id", "days"}});
  for (const DayPath* day : days) {
    const PathStyle style = svg_path_style(day->role);
    for (const PlotRun& run : visible_runs(day->track, axis)) polyline(svg, run, style);
  }
  // The sunrise and sunset bearings: a dot of the day's colour on the horizon.
  for (const DayPath* day : days) {
    for (const auto& bearing : {day->sunrise_bearing, day->sunset_bearing}) {
      if (!bearing) continue;
      const SvgPoint at = plot_point({axis_position(axis, *bearing), 0.0});
      svg.element("circle", {{"cx", n(at.x)},
                             {"cy", n(at.y)},
                             {"r", n(kMarkerRadius)},
                             {"fill", svg_path_style(day->role).colour}});
    }
  }
  svg.close();
}

// A circle with a cross through its centre.
void draw_target_mark(SvgWriter& svg, SvgPoint at) {
  svg.open("g", {{"stroke", kTargetColour}, {"stroke-width", "1.5"}});
  svg.element("circle",
              {{"cx", n(at.x)}, {"cy", n(at.y)}, {"r", n(kTargetRadius)}, {"fill", "none"}});
  line(svg, {at.x - kTargetRadius, at.y}, {at.x + kTargetRadius, at.y}, kTargetColour, 1.5);
  line(svg, {at.x, at.y - kTargetRadius}, {at.x, at.y + kTargetRadius}, kTargetColour, 1.5);
  svg.close();
}

void draw_target(SvgWriter& svg, const Direction& target, BearingAxis axis) {
  if (target.elevation < 0.0) return;
  draw_target_mark(svg, plot_point({axis_position(axis, target.bearing), target.elevation}));
}

// The legend: one entry per day with a piece of its line, then the target and the hour lines,
// filling the first column before the second.
void draw_legend(SvgWriter& svg, const SunPaths& paths) {
  struct Entry {
    PathStyle style;
    std::string words;
    bool target_mark = false;  // the target's mark in place of a piece of line
  };
  std::vector<Entry> entries;
  for (const DayPath& day : paths.days) {
    entries.push_back(
        {svg_path_style(day.role),
         day_label(day.date, paths.request.year) + ": " + horizon_summary(day, Characters::unicode),
         false});
  }
  if (paths.request.target) {
    std::string words = "target: " + direction_label(*paths.request.target);
    if (paths.request.target->elevation < 0.0) words += " (below the horizon)";
    entries.push_back({{kTargetColour, 1.5, ""}, words, true});
  }
  if (!paths.hours.empty()) {
    entries.push_back({{kHourColour, kHourWidth, ""},
                       "clock hours at " + offset_label(paths.request.utc_offset),
                       false});
  }
  svg.open("g", {{"font-family", kFont}});
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const double left = kLegendColumnLeft[(i / kLegendRows) % 2];
    const double y = kLegendTop + static_cast<double>(i % kLegendRows) * kLegendRowHeight;
    const PathStyle& style = entries[i].style;
    const std::string dashes = *style.dashes ? style.dashes : "none";
    if (entries[i].target_mark) {
      draw_target_mark(svg, {left + kLegendSampleLength / 2.0, y - 4.0});
    } else {
      svg.element("line", {{"x1", n(left)},
                           {"y1", n(y - 4.0)},
                           {"x2", n(left + kLegendSampleLength)},
                           {"y2", n(y - 4.0)},
                           {"stroke", style.colour},
                           {"stroke-width", n(style.width)},
                           {"stroke-dasharray", dashes}});
    }
    text(svg, {left + kLegendSampleLength + 8.0, y}, "start", 12, entries[i].words);
  }
  svg.close();
}

}  // namespace

PathStyle svg_path_style(DayRole role) {
  // Dark to light in grey: June darkest and solid, the equinoxes dashed, December lighter with
  // short dashes, the chosen day black with a dash and dot.
  switch (role) {
    case DayRole::june_solstice: return {"#8c1c13", 3.0, ""};
    case DayRole::equinox: return {"#d9822b", 2.5, "9 5"};
    case DayRole::december_solstice: return {"#3f7fd0", 2.5, "3 3"};
    case DayRole::chosen: return {"#111111", 2.0, "12 4 3 4"};
  }
  return {"#000000", 1.0, ""};
}

SvgPoint svg_point(const Place& place, const Direction& direction) {
  return plot_point(
      {axis_position(bearing_axis_for(place), direction.bearing), direction.elevation});
}

std::string svg_chart(const SunPaths& paths, std::string_view description) {
  const BearingAxis axis = bearing_axis_for(paths.request.place);
  const std::string title = chart_title(paths.request, Characters::unicode);
  SvgWriter svg(kSvgWidth, kSvgHeight);
  svg.text_element("title", {}, title);
  if (!description.empty()) svg.text_element("desc", {}, description);
  svg.element("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", kSvgBackground}});
  svg.open("g", {{"font-family", kFont}});
  text(svg, {kSvgWidth / 2.0, kTitleY}, "middle", 18, title, "bold");
  svg.close();
  draw_grid(svg, axis);
  draw_frame(svg);
  draw_hours(svg, paths, axis);
  draw_days(svg, paths, axis);
  draw_hour_labels(svg, paths, axis);
  if (paths.request.target) draw_target(svg, *paths.request.target, axis);
  draw_legend(svg, paths);
  return std::move(svg).finish();
}

}  // namespace meridane::chart
