// The data of a sun-path chart: the sun's track across the sky on the solstices, the equinoxes
// and a chosen day, the figure-eight of each whole clock hour through the year, the sunrise and
// sunset bearings of those days, and a target's direction. Plain values, computed from any
// function that gives the sun's direction at an instant, so that either engine (or a test's own
// model) can draw the same chart.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "meridane/precise.hpp"
#include "meridane/types.hpp"

namespace meridane::chart {

// The sun's direction seen from the chart's place at an instant.
using SunDirection = std::function<Direction(Instant)>;

// The elevation of the sun's centre at the conventional sunrise and sunset: refraction at the
// horizon and the sun's semidiameter together.
inline constexpr double kSunriseElevation = precise::kConventionalSunriseElevation;

// The minutes between two points of a day's track: at most half a degree of the sun's motion,
// finer than either drawing shows.
inline constexpr int kTrackStepMinutes = 2;

// How the drawings lay the sky out: as a circle (the horizon) around the zenith, or with bearing
// across and elevation up. chart_frame.h gives the rule when none is asked for.
enum class Projection { polar, rectangular };

struct ChartRequest {
  Place place;
  int year;                                               // of the solstices and equinoxes
  std::chrono::minutes utc_offset;                        // the clock of the hours and local days
  std::optional<std::chrono::year_month_day> chosen_day;  // drawn besides the four fixed days
  std::optional<Direction> target;                        // a heliostat's target
  std::optional<Projection> projection = std::nullopt;    // empty: the place's usual one
  std::optional<Instant> marked = std::nullopt;           // an instant whose sun is marked
};

// What a day's path stands for; the drawings give each its own line or character.
enum class DayRole { june_solstice, march_equinox, september_equinox, december_solstice, chosen };

struct DayPath {
  DayRole role;
  std::chrono::year_month_day date;
  // The sun from 00:00 to 24:00 of the local day, every kTrackStepMinutes, below the horizon too.
  std::vector<Direction> track;
  // The bearings where the sun's centre crosses kSunriseElevation upward (the first of the day)
  // and downward (the last), in [0, 360); empty when it does not cross that way within the day.
  std::optional<double> sunrise_bearing;
  std::optional<double> sunset_bearing;
  // Daylight::up_all_day when never below kSunriseElevation within the day (polar day),
  // Daylight::down_all_day when never above it (polar night), else Daylight::rises_and_sets.
  Daylight kind = Daylight::rises_and_sets;
};

struct HourLine {
  int hour;  // the whole hour of the local clock, 0 to 23
  // The sun at that clock time on every day from 1 January of the year to 1 January of the next,
  // so that the figure-eight closes; below the horizon too.
  std::vector<Direction> track;
};

// The sun at the marked instant, and when that is on the chart's clock.
struct SunMark {
  Direction sun;
  std::chrono::year_month_day date;  // the local date
  std::chrono::minutes clock_time;   // after its 00:00, to the minute below
};

struct SunPaths {
  ChartRequest request;
  std::vector<DayPath> days;    // June solstice, equinoxes (March, September), December, chosen
  std::vector<HourLine> hours;  // only the hours at which the sun is above the horizon some day
  std::optional<SunMark> mark;  // with the request's marked instant
};

// Given the chart's request and the sun's direction from its place.
// Returns the chart's data: the days 21 June, 21 March, 23 September and 21 December of the year
// and the chosen day, in that order; the hour lines in increasing hour; the sun at the marked
// instant.
// Notes: a day's sunrise and sunset are found to about a second by bisection between the points of
// its track. A day with the sun above the threshold at midnight and below it at noon (a polar
// winter's edge) has no sunrise before its sunset; each is reported as found.
SunPaths sun_paths(const ChartRequest& request, const SunDirection& sun);

// The days in the order the drawings lay them down, so that the solstices lie over the
// equinoxes and the chosen day over all: December, March, September, June, the chosen day.
std::vector<const DayPath*> days_in_drawing_order(const SunPaths& paths);

// The highest point of a track (the first of equals); the track must not be empty.
Direction highest_point(const std::vector<Direction>& track);

// Given the chart's data and one of its hour lines. Returns the hour's sun on the summer solstice
// of the chart's place, 21 June north of the equator (the equator counting as north) and 21
// December south of it: the end of the figure-eight on the side of the year's longest day.
Direction summer_solstice_point(const SunPaths& paths, const HourLine& hour);

// The instant of the given local clock time (minutes after 00:00) on a local date.
Instant local_instant(std::chrono::year_month_day date, std::chrono::minutes utc_offset,
                      std::chrono::minutes clock_time);

}  // namespace meridane::chart
