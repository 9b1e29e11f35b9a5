#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "chart/chart_frame.h"
#include "cli/argument_text.h"
#include "cli/duration_argument.h"
#include "cli/engine_span.h"
#include "cli/number_arguments.h"
#include "cli/place_argument.h"
#include "cli/refusal.h"
#include "cli/tracker_arguments.h"
#include "cli/whole_file.h"
#include "meridane/classic.hpp"

namespace meridane::cli {
namespace {

using std::chrono::seconds;

// The precise engine's span of years (its Earth ephemeris is fitted there).
using precise::kFirstYear;
using precise::kLastYear;

constexpr const char* kDescription =
    "Meridane: the sun's position and its uses. Without a command, the interactive calculator.";
constexpr const char* kEngineHelp =
    "precise (default: the IAU's routines, to about an arcsecond; the elevation shown is the "
    "apparent one, refracted by the air, unless --geometric) or classic (the calculator's own "
    "method and arithmetic: the geometric elevation; it ignores the year, as the calculator "
    "does, and takes no --pressure, --temperature, --height or --dut1)";
constexpr const char* kFormatHelp =
    "text (default: aligned, for people), csv (a header row, then one row per answer) or json "
    "(JSON Lines: one object per answer, keyed as the CSV header)";
constexpr const char* kPlaceHelp =
    "latitude,longitude: 43.6N,79.3W (hemisphere letters, any case) or 43.6,-79.3 (decimal "
    "degrees, north and east positive)";
constexpr const char* kTimeHelp =
    "ISO 8601 with Z or an offset (2026-06-21T12:00-05:00; seconds and up to 9 decimals "
    "optional), a local time (read on --offset, --tz or the system's zone), or now";
constexpr const char* kAtHelp =
    "ISO 8601 with Z or an offset (2026-06-21T12:00-05:00; seconds and up to 9 decimals "
    "optional), a local time (read on --offset, --tz or the system's zone), or now (default)";
constexpr const char* kOffsetHelp =
    "hours from UTC, east positive (-5, 5.5, 5:45), for times and dates without an offset and "
    "for the times shown (default: the system's zone, TZ or else /etc/localtime)";
constexpr const char* kZoneHelp =
    "an IANA time zone (America/Toronto), daylight-saving time included, for times and dates "
    "without an offset and for the times shown (default: the system's zone)";
constexpr const char* kTargetHelp =
    "elevation,bearing of the target from the mirror, degrees (bearing clockwise from true north)";
constexpr const char* kSurfaceHelp =
    "tilt,slope of the surface, degrees: tilt from the horizontal (0 flat, 90 vertical), slope the "
    "bearing its downward slope faces (the way a ball would roll)";

// The text of every option, whichever command it belongs to: only one command is read.
struct OptionTexts {
  std::string engine, format, place, at, date, offset, zone, target, surface, elevation;
  std::string from, to, step, every, count, pressure, temperature, height, dut1, year, output;
  std::string projection;
  bool precise = false;
  bool geometric = false;
  TrackerTexts tracker;  // tracker, track --tracker
  bool tracker_feed = false;
  FieldTexts field;  // mirror, table
};

struct Commands {
  CLI::App* sun;
  CLI::App* mirror;
  CLI::App* surface;
  CLI::App* sunrise;
  CLI::App* day;
  CLI::App* table;
  CLI::App* track;
  CLI::App* chart;
  CLI::App* tracker;
};

// The help's descriptions, broken into lines that fit 80 columns beside the option's name.
constexpr std::size_t kDescriptionWidth = 48;
constexpr std::size_t kLineWidth = 79;

std::string wrapped(std::string_view text, std::size_t width) {
  std::string lines;
  std::size_t line_length = 0;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    if (line_length > 0 && line_length + 1 + word.size() > width) {
      lines += '\n';
      line_length = 0;
    } else if (line_length > 0) {
      lines += ' ';
      ++line_length;
    }
    lines += word;
    line_length += word.size();
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return lines;
}

std::string option_help(std::string_view text) { return wrapped(text, kDescriptionWidth); }

CLI::Option* add(CLI::App& command, const char* name, std::string& text,
                 std::string_view description, const char* value_name) {
  return command.add_option(name, text, wrapped(description, kDescriptionWidth))
      ->type_name(value_name);
}

// The latitude within which a chart is polar unless asked, as its help says it: "23.44".
std::string tropic_latitude_text() {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", chart::kTropicLatitude);
  return text;
}

void add_output_options(CLI::App& command, OptionTexts& texts) {
  add(command, "--engine", texts.engine, kEngineHelp, "ENGINE");
  add(command, "--format", texts.format, kFormatHelp, "FORMAT");
}

// --offset or --tz, never both (read_clock says so); the chart says in words of its own what its
// clock is for.
void add_clock_options(CLI::App& command, OptionTexts& texts,
                       std::string_view offset_help = kOffsetHelp,
                       std::string_view zone_help = kZoneHelp) {
  add(command, "--offset", texts.offset, offset_help, "H");
  add(command, "--tz", texts.zone, zone_help, "ZONE");
}

void add_condition_options(CLI::App& command, OptionTexts& texts) {
  add(command, "--pressure", texts.pressure,
      "air pressure, hPa, for refraction (default 1010; 0: no air, the geometric elevation)",
      "HPA");
  add(command, "--temperature", texts.temperature,
      "air temperature, degrees Celsius, for refraction (default 10)", "C");
  command.add_flag("--geometric", texts.geometric,
                   wrapped("the geometric elevation, without refraction (the precise engine "
                           "shows the apparent one by default; the classic engine's is always "
                           "geometric)",
                           kDescriptionWidth));
  add(command, "--height", texts.height, "height above sea level, metres (default 0)", "M");
  add(command, "--dut1", texts.dut1, "UT1 - UTC, seconds (default: the IERS's for the date)", "S");
}

// A command about a place: its place first; its own options come next, then the shared ones.
CLI::App* add_place_command(CLI::App& app, const char* name, const char* description,
                            OptionTexts& texts) {
  CLI::App* command = app.add_subcommand(name, wrapped(description, kLineWidth));
  add(*command, "--place", texts.place, kPlaceHelp, "PLACE");
  return command;
}

// A command about the sun at one instant: its place, then the instant.
CLI::App* add_instant_command(CLI::App& app, const char* name, const char* description,
                              OptionTexts& texts) {
  CLI::App* command = add_place_command(app, name, description, texts);
  add(*command, "--at", texts.at, kAtHelp, "TIME");
  return command;
}

void add_shared_options(CLI::App& command, OptionTexts& texts) {
  add_clock_options(command, texts);
  add_output_options(command, texts);
  add_condition_options(command, texts);
}

Commands add_commands(CLI::App& app, OptionTexts& texts) {
  Commands commands{};
  commands.sun =
      add_instant_command(app, "sun", "The sun's elevation and bearing at an instant.", texts);
  add_shared_options(*commands.sun, texts);

  commands.mirror = add_instant_command(
      app, "mirror",
      "The aim of a heliostat's flat mirror (the direction of its perpendicular) that throws "
      "sunlight onto a target.",
      texts);
  add(*commands.mirror, "--target", texts.target, kTargetHelp, "E,B");
  add_field_options(*commands.mirror, texts.field, option_help);
  add_shared_options(*commands.mirror, texts);

  commands.surface = add_instant_command(
      app, "surface",
      "The angle at which sunlight strikes a tilted surface, and its insolation factor (percent "
      "of the sunlight on a surface facing the sun).",
      texts);
  add(*commands.surface, "--surface", texts.surface, kSurfaceHelp, "T,S");
  add_shared_options(*commands.surface, texts);

  commands.sunrise = add_place_command(
      app, "sunrise",
      "A local date's daylight (the date at --offset, --tz or the system's zone; today by "
      "default; with --from and --to, each date of that range, a row each): its sunrise, the "
      "sun's upward crossing within the date, and the sunset that ends that daylight, even after "
      "midnight "
      "(then with its own date); the solar noon and the sun's elevation then; the sunrise "
      "and sunset bearings; the day's length. By default sunrise and sunset are the sun's upper "
      "limb on the horizon, refracted by the air (precise), or the centre at -0.75 degrees "
      "(classic). A date that begins with the sun up reports the sunset within it; every missing "
      "value has a note.",
      texts);
  add(*commands.sunrise, "--date", texts.date, "the local date, YYYY-MM-DD (default: today)",
      "DATE");
  add(*commands.sunrise, "--from", texts.from,
      "instead of --date, with --to: the first of a range of local dates, one row each", "DATE");
  add(*commands.sunrise, "--to", texts.to, "the range's last local date, included", "DATE");
  add(*commands.sunrise, "--elevation", texts.elevation,
      "instead of the default rule, the sun centre's geometric elevation at sunrise and sunset, "
      "degrees, whatever the air: -6, -12, -18 for the twilights, or a local horizon",
      "DEG");
  add_shared_options(*commands.sunrise, texts);

  commands.day = app.add_subcommand(
      "day", wrapped("The sun's declination and the equation of time (minutes, positive when the "
                     "sundial is ahead of the clock) at local noon of a date (on --offset, --tz "
                     "or the system's zone).",
                     kLineWidth));
  add(*commands.day, "--date", texts.date, "the date, YYYY-MM-DD (default: today)", "DATE");
  add_clock_options(*commands.day, texts);
  add_output_options(*commands.day, texts);

  commands.table = add_place_command(
      app, "table",
      "Rows of the sun (and, when asked, the mirror aim and the surface's strike) from --from up "
      "to and including --to at steps of --step. Streams: any length in constant memory.",
      texts);
  add(*commands.table, "--from", texts.from, "the first row's time: " + std::string(kTimeHelp),
      "TIME");
  add(*commands.table, "--to", texts.to, "the last row's time at the latest", "TIME");
  add(*commands.table, "--step", texts.step,
      "30s, 10m, 1h, 1d (seconds without a unit); whole days step on the local calendar, at "
      "the same clock time each date",
      "STEP");
  add(*commands.table, "--target", texts.target, kTargetHelp, "E,B");
  add(*commands.table, "--surface", texts.surface, kSurfaceHelp, "T,S");
  add_field_options(*commands.table, texts.field, option_help);
  add_shared_options(*commands.table, texts);

  commands.track = add_place_command(
      app, "track",
      "The live feed for a controller: one row of the time, the sun and the mirror aim at once, "
      "then one at every tick of the system clock (whole multiples of --every in UTC), each "
      "written out as it is made. SIGINT or SIGTERM end it after the current row (at once if "
      "the output takes nothing), with status 0; a reader that goes away, with 141; a hang-up, "
      "with 129.",
      texts);
  add(*commands.track, "--target", texts.target, kTargetHelp, "E,B");
  add(*commands.track, "--every", texts.every, "the tick: 1s (default), 0.5s, 1m, ...", "STEP");
  add(*commands.track, "--count", texts.count, "end after this many rows", "N");
  add_field_options(*commands.track, texts.field, option_help);
  commands.track->add_flag("--tracker", texts.tracker_feed,
                           option_help("rows of a single-axis tracker (as meridane tracker writes "
                                       "them, the rotation 0 at night) in place of the sun's"));
  add_tracker_options(*commands.track, texts.tracker, option_help);
  add_shared_options(*commands.track, texts);

  commands.tracker = add_place_command(
      app, "tracker",
      "A single-axis tracker's rotation and its panel's tilt, azimuth and angle of incidence, "
      "at --at or from --from to --to at steps of --step, with backtracking on level or sloping "
      "ground, from sunrise to sunset. The mount options are pvlib's singleaxis arguments, with "
      "its names, signs and defaults: rotations are right-handed about the axis, so that for an "
      "axis heading south positive turns the panel west.",
      texts);
  add(*commands.tracker, "--at", texts.at, kAtHelp, "TIME");
  add(*commands.tracker, "--from", texts.from, "the first row's time, as --at", "TIME");
  add(*commands.tracker, "--to", texts.to, "the last row's time at the latest", "TIME");
  add(*commands.tracker, "--step", texts.step, "30s, 10m, 1h, 1d (seconds without a unit)", "STEP");
  add_tracker_options(*commands.tracker, texts.tracker, option_help);
  add_shared_options(*commands.tracker, texts);

  commands.chart = add_place_command(
      app, "chart",
      "The sun-path chart of a place: the sun's paths on 21 June, 21 March, 23 September and 21 "
      "December (and --date), the figure-eights of the clock's hours through the year, the "
      "sunrise and sunset bearings, and the target; an SVG picture, or text of 80x24.",
      texts);
  add(*commands.chart, "--year", texts.year,
      "the year of the solstices and equinoxes, 1901 to 2099 (default: the year of --date, else "
      "this year)",
      "YEAR");
  add(*commands.chart, "--date", texts.date, "a day to draw besides them, YYYY-MM-DD", "DATE");
  add(*commands.chart, "--target", texts.target, kTargetHelp, "E,B");
  add(*commands.chart, "--output", texts.output,
      "the file to write (default: standard output), named .svg or .txt (any case) or without a "
      "suffix, whole or not at all: through a new file beside it, renamed over it when complete; "
      "a FIFO or a device is written directly (a FIFO waits at most " +
          std::to_string(kFifoReaderWait.count()) + " seconds for a reader)",
      "FILE");
  add_clock_options(*commands.chart, texts,
                    "the clock of the hours and the days: hours from UTC, east positive "
                    "(-5, 5.5, 5:45; default: the system zone's standard time)",
                    "an IANA time zone (America/Toronto) whose standard time is the clock "
                    "of the hours and the days: daylight-saving time would cut the "
                    "figure-eights in two");
  add(*commands.chart, "--engine", texts.engine, kEngineHelp, "ENGINE");
  add(*commands.chart, "--format", texts.format,
      "svg (an SVG 1.1 picture of 800x500) or text (80 columns by 24 lines); default svg when "
      "--output ends in .svg (any case), else text",
      "FORMAT");
  add(*commands.chart, "--projection", texts.projection,
      "polar (the horizon a circle around the zenith, north up, east to the right, as on a "
      "plan) or rectangular (bearing across, elevation up); default polar within the tropics "
      "(latitude under " +
          tropic_latitude_text() + " degrees either side), else rectangular",
      "PROJECTION");
  return commands;
}

bool given(const CLI::App& command, const char* option) {
  const CLI::Option* found = command.get_option_no_throw(option);
  return found != nullptr && found->count() > 0;
}

void require(const CLI::App& command, std::initializer_list<const char*> options) {
  for (const char* option : options) {
    if (!given(command, option)) throw Refusal(option, "missing");
  }
}

// The clock of a command: the one --offset or --tz gives, else the system's zone, taken only when
// something needs it, so that a TZ naming no zone matters only to a command that reads it.
class ClockChoice {
 public:
  ClockChoice(const CLI::App& command, const OptionTexts& texts, const SystemZone& system,
              Request& request)
      : system_(system), request_(request) {
    if (given(command, "--offset") && given(command, "--tz")) {
      throw Refusal("--offset", "not with --tz: give one clock or the other");
    }
    if (given(command, "--offset")) given_ = Zone::fixed(offset_argument(texts.offset));
    if (given(command, "--tz")) given_ = zone_argument(texts.zone);
  }

