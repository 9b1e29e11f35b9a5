#include "chart/chart_labels.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace meridane::chart {
namespace {

constexpr int kQuarterTurn = 90;
constexpr int kWholeTurn = 360;
constexpr int kMinutesPerHour = 60;

std::string whole_bearing(double bearing) {
  const long degrees = std::lround(bearing) % kWholeTurn;
  return std::to_string(degrees < 0 ? degrees + kWholeTurn : degrees);
}

std::string short_number(double value) {
  char text[32];
  if (value == std::round(value)) {
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    std::snprintf(text, sizeof text, "%.1f", value);
  }
  return text;
}

std::string coordinate(double degrees, char positive, char negative, Characters characters) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::fabs(degrees));
  const std::string degree_sign = characters == Characters::unicode ? "\u00b0" : "";
  return text + degree_sign + (degrees < 0.0 ? negative : positive);
}

int bearing_at(BearingAxis axis, double x) {
  return static_cast<int>(std::lround(axis.start + x)) % kWholeTurn;
}

}  // namespace

std::string place_label(const Place& place, Characters characters) {
  return coordinate(place.latitude, 'N', 'S', characters) + " " +
         coordinate(place.longitude, 'E', 'W', characters);
}

std::string offset_label(std::chrono::minutes utc_offset) {
  const long total = utc_offset.count();
  if (total == 0) return "UTC";
  char text[32];
  std::snprintf(text, sizeof text, "UTC%c%02ld:%02ld", total < 0 ? '-' : '+',
                std::labs(total) / kMinutesPerHour, std::labs(total) % kMinutesPerHour);
  return text;
}

std::string chart_title(const ChartRequest& request, Characters characters) {
  return "Sun paths at " + place_label(request.place, characters) + ", " +
         std::to_string(request.year) + ", clock hours at " + offset_label(request.utc_offset);
}

std::string day_label(std::chrono::year_month_day date, int chart_year) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int year = static_cast<int>(date.year());
  return std::to_string(static_cast<unsigned>(date.day())) + " " +
         kMonths[static_cast<unsigned>(date.month()) - 1] +
         (year == chart_year ? "" : " " + std::to_string(year));
}

std::string horizon_summary(const DayPath& day, Characters characters) {
  const std::string degree_sign = characters == Characters::unicode ? "\u00b0" : "";
  if (day.kind == Daylight::up_all_day) return "up all day";
  if (day.kind == Daylight::down_all_day) return "below the horizon all day";
  std::string summary;
  if (day.sunrise_bearing) summary = "rise " + whole_bearing(*day.sunrise_bearing) + degree_sign;
  if (day.sunset_bearing) {
    if (!summary.empty()) summary += ", ";
    summary += "set " + whole_bearing(*day.sunset_bearing) + degree_sign;
  }
  return summary;
}

std::string clock_label(std::chrono::minutes clock_time) {
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld",
                static_cast<long>(clock_time.count() / kMinutesPerHour),
                static_cast<long>(clock_time.count() % kMinutesPerHour));
  return text;
}

std::string mark_label(const SunMark& mark, int chart_year) {
  const std::string when =
      "sun " + day_label(mark.date, chart_year) + " " + clock_label(mark.clock_time) + ": ";
  if (mark.sun.elevation < 0.0) return when + "below the horizon";
  return when + direction_label(mark.sun);
}

std::string direction_label(const Direction& direction) {
  return "elevation " + short_number(direction.elevation) + ", bearing " +
         short_number(direction.bearing);
}

std::string bearing_tick_label(BearingAxis axis, double x) {
  const int bearing = bearing_at(axis, x);
  return std::to_string(bearing == 0 && x > 0.0 && axis.start == 0.0 ? kWholeTurn : bearing);
}

std::string compass_letter(BearingAxis axis, double x) {
  const int bearing = bearing_at(axis, x);
  if (bearing % kQuarterTurn != 0) return "";
  static const char* const kLetters[] = {"N", "E", "S", "W"};
  return kLetters[bearing / kQuarterTurn];
}

}  // namespace meridane::chart
