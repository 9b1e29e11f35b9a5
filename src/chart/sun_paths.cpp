#include "chart/sun_paths.h"

#include <algorithm>

namespace meridane::chart {
namespace {

using std::chrono::days;
using std::chrono::microseconds;
using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr minutes kDayLength{24 * 60};
constexpr int kHoursInDay = 24;

// Refining a crossing this far (an arc of the sun's motion of about 0.004 degrees) puts its
// bearing well within what either drawing resolves.
constexpr microseconds kCrossingPrecision{1'000'000};

// The instant within [before, after] where the sun's elevation crosses kSunriseElevation, the
// elevation being on opposite sides of it at the two ends.
Instant crossing(const SunDirection& sun, Instant before, Instant after) {
  const bool rising = sun(before).elevation < kSunriseElevation;
  while (after - before > kCrossingPrecision) {
    const Instant middle = before + (after - before) / 2;
    const bool middle_below = sun(middle).elevation < kSunriseElevation;
    (middle_below == rising ? before : after) = middle;
  }
  return before + (after - before) / 2;
}

DayPath day_path(DayRole role, year_month_day date, minutes utc_offset, const SunDirection& sun) {
  DayPath path;
  path.role = role;
  path.date = date;
  std::vector<Instant> instants;
  for (minutes clock{0}; clock <= kDayLength; clock += minutes{kTrackStepMinutes}) {
    instants.push_back(local_instant(date, utc_offset, clock));
    path.track.push_back(sun(instants.back()));
  }
  bool crossed = false;
  for (std::size_t i = 1; i < path.track.size(); ++i) {
    const bool was_below = path.track[i - 1].elevation < kSunriseElevation;
    const bool is_below = path.track[i].elevation < kSunriseElevation;
    if (was_below == is_below) continue;
    crossed = true;
    const double bearing = sun(crossing(sun, instants[i - 1], instants[i])).bearing;
    if (was_below && !path.sunrise_bearing) path.sunrise_bearing = bearing;
    if (!was_below) path.sunset_bearing = bearing;
  }
  if (!crossed) {
    const bool below = path.track.front().elevation < kSunriseElevation;
    path.kind = below ? Daylight::down_all_day : Daylight::up_all_day;
  }
  return path;
}

// Every hour line of the year, walked day by day and each day hour by hour, so that the instants
// asked for only move forward (an engine that caches what varies slowly profits).
std::vector<HourLine> hour_lines(int year, minutes utc_offset, const SunDirection& sun) {
  std::vector<HourLine> lines;
  for (int hour = 0; hour < kHoursInDay; ++hour) lines.push_back({.hour = hour, .track = {}});
  const sys_days first{std::chrono::year{year} / std::chrono::January / 1};
  const sys_days last{std::chrono::year{year + 1} / std::chrono::January / 1};
  for (sys_days day = first; day <= last; day += days{1}) {
    for (HourLine& line : lines) {
      line.track.push_back(
          sun(local_instant(year_month_day{day}, utc_offset, std::chrono::hours{line.hour})));
    }
  }
  return lines;
}

bool ever_above_horizon(const HourLine& line) {
  return std::any_of(line.track.begin(), line.track.end(),
                     [](const Direction& d) { return d.elevation >= 0.0; });
}

}  // namespace

std::vector<const DayPath*> days_in_drawing_order(const SunPaths& paths) {
  const auto rank = [](DayRole role) {
    switch (role) {
      case DayRole::december_solstice: return 0;
      case DayRole::march_equinox: return 1;
      case DayRole::september_equinox: return 2;
      case DayRole::june_solstice: return 3;
      case DayRole::chosen: return 4;
    }
    return 0;
  };
  std::vector<const DayPath*> days;
  for (const DayPath& day : paths.days) days.push_back(&day);
  std::stable_sort(days.begin(), days.end(), [rank](const DayPath* a, const DayPath* b) {
    return rank(a->role) < rank(b->role);
  });
  return days;
}

Direction highest_point(const std::vector<Direction>& track) {
  return *std::max_element(track.begin(), track.end(), [](const Direction& a, const Direction& b) {
    return a.elevation < b.elevation;
  });
}

Direction summer_solstice_point(const SunPaths& paths, const HourLine& hour) {
  const std::chrono::year year{paths.request.year};
  const bool south = paths.request.place.latitude < 0.0;
  const sys_days solstice{year / (south ? std::chrono::December : std::chrono::June) / 21};
  const sys_days first{year / std::chrono::January / 1};
  return hour.track[static_cast<std::size_t>((solstice - first).count())];
}

Instant local_instant(year_month_day date, minutes utc_offset, minutes clock_time) {
  return Instant{sys_days{date} + clock_time - utc_offset};
}

SunPaths sun_paths(const ChartRequest& request, const SunDirection& sun) {
  using std::chrono::December;
  using std::chrono::June;
  using std::chrono::March;
  using std::chrono::September;
  const std::chrono::year year{request.year};
  SunPaths paths{.request = request, .days = {}, .hours = {}, .mark = std::nullopt};
  const auto add_day = [&](DayRole role, year_month_day date) {
    paths.days.push_back(day_path(role, date, request.utc_offset, sun));
  };
  add_day(DayRole::june_solstice, year / June / 21);
  add_day(DayRole::march_equinox, year / March / 21);
  add_day(DayRole::september_equinox, year / September / 23);
  add_day(DayRole::december_solstice, year / December / 21);
  if (request.chosen_day) add_day(DayRole::chosen, *request.chosen_day);
  for (HourLine& line : hour_lines(request.year, request.utc_offset, sun)) {
    if (ever_above_horizon(line)) paths.hours.push_back(std::move(line));
  }
  if (request.marked) {
    const std::chrono::sys_time<minutes> local =
        std::chrono::floor<minutes>(*request.marked + request.utc_offset);
    const sys_days date = std::chrono::floor<days>(local);
    paths.mark = SunMark{sun(*request.marked), year_month_day{date}, local - date};
  }
  return paths;
}

}  // namespace meridane::chart