  // The clock of --offset or --tz, when one was given.
  const std::optional<Zone>& given_clock() const { return given_; }

  // The clock for local times and dates and for the times shown.
  const Zone& clock() {
    if (given_) return *given_;
    if (!system_.fault.empty()) throw Refusal("TZ", system_.fault + " (or give --offset or --tz)");
    // Said once, however often the clock is asked for.
    std::vector<std::string>& notes = request_.notes;
    if (!system_.note.empty() &&
        std::find(notes.begin(), notes.end(), system_.note) == notes.end()) {
      notes.push_back(system_.note);
    }
    return system_.zone;
  }

 private:
  const SystemZone& system_;
  Request& request_;
  std::optional<Zone> given_;
};

void read_engine(const CLI::App& command, const OptionTexts& texts, Request& request) {
  if (given(command, "--engine")) {
    const std::optional<Engine> engine = engine_named(texts.engine);
    if (!engine)
      throw Refusal("--engine", echoed(texts.engine) + " is neither precise nor classic");
    request.engine = *engine;
  }
}

void read_output(const CLI::App& command, const OptionTexts& texts, Request& request) {
  read_engine(command, texts, request);
  if (given(command, "--format")) {
    static const std::map<std::string, Format> kFormats = {
        {"text", Format::text}, {"csv", Format::csv}, {"json", Format::json}};
    const auto found = kFormats.find(texts.format);
    if (found == kFormats.end()) {
      throw Refusal("--format", echoed(texts.format) + " is none of text, csv and json");
    }
    request.format = found->second;
  }
}

void read_conditions(const CLI::App& command, const OptionTexts& texts, Request& request) {
  struct Condition {
    const char* option;
    const std::string& text;
    Range range;
    double& value;
  };
  precise::Conditions& conditions = request.conditions;
  double dut1 = 0;
  const Condition kConditions[] = {
      {"--pressure", texts.pressure, precise::kPressures, conditions.pressure},
      {"--temperature", texts.temperature, precise::kTemperatures, conditions.temperature},
      {"--height", texts.height, precise::kHeights, conditions.height},
      {"--dut1", texts.dut1, precise::kDut1s, dut1},
  };
  if (texts.geometric) conditions.refraction = precise::Refraction::off;
  for (const Condition& condition : kConditions) {
    if (!given(command, condition.option)) continue;
    if (request.engine == Engine::classic) {
      throw Refusal(condition.option, "the classic engine takes no conditions");
    }
    condition.value = number_argument(condition.option, condition.text, condition.range);
  }
  // Without it the engine takes the IERS's UT1 - UTC for the instant.
  if (given(command, "--dut1")) conditions.dut1 = dut1;
}

// The instant of a time argument (now when it is not given), and the clock its results are shown
// on: the one given, else the offset written in the text, else the system's zone.
Instant read_instant(const CLI::App& command, const char* option, const std::string& text,
                     ClockChoice& clock, Instant now, Zone& shown) {
  if (!given(command, option) || text == "now") {
    shown = clock.clock();
    return std::chrono::floor<seconds>(now);
  }
  const TimeText time = time_argument(option, text);
  if (time.offset) {
    shown = clock.given_clock().value_or(Zone::fixed(*time.offset));
    return Instant{time.local.time_since_epoch()} - *time.offset;
  }
  shown = clock.clock();
  return instant_of(option, shown, time.local);
}

// The local date of --date, today on the clock when it is not given. The classic engine takes
// the years 1 to 9999 (the precise engine's span is checked where it computes).
std::chrono::year_month_day read_date(const CLI::App& command, const OptionTexts& texts,
                                      const Zone& clock, Instant now, Engine engine) {
  if (!given(command, "--date")) return clock.date_of(now);
  const std::chrono::year_month_day date = date_argument("--date", texts.date);
  const int year = static_cast<int>(date.year());
  if (engine == Engine::classic && (year < classic::kFirstYear || year > classic::kLastYear)) {
    throw Refusal("--date", outside_span(engine, iso_date(date).view()));
  }
  return date;
}

// One local date (--date, today on the clock by default), or a range of them (--from and --to,
// both included), on the request's clock.
void read_sunrise_dates(const CLI::App& command, const OptionTexts& texts, Instant now,
                        Request& request) {
  if (!given(command, "--from") && !given(command, "--to")) {
    request.date = read_date(command, texts, request.clock, now, request.engine);
    return;
  }
  if (given(command, "--date")) {
    throw Refusal(given(command, "--from") ? "--from" : "--to", "not with --date");
  }
  require(command, {"--from", "--to"});
  request.date = date_argument("--from", texts.from);
  request.last_date = date_argument("--to", texts.to);
  if (std::chrono::sys_days(*request.last_date) < std::chrono::sys_days(request.date)) {
    throw Refusal("--to", "comes before --from");
  }
  // Every date of a range is refused before the first row is written: its ends lie within the
  // engine's years.
  const auto [first_year, last_year] = request.engine == Engine::precise
                                           ? std::pair{precise::kFirstYear, precise::kLastYear}
                                           : std::pair{classic::kFirstYear, classic::kLastYear};
  for (const auto& [option, date] :
       {std::pair{"--from", request.date}, std::pair{"--to", *request.last_date}}) {
    const int year = static_cast<int>(date.year());
    if (year < first_year || year > last_year) {
      throw Refusal(option, outside_span(request.engine, iso_date(date).view()));
    }
  }
}

// The tracker of tracker and track --tracker, and the note of what its --slope gave.
void read_tracker_into(const CLI::App& command, const OptionTexts& texts, Request& request) {
  TrackerReading reading = read_tracker(command, texts.tracker);
  request.tracker = reading.mount;
  if (!reading.slope_note.empty()) request.notes.push_back(std::move(reading.slope_note));
}

Request read_place_command(Command kind, const CLI::App& command, const OptionTexts& texts,
                           Instant now, const SystemZone& system) {
  Request request;
  request.command = kind;
  request.name = command.get_name();
  require(command, {"--place"});
  read_output(command, texts, request);
  read_conditions(command, texts, request);
  request.place = place_argument(texts.place);
  ClockChoice clock(command, texts, system, request);

  switch (kind) {
    case Command::sun:
    case Command::mirror:
    case Command::surface:
      if (kind == Command::mirror && !given(command, "--heliostat") &&
          !given(command, "--receiver")) {
        require(command, {"--target"});
      }
      if (kind == Command::surface) require(command, {"--surface"});
      request.at = read_instant(command, "--at", texts.at, clock, now, request.clock);
      break;
    case Command::sunrise:
      request.clock = clock.clock();
      read_sunrise_dates(command, texts, now, request);
      if (given(command, "--elevation")) {
        request.event_elevation = number_argument("--elevation", texts.elevation, kElevations);
      }
      break;
    case Command::table: {
      require(command, {"--from", "--to", "--step"});
      request.from = read_instant(command, "--from", texts.from, clock, now, request.clock);
      // The rows are shown on the clock of --from; the one --to was written on does not matter.
      Zone clock_of_to = request.clock;
      request.to = read_instant(command, "--to", texts.to, clock, now, clock_of_to);
      request.step = duration_argument("--step", texts.step);
      if (request.to < request.from) throw Refusal("--to", "comes before --from");
      break;
    }
    case Command::tracker:
      // One row at --at (now when not given), or the rows of --from, --to and --step.
      if (!given(command, "--from") && !given(command, "--to") && !given(command, "--step")) {
        request.at = read_instant(command, "--at", texts.at, clock, now, request.clock);
      } else {
        if (given(command, "--at")) throw Refusal("--at", "not with --from, --to and --step");
        require(command, {"--from", "--to", "--step"});
        request.from = read_instant(command, "--from", texts.from, clock, now, request.clock);
        Zone clock_of_to = request.clock;
        request.to = read_instant(command, "--to", texts.to, clock, now, clock_of_to);
        request.step = duration_argument("--step", texts.step);
        if (request.to < request.from) throw Refusal("--to", "comes before --from");
      }
      read_tracker_into(command, texts, request);
      break;
    case Command::track:
      request.clock = clock.clock();
      if (texts.tracker_feed) {
        for (const char* sight : {"--target", "--heliostat", "--receiver"}) {
          if (given(command, sight)) throw Refusal(sight, "not with --tracker");
        }
        read_tracker_into(command, texts, request);
      } else if (any_tracker_option(command)) {
        throw Refusal("--tracker", "missing: the mount options describe a tracker's feed");
      }
      if (given(command, "--every")) request.every = duration_argument("--every", texts.every);
      if (given(command, "--count")) request.count = count_argument(texts.count);
      break;
    case Command::calculator:
    case Command::day:
    case Command::chart: break;
  }
  if (given(command, "--target")) request.target = target_argument(texts.target);
  if (given(command, "--surface")) request.surface = surface_argument(texts.surface);
  if (const std::optional<Direction> field = read_field(command, texts.field)) {
    request.target = field;
  }
  return request;
}

Request read_day_command(const CLI::App& command, const OptionTexts& texts, Instant now,
                         const SystemZone& system) {
  Request request;
  request.command = Command::day;
  request.name = command.get_name();
  read_output(command, texts, request);
  ClockChoice clock(command, texts, system, request);
  request.clock = clock.clock();
  request.date = read_date(command, texts, request.clock, now, request.engine);
  return request;
}

// The chart's hours and days are on the clock's standard time: with --tz, the smaller of the
// offsets in force at the solstices, so that the figure-eights are not cut in two by the changes
// of daylight-saving time.
std::chrono::minutes chart_offset(const Zone& clock, int year) {
  using namespace std::chrono;
  const auto at_noon = [year](month m) {
    return Instant{sys_days{std::chrono::year{year} / m / 21} + hours{12}};
  };
  return floor<minutes>(
      std::min(clock.offset_at(at_noon(June)), clock.offset_at(at_noon(December))));
}

// The year of the date now on the clock.
int this_year(Instant now, const Zone& clock = Zone::utc()) {
  return static_cast<int>(clock.date_of(now).year());
}

// The text of --year: a whole year within `years`.
int year_argument(const std::string& text, Range years) {
  const double year = number_argument("--year", text, years);
  if (year != std::floor(year)) throw Refusal("--year", echoed(text) + " is not a year");
  return static_cast<int>(year);
}

// The command line as a shell would take it back: arguments with blanks or quotes in single
// quotes.
std::string shell_words(std::span<const std::string> arguments) {
  std::string line = "meridane";
  for (const std::string& argument : arguments) {
    const bool plain = !argument.empty() &&
                       argument.find_first_of(" \t\n'\"\\$`;&|<>()*?[]#~") == std::string::npos;
    if (plain) {
      line += " " + argument;
      continue;
    }
    line += " '";
    for (const char c : argument) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
    line += "'";
  }
  return line;
}

// The two forms of a chart's file, by the suffix of its name.
constexpr std::string_view kSvgSuffix = ".svg";
constexpr std::string_view kTextSuffix = ".txt";

// The suffix of the file's name (".svg", ".PNG"), lower-cased; empty for a name without one
// (a device, a FIFO, "chart").
std::string suffix_of(const std::string& name) {
  std::string suffix = std::filesystem::path(name).extension().string();
  for (char& character : suffix) {
    character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  }
  return suffix;
}

Request read_chart_command(const CLI::App& command, const OptionTexts& texts,
                           std::span<const std::string> arguments, Instant now,
                           const SystemZone& system) {
  Request request;
  request.command = Command::chart;
  request.name = command.get_name();
  request.chart_command = shell_words(arguments);
  require(command, {"--place"});
  request.place = place_argument(texts.place);
  read_engine(command, texts, request);
  if (given(command, "--format")) {
    if (texts.format == "svg") {
      request.chart_format = ChartFormat::svg;
    } else if (texts.format != "text") {
      throw Refusal("--format", echoed(texts.format) + " is neither svg nor text");
    }
  } else if (suffix_of(texts.output) == kSvgSuffix) {
    request.chart_format = ChartFormat::svg;
  }
  if (given(command, "--projection")) {
    if (texts.projection == "polar") {
      request.chart_projection = ChartProjection::polar;
    } else if (texts.projection == "rectangular") {
      request.chart_projection = ChartProjection::rectangular;
    } else {
      throw Refusal("--projection", echoed(texts.projection) + " is neither polar nor rectangular");
    }
  }
  if (given(command, "--output")) {
    if (texts.output.empty()) throw Refusal("--output", "an empty file name");
    // A name that promises another kind of file (a picture such as .png) would get one it cannot
    // be opened as.
    const std::string suffix = suffix_of(texts.output);
    if (!suffix.empty() && suffix != kSvgSuffix && suffix != kTextSuffix) {
      throw Refusal("--output", echoed(texts.output) +
                                    " ends in neither .svg (the picture) nor .txt (the text "
                                    "chart); for a PNG, convert the SVG: rsvg-convert chart.svg "
                                    "-o chart.png");
    }
    request.output_path = texts.output;
  }
  ClockChoice clock(command, texts, system, request);
  request.clock = clock.clock();
  request.year = this_year(now, request.clock);
  if (given(command, "--date")) {
    request.chart_day = date_argument("--date", texts.date);
    const int year = static_cast<int>(request.chart_day->year());
    if (year <= kFirstYear || year >= kLastYear) {
      throw Refusal("--date", echoed(texts.date) + " lies outside 1901 to 2099");
    }
    request.year = year;
  }
  // The chart's hour lines run from 1 January to 1 January of the next year, local time, all
  // within the precise engine's span.
  if (given(command, "--year")) {
    request.year = year_argument(texts.year, {kFirstYear + 1, kLastYear - 1});
  }
  request.chart_offset = chart_offset(request.clock, request.year);
  if (given(command, "--target")) request.target = target_argument(texts.target);
  return request;
}

Request read_calculator(const CLI::App& app, const OptionTexts& texts, Instant now) {
  Request request;
  request.command = Command::calculator;
  if (!texts.precise) {
    if (given(app, "--year")) throw Refusal("--year", "only with --precise");
    throw Refusal("a command or --precise is missing (see meridane --help)");
  }
  request.year = this_year(now);
  if (given(app, "--year")) request.year = year_argument(texts.year, {kFirstYear, kLastYear});
  return request;
}

// Whether the word names one of the program's commands.
bool is_command_name(const CLI::App& app, std::string_view word) {
  return !app.get_subcommands(
                 [word](const CLI::App* command) { return command->get_name() == word; })
              .empty();
}

// "meridane" and the command's name, for the start of a message.
std::string speaker(std::string_view command_name) {
  return command_name.empty() ? "meridane" : "meridane " + std::string(command_name);
}

// The options that take no value: what follows them is not theirs.
bool is_flag(std::string_view argument) {
  return argument == "--precise" || argument == "--help" || argument == "-h";
}

// Every argument's bytes, checked once before anything reads them: a control character or text
// that is not UTF-8 cannot be shown back (in a message, a CSV cell, the chart's title), so it is
// refused, naming the command and the option the argument belongs to. And the command: the first
// word that is neither an option nor an option's value must name one, so that a word that is no
// command is refused as such rather than a later word taken for the command.
void check_arguments(std::span<const std::string> arguments, const CLI::App& app) {
  std::string command_name;
  std::string_view option;  // the option whose value the next argument may be
  for (const std::string& argument : arguments) {
    const std::string_view text = argument;
    const bool is_option = text.starts_with("--");
    if (const std::optional<FoundFault> fault = byte_fault(text)) {
      // The option's name, and the value alone after it: "--place=1?,2" is --place's '1?,2'.
      std::string_view name = option;
      std::string_view value = text;
      if (is_option) {
        const std::size_t equals = std::min(text.find('='), text.size());
        name = text.substr(0, equals);
        value = equals < text.size() ? text.substr(equals + 1) : text;
      }
      if (byte_fault(name)) name = {}, value = text;
      const std::string what = echoed(value) + " " + std::string(fault_words(fault->fault));
      throw Refusal(speaker(command_name) + ": " +
                    (name.empty() ? what : std::string(name) + ": " + what));
    }
    if (command_name.empty() && !text.starts_with('-') && option.empty()) {
      if (!is_command_name(app, text)) {
        throw Refusal("meridane: " + echoed(text) + " is not a command (see meridane --help)");
      }
      command_name = argument;
    }
    const bool takes_value = is_option && !is_flag(text) && text.find('=') == std::string::npos;
    option = takes_value ? text : std::string_view();
  }
}

// A parser's refusal in the program's words: the option and what is wrong with its values.
std::string parser_reason(const CLI::ParseError& error) {
  const std::string text = error.what();
  const std::size_t colon = text.find(':');
  const bool names_option = text.starts_with("-") && colon != std::string::npos;
  const std::string option = names_option ? text.substr(0, colon) : std::string();
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && names_option) {
    const bool too_many = text.find("received") != std::string::npos;
    return option + (too_many ? ": given more than once" : ": needs a value");
  }
  return printable(text);
}

// The first argument that neither the program nor the command took, in the words the program has
// always used for it; the caller makes it one line.
std::string unexpected_argument(const CLI::App& app, const CLI::ExtrasError& error) {
  for (const CLI::App* command : app.get_subcommands()) {
    const std::vector<std::string> extras = command->remaining();
    if (!extras.empty()) {
      const std::string name = speaker(command->get_name());
      return name + ": unexpected argument " + echoed(extras.front()) + " (see " + name +
             " --help)";
    }
  }
  // What the program itself did not take, after the command's name when there was one ("sun --
  // --place").
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  const std::string name = speaker(chosen.empty() ? "" : chosen.front()->get_name());
  const std::vector<std::string> extras = app.remaining();
  if (extras.empty()) return name + ": " + printable(error.what());
  return name + ": unexpected argument " + echoed(extras.front()) + " (see " + name + " --help)";
}

}  // namespace

