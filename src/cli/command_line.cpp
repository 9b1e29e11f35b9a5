#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "cli/argument_text.h"
#include "cli/command_table.h"
#include "cli/duration_argument.h"
#include "cli/engine_span.h"
#include "cli/environment.h"
#include "cli/event_arguments.h"
#include "cli/number_arguments.h"
#include "cli/number_text.h"
#include "cli/place_argument.h"
#include "cli/refusal.h"
#include "cli/time_forms.h"
#include "cli/tracker_arguments.h"

namespace meridane::cli {
namespace {

using std::chrono::seconds;

// The precise engine's span of years (its Earth ephemeris is fitted there).
using precise::kFirstYear;
using precise::kLastYear;

constexpr const char* kDescription =
    "Meridane: the sun's position and its uses. Without a command, the interactive calculator.";

// The text a command's place is read from and the name its refusal gives: --place, else
// MERIDANE_PLACE. Refused when neither gives one, before any other option is read.
struct PlaceText {
  std::string text;
  std::string_view argument;
};

PlaceText place_text(const CLI::App& command, const OptionTexts& texts,
                     const Environment& environment) {
  if (given(command, "--place")) return {texts["--place"], "--place"};
  if (environment.place && !environment.place->empty()) return {*environment.place, kPlaceVariable};
  throw Refusal("--place", "missing (or set " + std::string(kPlaceVariable) + ")");
}

Place read_place(const PlaceText& place) {
  try {
    return place_argument(place.text, place.argument);
  } catch (const Refusal& refusal) {
    if (place.argument != kPlaceVariable) throw;
    throw Refusal(std::string(refusal.what()) + " (or give --place)");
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
    if (given(command, "--offset")) given_ = Zone::fixed(offset_argument(texts["--offset"]));
    if (given(command, "--tz")) given_ = zone_argument(texts["--tz"]);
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
    const std::optional<Engine> engine = engine_named(texts["--engine"]);
    if (!engine)
      throw Refusal("--engine", echoed(texts["--engine"]) + " is neither precise nor classic");
    request.engine = *engine;
  }
}

void read_output(const CLI::App& command, const OptionTexts& texts, Request& request) {
  read_engine(command, texts, request);
  if (given(command, "--format")) {
    static const std::map<std::string, Format> kFormats = {
        {"text", Format::text}, {"csv", Format::csv}, {"json", Format::json}};
    const auto found = kFormats.find(texts["--format"]);
    if (found == kFormats.end()) {
      throw Refusal("--format", echoed(texts["--format"]) + " is none of text, csv and json");
    }
    request.format = found->second;
  }
  if (given(command, "--time-format")) {
    const std::string& time_format = texts["--time-format"];
    if (time_format == "epoch") {
      request.time_format = TimeFormat::epoch;
    } else if (time_format != "iso") {
      throw Refusal("--time-format", echoed(time_format) + " is neither iso nor epoch");
    }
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
      {"--pressure", texts["--pressure"], precise::kPressures, conditions.pressure},
      {"--temperature", texts["--temperature"], precise::kTemperatures, conditions.temperature},
      {"--height", texts["--height"], precise::kHeights, conditions.height},
      {"--dut1", texts["--dut1"], precise::kDut1s, dut1},
  };
  if (texts.flag("--geometric")) conditions.refraction = precise::Refraction::off;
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
  if (const std::optional<Instant> instant = epoch_argument(option, text)) {
    shown = clock.clock();
    return *instant;
  }
  // A clock time today: the date now on the command's clock, at that reading.
  if (const std::optional<std::chrono::microseconds> time_of_day =
          clock_time_argument(option, text)) {
    shown = clock.clock();
    return instant_of(option, shown, std::chrono::local_days(shown.date_of(now)) + *time_of_day);
  }
  // A time with its offset is read by it, and shown at it unless a clock was given; one without is
  // read and shown on the command's clock.
  const TimeText time = time_argument(option, text);
  const std::optional<Zone> reading_clock =
      time.offset ? clock.given_clock() : std::optional<Zone>(clock.clock());
  shown = shown_clock(time, reading_clock);
  return instant_argument(option, time, reading_clock);
}

// The rows of table and tracker: from --from up to --to at steps of --step, all three required.
// The rows are shown on the clock of --from; the one --to was written on does not matter.
void read_steps(const CLI::App& command, const OptionTexts& texts, ClockChoice& clock, Instant now,
                Request& request) {
  require(command, {"--from", "--to", "--step"});
  request.from = read_instant(command, "--from", texts["--from"], clock, now, request.clock);
  Zone clock_of_to = request.clock;
  request.to = read_instant(command, "--to", texts["--to"], clock, now, clock_of_to);
  request.step = duration_argument("--step", texts["--step"]);
  if (request.to < request.from) throw Refusal("--to", "comes before --from");
}

// The local date of --date, today on the clock when it is not given. The classic engine takes
// the years 1 to 9999 (the precise engine's span is checked where it computes).
std::chrono::year_month_day read_date(const CLI::App& command, const OptionTexts& texts,
                                      const Zone& clock, Instant now, Engine engine) {
  if (!given(command, "--date")) return clock.date_of(now);
  const std::chrono::year_month_day date = date_argument("--date", texts["--date"]);
  if (engine == Engine::classic && !span_years(engine).holds(static_cast<int>(date.year()))) {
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
  request.date = date_argument("--from", texts["--from"]);
  request.last_date = date_argument("--to", texts["--to"]);
  if (std::chrono::sys_days(*request.last_date) < std::chrono::sys_days(request.date)) {
    throw Refusal("--to", "comes before --from");
  }
  // Every date of a range is refused before the first row is written: its ends lie within the
  // engine's years.
  const SpanYears years = span_years(request.engine);
  for (const auto& [option, date] :
       {std::pair{"--from", request.date}, std::pair{"--to", *request.last_date}}) {
    if (!years.holds(static_cast<int>(date.year()))) {
      throw Refusal(option, outside_span(request.engine, iso_date(date).view()));
    }
  }
}

// The tracker of tracker and track --tracker (--mount: single-axis by default, or polar), and the
// note of what its --slope gave.
void read_tracker_into(const CLI::App& command, const OptionTexts& texts, Request& request) {
  if (given(command, "--mount")) {
    const std::string& mount = texts["--mount"];
    if (mount == "polar") {
      for (const OptionEntry& option : mount_options()) {
        if (option.name != "--mount" && given(command, option.name)) {
          throw Refusal(option.name, "not with --mount polar: it describes a single-axis tracker");
        }
      }
      request.mount = Mount::polar;
      return;
    }
    if (mount != "single-axis") {
      throw Refusal("--mount", echoed(mount) + " is neither single-axis nor polar");
    }
  }
  TrackerReading reading = read_tracker(command, texts);
  request.tracker = reading.mount;
  if (!reading.slope_note.empty()) request.notes.push_back(std::move(reading.slope_note));
}

Request read_place_command(Command kind, const CLI::App& command, const OptionTexts& texts,
                           Instant now, const Environment& environment) {
  Request request;
  request.command = kind;
  request.name = command.get_name();
  const PlaceText place = place_text(command, texts, environment);
  read_output(command, texts, request);
  read_conditions(command, texts, request);
  request.place = read_place(place);
  ClockChoice clock(command, texts, environment.zone, request);

  switch (kind) {
    case Command::sun:
    case Command::mirror:
    case Command::surface:
    case Command::poll:
      if (kind == Command::mirror && !given(command, "--heliostat") &&
          !given(command, "--receiver")) {
        require(command, {"--target"});
      }
      if (kind == Command::surface) require(command, {"--surface"});
      request.at = read_instant(command, "--at", texts["--at"], clock, now, request.clock);
      break;
    case Command::sunrise:
      request.clock = clock.clock();
      read_sunrise_dates(command, texts, now, request);
      if (given(command, "--elevation")) {
        request.event_elevation = number_argument("--elevation", texts["--elevation"], kElevations);
      }
      if (given(command, "--dip")) read_dip(command, texts, request);
      break;
    case Command::table: read_steps(command, texts, clock, now, request); break;
    case Command::tracker:
      // One row at --at (now when not given), or the rows of --from, --to and --step.
      if (!given(command, "--from") && !given(command, "--to") && !given(command, "--step")) {
        request.at = read_instant(command, "--at", texts["--at"], clock, now, request.clock);
      } else {
        if (given(command, "--at")) throw Refusal("--at", "not with --from, --to and --step");
        read_steps(command, texts, clock, now, request);
      }
      read_tracker_into(command, texts, request);
      break;
    case Command::track:
      request.clock = clock.clock();
      if (texts.flag("--tracker")) {
        for (const char* sight : {"--target", "--heliostat", "--receiver"}) {
          if (given(command, sight)) throw Refusal(sight, "not with --tracker");
        }
        read_tracker_into(command, texts, request);
      } else if (any_tracker_option(command)) {
        throw Refusal("--tracker", "missing: the mount options describe a tracker's feed");
      }
      if (given(command, "--every")) request.every = duration_argument("--every", texts["--every"]);
      if (given(command, "--count")) request.count = count_argument(texts["--count"]);
      break;
    case Command::wait:
      request.clock = clock.clock();
      request.wait = read_wait(command, texts, request);
      break;
    case Command::calculator:
    case Command::day:
    case Command::chart: break;
  }
  if (given(command, "--target")) request.target = target_argument(texts["--target"]);
  if (given(command, "--surface")) request.surface = surface_argument(texts["--surface"]);
  if (const std::optional<Direction> field = read_field(command, texts)) {
    request.target = field;
  }
  return request;
}

Request read_day_command(const CLI::App& command, const OptionTexts& texts, Instant now,
                         const Environment& environment) {
  Request request;
  request.command = Command::day;
  request.name = command.get_name();
  read_output(command, texts, request);
  ClockChoice clock(command, texts, environment.zone, request);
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
                           const Environment& environment) {
  Request request;
  request.command = Command::chart;
  request.name = command.get_name();
  request.chart_command = shell_words(arguments);
  request.place = read_place(place_text(command, texts, environment));
  read_engine(command, texts, request);
  if (given(command, "--format")) {
    if (texts["--format"] == "svg") {
      request.chart_format = ChartFormat::svg;
    } else if (texts["--format"] != "text") {
      throw Refusal("--format", echoed(texts["--format"]) + " is neither svg nor text");
    }
  } else if (suffix_of(texts["--output"]) == kSvgSuffix) {
    request.chart_format = ChartFormat::svg;
  }
  if (given(command, "--projection")) {
    if (texts["--projection"] == "polar") {
      request.chart_projection = ChartProjection::polar;
    } else if (texts["--projection"] == "rectangular") {
      request.chart_projection = ChartProjection::rectangular;
    } else {
      throw Refusal("--projection",
                    echoed(texts["--projection"]) + " is neither polar nor rectangular");
    }
  }
  if (given(command, "--output")) {
    if (texts["--output"].empty()) throw Refusal("--output", "an empty file name");
    // A name that promises another kind of file (a picture such as .png) would get one it cannot
    // be opened as.
    const std::string suffix = suffix_of(texts["--output"]);
    if (!suffix.empty() && suffix != kSvgSuffix && suffix != kTextSuffix) {
      throw Refusal("--output", echoed(texts["--output"]) +
                                    " ends in neither .svg (the picture) nor .txt (the text "
                                    "chart); for a PNG, convert the SVG: rsvg-convert chart.svg "
                                    "-o chart.png");
    }
    request.output_path = texts["--output"];
  }
  ClockChoice clock(command, texts, environment.zone, request);
  request.clock = clock.clock();
  request.year = this_year(now, request.clock);
  // The chart's hour lines run from 1 January to 1 January of the next year, local time, all
  // within the precise engine's span: a year of it but its first and its last.
  constexpr Range kChartYears{kFirstYear + 1, kLastYear - 1};
  if (given(command, "--date")) {
    request.chart_day = date_argument("--date", texts["--date"]);
    const int year = static_cast<int>(request.chart_day->year());
    if (!kChartYears.contains(year)) {
      throw Refusal("--date", echoed(texts["--date"]) + " lies outside " +
                                  shown_number(kChartYears.low) + " to " +
                                  shown_number(kChartYears.high));
    }
    request.year = year;
  }
  if (given(command, "--year")) request.year = year_argument(texts["--year"], kChartYears);
  request.chart_offset = chart_offset(request.clock, request.year);
  if (given(command, "--target")) request.target = target_argument(texts["--target"]);
  if (given(command, "--at")) {
    Zone shown = request.clock;  // the chart shows it on its own clock, whatever the text's offset
    request.chart_mark = read_instant(command, "--at", texts["--at"], clock, now, shown);
  }
  return request;
}

Request read_calculator(const CLI::App& app, const OptionTexts& texts, Instant now) {
  Request request;
  request.command = Command::calculator;
  if (!texts.flag("--precise")) {
    if (given(app, "--year")) throw Refusal("--year", "only with --precise");
    throw Refusal("a command or --precise is missing (see meridane --help)");
  }
  request.year = this_year(now);
  if (given(app, "--year")) request.year = year_argument(texts["--year"], {kFirstYear, kLastYear});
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
                           const Environment& environment) {
  CLI::App app(kDescription, "meridane");
  OptionTexts texts;
  app.require_subcommand(0, 1);
  add_commands(app, texts);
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
    if (texts.flag("--precise") || given(app, "--year")) {
      throw Refusal(texts.flag("--precise") ? "--precise" : "--year", "not with a command");
    }
    switch (const Command kind = command_named(command_name)) {
      case Command::day: return read_day_command(command, texts, now, environment);
      case Command::chart: return read_chart_command(command, texts, arguments, now, environment);
      default: return read_place_command(kind, command, texts, now, environment);
    }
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
