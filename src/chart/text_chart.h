// The sun-path chart as text: an 80 by 24 grid of characters, the size of the calculator's own
// screen, for a terminal, in the chart's projection (chart_frame.h).
//
//   line 0  the title
//   rectangular: lines 1-19 the sky (5 degrees of elevation a line, 5 of bearing a column), line
//           20 the bearings, lines 21-23 the legend;
//   polar:  the sky as a circle on the left (10 lines from the zenith to the horizon, 20
//           columns), the bearings around it, the legend on the right.
//
// In the sky: '#' 21 June, '=' 21 March, '*' 23 September, 'o' 21 December, '~' the chosen day,
// '.' the hour figure-eights with the hour's digits beside the top of each where they fit, 'X'
// the target, '@' the sun at the marked instant with its clock time beside it where that fits;
// the legend gives each day's character, date and sunrise and sunset bearings, the target and
// the marked sun.
#pragma once

#include <string>
#include <vector>

#include "chart/sun_paths.h"
#include "chart/text_grid.h"

namespace meridane::chart {

// Given the chart's data. Returns its 24 lines, each without trailing spaces and at most 80
// characters long, ASCII only.
std::vector<std::string> text_chart(const SunPaths& paths);

// Given the chart's data and a direction at or above the horizon. Returns the cell the text
// chart draws it in: the nearest line and column (in the rectangular chart halves toward the
// horizon and away from the axis's start).
TextCell text_cell(const SunPaths& paths, const Direction& direction);

// The character of a day's path in the text chart.
char text_path_character(DayRole role);

}  // namespace meridane::chart