Request parse_command_line(std::span<const std::string> arguments, Instant now,
                           const SystemZone& system) {
  CLI::App app(kDescription, "meridane");
  OptionTexts texts;
  app.add_flag("--precise", texts.precise, "the interactive calculator on the precise engine");
  add(app, "--year", texts.year, "with --precise: the year of the dates typed (default: this year)",
      "YEAR");
  app.require_subcommand(0, 1);
  const Commands commands = add_commands(app, texts);
  check_arguments(arguments, app);

  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  std::string command_name;
  try {
    app.parse(reversed);
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    if (chosen.empty()) return read_calculator(app, texts, now);
    const CLI::App& command = *chosen.front();
    command_name = command.get_name();
    if (texts.precise || given(app, "--year")) {
      throw Refusal(texts.precise ? "--precise" : "--year", "not with a command");
    }
    if (&command == commands.day) return read_day_command(command, texts, now, system);
    if (&command == commands.chart) {
      return read_chart_command(command, texts, arguments, now, system);
    }
    const std::map<const CLI::App*, Command> kinds = {
        {commands.sun, Command::sun},         {commands.mirror, Command::mirror},
        {commands.surface, Command::surface}, {commands.sunrise, Command::sunrise},
        {commands.table, Command::table},     {commands.track, Command::track},
        {commands.tracker, Command::tracker}};
    return read_place_command(kinds.at(&command), command, texts, now, system);
  } catch (const CLI::CallForHelp&) {
    Request request;
    request.help = app.help();
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    if (!chosen.empty()) request.name = chosen.front()->get_name();
    return request;
  } catch (const CLI::ExtrasError& error) {
    throw Refusal(one_line(unexpected_argument(app, error)));
  } catch (const CLI::ParseError& error) {
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    const std::string who = speaker(chosen.empty() ? "" : chosen.front()->get_name());
    throw Refusal(one_line(who + ": " + parser_reason(error)));
  } catch (const Refusal& refusal) {
    throw Refusal(one_line(speaker(command_name) + ": " + refusal.what()));
  }
}

}  // namespace meridane::cli
