// The words and numbers a sun-path chart shows, the same in the picture and in the text chart:
// the title, the days' names, what each day's sun does at the horizon, the tick labels.
#pragma once

#include <chrono>
#include <string>

#include "chart/chart_frame.h"
#include "chart/sun_paths.h"

namespace meridane::chart {

// Whether a label may use characters beyond ASCII (the degree sign): the picture may, the text
// chart keeps to ASCII so that any terminal shows it.
enum class Characters { ascii, unicode };

// "43.65N 79.38W" (or with degree signs): the place to two decimals with hemisphere letters.
std::string place_label(const Place& place, Characters characters);

// "UTC-05:00", "UTC+05:30", "UTC".
std::string offset_label(std::chrono::minutes utc_offset);

// "Sun paths at 43.65N 79.38W, 2026, clock hours at UTC-05:00".
std::string chart_title(const ChartRequest& request, Characters characters);

// "21 Jun", or "1 May 2030" for a date outside the chart's year.
std::string day_label(std::chrono::year_month_day date, int chart_year);

// What the day's sun does at the horizon: "rise 57, set 303" (with degree signs in unicode),
// "rise 190" or "set 170" (a day with only one crossing), "up all day", "below the horizon all
// day". Bearings in whole degrees [0, 360).
std::string horizon_summary(const DayPath& day, Characters characters);

// "14:30": the marked sun's clock time.
std::string clock_label(std::chrono::minutes clock_time);

// "sun 4 Jan 14:30: elevation 23.4, bearing 200.1", "sun 4 Jan 2027 02:00: below the horizon":
// the marked sun in the legend (its date with the year when it is not the chart's).
std::string mark_label(const SunMark& mark, int chart_year);

// "elevation 30, bearing 200" (whole degrees where they are whole, else one decimal).
std::string direction_label(const Direction& direction);

// The label of the bearing axis at x degrees from its start (one of bearing_ticks): the bearing
// in whole degrees, [0, 360), except the right end of an axis starting from north, which is 360.
// The polar chart's labels are those of the axis from north.
std::string bearing_tick_label(BearingAxis axis, double x);

// "N", "E", "S" or "W" for x on the axis at one of those bearings; empty elsewhere.
std::string compass_letter(BearingAxis axis, double x);

}  // namespace meridane::chart
