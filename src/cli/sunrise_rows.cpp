#include "cli/sunrise_rows.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "cli/engine_span.h"
#include "cli/refusal.h"
#include "cli/sun_rows.h"
#include "meridane/meridane.hpp"

namespace meridane::cli {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

constexpr int kHoursPerDay = 24;

// CSV and JSON Lines: full ISO 8601 instants with their offsets (or seconds since 1970), and the
// noon's elevation named as the sun's is (see elevation_key): apparent or geometric.
std::vector<Column> data_columns(std::string_view noon_elevation, ColumnKind time) {
  return {{"date", ColumnKind::date},
          {"sunrise", time},
          {"sunrise_bearing", ColumnKind::bearing},
          {"noon", time},
          {noon_elevation, ColumnKind::degrees},
          {"sunset", time},
          {"sunset_bearing", ColumnKind::bearing},
          {"day_length", ColumnKind::duration},
          {"note", ColumnKind::note}};
}

// Text for people, within 80 columns: clock times on the date's clock ("+1d" marks a sunset on
// the next date), or seconds since 1970, and the note, when there is one, on a line of its own
// below the row.
constexpr std::size_t kClockWidth = 8;      // 02:57:37
constexpr std::size_t kNextDayWidth = 11;   // 00:47:44+1d
constexpr std::size_t kElevationWidth = 6;  // -12.34
std::vector<Column> text_columns(TimeFormat format, std::size_t epoch_width) {
  const bool clock = format == TimeFormat::iso;
  const ColumnKind time = clock ? ColumnKind::duration : ColumnKind::epoch;
  return {{"date", ColumnKind::date},
          {"sunrise", time, clock ? kClockWidth : epoch_width},
          {"bearing", ColumnKind::bearing},
          {"noon", time, clock ? kClockWidth : epoch_width},
          {"elev", ColumnKind::degrees, kElevationWidth},
          {"sunset", time, clock ? kNextDayWidth : epoch_width},
          {"bearing", ColumnKind::bearing},
          {"length", ColumnKind::duration}};
}

// The widest count of seconds in the rows: their events lie within the dates and a day after.
std::size_t epoch_width(const Request& request) {
  const std::chrono::sys_days first(request.date);
  const std::chrono::sys_days last(request.last_date.value_or(request.date));
  const std::chrono::hours reach{2 * kHoursPerDay};  // a day before the first, after the last
  return time_width(request.clock, TimeFormat::epoch, Instant(first) - reach, Instant(last) + reach,
                    false);
}

constexpr std::string_view kNextDay = "+1d";
constexpr std::string_view kNoteIndent = "            ";  // under the sunrise column

// The clock reading of an instant as "HH:MM:SS", with the days after `date` marked.
std::string clock_text(const Zone& clock, Instant instant, std::chrono::year_month_day date) {
  const LocalTime local = clock.local_time(std::chrono::round<seconds>(instant));
  const auto day = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::hh_mm_ss<seconds> time(std::chrono::floor<seconds>(local - day));
  char text[16];
  const auto written = std::snprintf(
      text, sizeof text, "%02d:%02d:%02d", static_cast<int>(time.hours().count()),
      static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  std::string result(text, static_cast<std::size_t>(written));
  const auto days_after = (day - std::chrono::local_days{date}).count();
  if (days_after == 1) result += kNextDay;
  if (days_after != 0 && days_after != 1) {
    result += (days_after > 0 ? "+" : "") + std::to_string(days_after) + "d";
  }
  return result;
}

std::string elevation_text(double elevation) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, elevation);
  return std::string(text, result.ptr);
}

}  // namespace

std::string sunrise_note(Daylight kind, std::optional<double> elevation) {
  switch (kind) {
    case Daylight::rises_and_sets: return {};
    case Daylight::sets_only: return std::string(kUpSinceDayBefore);
    case Daylight::sets_for_day_before: return std::string(kDayBeforeEnds);
    case Daylight::rises_only: return std::string(kUpPastNextDay);
    case Daylight::up_all_day:
      if (!elevation) return std::string(kPolarDay);
      return "the sun stays above " + elevation_text(*elevation) + "\u00b0 all day";
    case Daylight::down_all_day:
      if (!elevation) return std::string(kPolarNight);
      return "the sun stays below " + elevation_text(*elevation) + "\u00b0 all day";
  }
  return {};
}

SunriseRows::SunriseRows(const Request& request)
    : request_(request),
      columns_(request.format == Format::text
                   ? text_columns(request.time_format, epoch_width(request))
                   : data_columns(elevation_key(request) == kApparentElevationKey
                                      ? "noon_apparent_elevation"
                                      : "noon_elevation",
                                  time_kind(request.time_format))),
      writer_(row_writer(request.format, columns_)),
      days_(request, request.event_elevation) {}

void SunriseRows::header(Output& output) const { writer_->header(output.buffer()); }

RiseSetDay SunriseRows::day(std::chrono::year_month_day date, std::string_view argument) {
  return days_.day(date, argument);
}

void SunriseRows::row(std::chrono::year_month_day date, Output& output) {
  write(date, day(date), output);
}

void SunriseRows::write(std::chrono::year_month_day date, const RiseSetDay& day,
                        Output& output) const {
  const Zone& clock = request_.clock;
  const bool text = request_.format == Format::text;
  // The events are solved to well under a second; they are shown to the second.
  const auto shown = [&](const std::optional<SkyEvent>& event) -> std::string {
    if (!event) return {};
    const Instant instant = std::chrono::round<seconds>(event->instant);
    if (text && request_.time_format == TimeFormat::iso) return clock_text(clock, instant, date);
    return std::string(time_text(clock, instant, request_.time_format).view());
  };
  const std::string sunrise = shown(day.sunrise);
  const std::string noon = shown(day.noon);
  const std::string sunset = shown(day.sunset);
  std::string length;
  if (const auto span = day.day_length()) {
    length = std::string(clock_duration(*span).view());
  } else if (day.kind == Daylight::up_all_day) {
    length = std::string(clock_duration(hours(kHoursPerDay)).view());
  } else if (day.kind == Daylight::down_all_day) {
    length = std::string(clock_duration(hours(0)).view());
  }
  const std::string note = sunrise_note(day.kind, request_.event_elevation);
  const TimeString date_text = iso_date(date);

  Cell cells[9];
  std::size_t count = 0;
  cells[count++].text = date_text.view();
  cells[count++].text = sunrise;
  if (day.sunrise) cells[count].number = day.sunrise->sun.bearing;
  ++count;
  cells[count++].text = noon;
  if (day.noon) cells[count].number = day.noon->sun.elevation;
  ++count;
  cells[count++].text = sunset;
  if (day.sunset) cells[count].number = day.sunset->sun.bearing;
  ++count;
  cells[count++].text = length;
  if (!text) cells[count++].text = note;
  writer_->row(std::span<const Cell>(cells, count), output.buffer());
  if (text && !note.empty()) {
    output.buffer() += kNoteIndent;
    output.buffer() += note;
    output.buffer() += '\n';
  }
}

}  // namespace meridane::cli
