// The sun-path chart as a picture: a self-contained SVG 1.1 document of 800 by 500 pixels, with
// lines and colours that stay apart when printed in grey (the days differ in darkness and in
// dashes too).
#pragma once

#include <string>
#include <string_view>

#include "chart/sun_paths.h"

namespace meridane::chart {

inline constexpr int kSvgWidth = 800;
inline constexpr int kSvgHeight = 500;

// Where the picture draws a direction, in pixels from its top left corner.
struct SvgPoint {
  double x;
  double y;
};

// How a day's path is drawn: its colour as "#rrggbb", its width in pixels, its dash pattern
// (empty for a solid line).
struct PathStyle {
  const char* colour;
  double width;
  const char* dashes;
};

// Given the chart's data and a description for the document's <desc> element (the command that
// made it, say; none when empty). Returns the SVG document, UTF-8.
std::string svg_chart(const SunPaths& paths, std::string_view description = {});

// Given the chart's place and a direction at or above the horizon. Returns its point in the
// picture: bearing across (a full turn over the plot's width), elevation up.
SvgPoint svg_point(const Place& place, const Direction& direction);

PathStyle svg_path_style(DayRole role);

inline constexpr const char* kSvgBackground = "#ffffff";

}  // namespace meridane::chart
