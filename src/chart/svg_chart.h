// The sun-path chart as a picture: a self-contained SVG 1.1 document of 800 by 500 pixels, in the
// chart's projection (chart_frame.h), with lines and colours that stay apart when printed in grey
// (the days differ in darkness and in dashes too).
#pragma once

#include <string>
#include <string_view>

#include "chart/sun_paths.h"
#include "chart/svg_drawing.h"

namespace meridane::chart {

// Given the chart's data and a description for the document's <desc> element (the command that
// made it, say; none when empty). Returns the SVG document, UTF-8; every text in it, the
// description too, is escaped as xml_escaped does, so that the document is well-formed whatever
// bytes it was given.
std::string svg_chart(const SunPaths& paths, std::string_view description = {});

// Given the chart's data and a direction at or above the horizon. Returns its point in the
// picture: in the rectangular projection bearing across (a full turn over the plot's width) and
// elevation up; in the polar one the sky seen from above, north up and east to the right.
SvgPoint svg_point(const SunPaths& paths, const Direction& direction);

// The style of a day's path: each day its own colour, darkness and dashes.
PathStyle svg_path_style(DayRole role);

inline constexpr const char* kTargetColour = "#000000";
// The marked sun: a disc of the sun's yellow, ringed dark so that it stands out in grey too.
inline constexpr const char* kMarkColour = "#f5c400";
inline constexpr const char* kMarkRing = "#111111";

}  // namespace meridane::chart
