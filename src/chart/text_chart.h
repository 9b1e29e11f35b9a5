// The sun-path chart as text: an 80 by 24 grid of characters, the size of the calculator's own
// screen, for a terminal.
//
//   line 0       the title
//   lines 1-19   the sky: one line per 5 degrees of elevation, 90 at the top, the horizon (0) last;
//                one column per 5 degrees of bearing, a full turn over columns 4 to 76
//   line 20      the bearing of every 30 degrees, the compass letter in place of 0, 90, 180, 270
//   lines 21-23  the legend: each day's character, date and sunrise and sunset bearings; the target
//
// In the sky: '#' 21 June, '=' the equinoxes, 'o' 21 December, '~' the chosen day, '.' the hour
// figure-eights with the hour's digits above or beside the top of each where they fit, 'X' the
// target.
#pragma once

#include <string>
#include <vector>

#include "chart/sun_paths.h"

namespace meridane::chart {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextLines = 24;

// The text chart's place for a direction in the sky.
struct TextCell {
  int line;    // 1 to 19 for directions at or above the horizon
  int column;  // 4 to 76
};

// Given the chart's data. Returns its 24 lines, each without trailing spaces and at most 80
// characters long, ASCII only.
std::vector<std::string> text_chart(const SunPaths& paths);

// Given the chart's place and a direction. Returns the cell the text chart draws it in: the
// nearest line and column (halves toward the horizon and away from the axis's start).
TextCell text_cell(const Place& place, const Direction& direction);

// The character of a day's path in the text chart.
char text_path_character(DayRole role);

}  // namespace meridane::chart
