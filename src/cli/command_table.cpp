/*
 * Describes the commands and their options as data, and builds the CLI11 subcommands from that
 * data. An option is a name, a placeholder for its value (empty for a flag) and its help; groups
 * that several commands take are defined once and joined into each command's list. command_entries
 * makes the table on its first call and keeps it. add_commands walks it to fill the parser, and
 * command_named walks it again to turn a word back into its Command, so a command's name is
 * written in one place for both. No value is read or checked here: the ranges and defaults in the
 * texts are only told to the user.
 */
#include "cli/command_table.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <stdexcept>

#include "chart/chart_frame.h"
#include "cli/command_line_run.h"
#include "cli/poll_answer.h"
#include "cli/tracker_arguments.h"
#include "cli/wait_events.h"
#include "cli/whole_file.h"

namespace meridane::cli {
namespace {

// A command's description runs the help's whole width, above its usage line.
constexpr std::size_t kLineWidth = 79;

// Shared by kEngine and by chart, which writes out its own --engine entry because it does not take
// the shared groups.
constexpr const char* kEngineHelp =
    "precise (default: the IAU's routines, to about an arcsecond; the elevation shown is the "
    "apparent one, refracted by the air, unless --geometric) or classic (the calculator's own "
    "method and arithmetic: the geometric elevation; it ignores the year, as the calculator "
    "does, and takes no --pressure, --temperature, --height or --dut1)";
// States no default, because its users differ: kAt appends " (default)", which lands on the
// closing "now", while chart's --at appends "(default: none)". The two examples are different
// instants: 12:00-05:00 is 17:00Z, and @1782043200 is 20625 days of 86400 seconds plus 43200, so
// 12:00Z on the same 21 June 2026.
constexpr const char* kTimeHelp =
    "ISO 8601 with Z or an offset (2026-06-21T12:00-05:00; seconds and up to 9 decimals "
    "optional), a local time (read on --offset, --tz or the system's zone), a clock time today "
    "on that clock (12:00, 12:00:30), seconds since 1970 (@1782043200), or now";
// Used by kTarget and by chart's own --target entry, so that both give the same order, elevation
// first.
constexpr const char* kTargetHelp =
    "elevation,bearing of the target from the mirror, degrees (bearing clockwise from true north)";

// The latitude within which a chart is polar unless asked, as its help says it: "23.44".
std::string tropic_latitude_text() {
  // Room for "23.44" and its terminating zero with some to spare; snprintf would cut a longer text
  // rather than run past the end. Taking the number from the chart's constant keeps the help in
  // step with it.
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", chart::kTropicLatitude);
  return text;
}

// A group of options written out where it is used.
using Options = std::vector<OptionEntry>;

// "day 0, civil-twilight 10, ...": poll's words and statuses.
std::string poll_answers_text() {
  // The comma goes in front of an answer once the text has something in it, so there is none at
  // either end: "day 0" first, then ", civil-twilight 10". An answer added to kPollAnswers shows
  // up in poll's help without a change here; its status should stay clear of 2, which the same
  // help gives to a bad argument.
  std::string text;
  for (const PollAnswer& answer : kPollAnswers) {
    if (!text.empty()) text += ", ";
    text += std::string(answer.word) + " " + std::to_string(answer.status);
  }
  return text;
}

// The groups of options that several commands share.

const OptionEntry kPlace[] = {
    {"--place", "PLACE",
     "latitude,longitude: 43.6N,79.3W (hemisphere letters, any case), 43.6,-79.3 (decimal "
     "degrees, north and east positive), 43:36N,79:18W (degrees:minutes[:seconds]), or any of "
     "them with a blank for the comma, 43.6N 79.3W (default: MERIDANE_PLACE)"},
};

// Also joined into tracker, beside that command's --from, --to and --step. This table only lists
// the two ways of giving the time; it does not make them exclude each other.
const OptionEntry kAt[] = {
    {"--at", "TIME", std::string(kTimeHelp) + " (default)"},
};

// An array even for one entry, so that it can be handed to joined() like the longer groups.
const OptionEntry kTarget[] = {{"--target", "E,B", kTargetHelp}};

// For example 30,180 is a surface tilted 30 degrees whose downward slope faces south, and 90,270 a
// vertical one facing west.
const OptionEntry kSurface[] = {
    {"--surface", "T,S",
     "tilt,slope of the surface, degrees: tilt from the horizontal (0 flat, 90 vertical), slope "
     "the bearing its downward slope faces (the way a ball would roll)"},
};

// --offset or --tz, never both (the reader says so).
const OptionEntry kClock[] = {
    {"--offset", "H",
     "hours from UTC, east positive (-5, 5.5, 5:45), for times and dates without an offset and "
     "for the times shown (default: the system's zone, TZ or else /etc/localtime)"},
    {"--tz", "ZONE",
     "an IANA time zone (America/Toronto), daylight-saving time included, for times and dates "
     "without an offset and for the times shown (default: the system's zone)"},
};

// A group of its own, apart from the clock and the air, because day takes the engine but no air
// conditions.
const OptionEntry kEngine[] = {{"--engine", "ENGINE", kEngineHelp}};

// Left out of poll and wait, whose answers are a word and a moment, and of chart, whose --format
// has other values (svg or text).
const OptionEntry kFormat[] = {
    {"--format", "FORMAT",
     "text (default: aligned, for people), csv (a header row, then one row per answer) or json "
     "(JSON Lines: one object per answer, keyed as the CSV header)"},
};

// In epoch form 2026-06-21T12:00Z is shown as 1782043200, whatever --offset or --tz say, since the
// count is from a fixed instant. poll does without this group because it prints a word and no
// time.
const OptionEntry kTimeFormat[] = {
    {"--time-format", "TIME_FORMAT",
     "iso (default: ISO 8601 on the clock of --offset, --tz or the system's zone) or epoch "
     "(seconds since 1970-01-01T00:00Z, as date +%s counts them; a number in JSON) for the "
     "times shown"},
};

// poll and wait take this group as well as the commands that print an elevation, because
// refraction shifts the sunrise and sunset they go by. --geometric has an empty placeholder: it is
// a flag and takes no value.
const OptionEntry kConditions[] = {
    {"--pressure", "HPA",
     "air pressure, hPa, for refraction (default 1010; 0: no air, the geometric elevation)"},
    {"--temperature", "C", "air temperature, degrees Celsius, for refraction (default 10)"},
    {"--geometric", "",
     "the geometric elevation, without refraction (the precise engine shows the apparent one by "
     "default; the classic engine's is always geometric)"},
    {"--height", "M",
     "height above sea level, metres (default 0): it moves the sun by its parallax alone, a few "
     "thousandths of a degree, and leaves the horizon of sunrise and sunset where it is (sunrise "
     "--dip auto lowers that horizon for the height)"},
    {"--dut1", "S", "UT1 - UTC, seconds (default: the IERS's for the date)"},
};

// The clock, the engine and the format, and the air: the last options of every command about the
// sun at a place.
std::vector<OptionEntry> shared_options() {
  // The order here is the order in the joined list. day, poll and wait need only some of these
  // groups and name them one by one, so a group added here does not reach them, nor chart.
  return joined({kClock, kEngine, kFormat, kTimeFormat, kConditions});
}

// Each row is the word typed, its Command, the description and the options. Command::calculator
// has no row, as no word starts it. Limits kept as constants (kWaitGrace, kWaitDays, kNoEventSoon,
// kFifoReaderWait) are put into the texts from the code, but other numbers are typed by hand and
// must be changed along with the behaviour: the years 1901 to 2099, the dip of 0 to 10 degrees,
// and statuses such as 129, 130, 141 and 143, which are 128 plus the signal's number (SIGHUP 1,
// SIGINT 2, SIGPIPE 13, SIGTERM 15).
std::vector<CommandEntry> make_command_entries() {
  // Made once and copied into the lists of the seven commands that end with it.
  const std::vector<OptionEntry> shared = shared_options();
  return {
      {"sun", Command::sun, "The sun's elevation and bearing at an instant.",
       joined({kPlace, kAt, shared})},
      {"mirror", Command::mirror,
       "The aim of a heliostat's flat mirror (the direction of its perpendicular) that throws "
       "sunlight onto a target.",
       joined({kPlace, kAt, kTarget, field_options(), shared})},
      {"surface", Command::surface,
       "The angle at which sunlight strikes a tilted surface, and its insolation factor (percent "
       "of the sunlight on a surface facing the sun).",
       joined({kPlace, kAt, kSurface, shared})},
      {"sunrise", Command::sunrise,
       "A local date's daylight (the date at --offset, --tz or the system's zone; today by "
       "default; with --from and --to, each date of that range, a row each): its sunrise, the "
       "sun's upward crossing within the date, and the sunset that ends that daylight, even "
       "after midnight (then with its own date); the solar noon and the sun's elevation then; "
       "the sunrise and sunset bearings; the day's length. By default sunrise and sunset are the "
       "sun's upper limb on the horizon, refracted by the air (precise), or the centre at -0.75 "
       "degrees (classic). A date that begins with the sun up reports the sunset within it; "
       "every missing value has a note.",
       joined({kPlace,
               Options{
                   {"--date", "DATE", "the local date, YYYY-MM-DD (default: today)"},
                   {"--from", "DATE",
                    "instead of --date, with --to: the first of a range of local dates, one row "
                    "each"},
                   {"--to", "DATE", "the range's last local date, included"},
                   {"--elevation", "DEG",
                    "instead of the default rule, the sun centre's geometric elevation at "
                    "sunrise and sunset, degrees, whatever the air: -6, -12, -18 for the "
                    "twilights, or a local horizon"},
                   {"--dip", "DEG",
                    "the default rule on a horizon this far below the level, degrees (0 to 10), "
                    "as an observer above the surroundings sees it (a mountain top, a tower's "
                    "receiver); auto: the dip of the sea horizon from --height, 1.76 arcminutes "
                    "times the square root of the metres (without air the geometric dip) "
                    "(default 0: the sea horizon at sea level)"},
               },
               shared})},
      {"day", Command::day,
       "The sun's declination and the equation of time (minutes, positive when the sundial is "
       "ahead of the clock) at local noon of a date (on --offset, --tz or the system's zone).",
       joined({Options{{"--date", "DATE", "the date, YYYY-MM-DD (default: today)"}}, kClock,
               kEngine, kFormat, kTimeFormat})},
      {"table", Command::table,
       "Rows of the sun (and, when asked, the mirror aim and the surface's strike) from --from "
       "up to and including --to at steps of --step. Streams: any length in constant memory.",
       joined({kPlace,
               Options{
                   {"--from", "TIME", "the first row's time: " + std::string(kTimeHelp)},
                   {"--to", "TIME", "the last row's time at the latest"},
                   {"--step", "STEP",
                    "30s, 10m, 1h, 1d (seconds without a unit); whole days step on the local "
                    "calendar, at the same clock time each date"},
               },
               kTarget, kSurface, field_options(), shared})},
      {"track", Command::track,
       "The live feed for a controller: one row of the time, the sun and the mirror aim at "
       "once, then one at every tick of the system clock (whole multiples of --every in UTC), "
       "each written out as it is made. SIGINT or SIGTERM end it after the current row (at once "
       "if the output takes nothing), with status 0; a reader that goes away, with 141; a "
       "hang-up, with 129.",
       joined({kPlace, kTarget,
               Options{
                   {"--every", "STEP", "the tick: 1s (default), 0.5s, 1m, ..."},
                   {"--count", "N", "end after this many rows"},
               },
               field_options(),
               Options{
                   {"--tracker", "",
                    "rows of a single-axis tracker (as meridane tracker writes them, the "
                    "rotation 0 at night) in place of the sun's"},
               },
               mount_options(), shared})},
      {"tracker", Command::tracker,
       "A single-axis tracker's rotation and its panel's tilt, azimuth and angle of incidence, "
       "at --at or from --from to --to at steps of --step, with backtracking on level or "
       "sloping ground, from sunrise to sunset. The mount options are pvlib's singleaxis "
       "arguments, with its names, signs and defaults: rotations are right-handed about the "
       "axis, so that for an axis heading south positive turns the panel west.",
       joined({kPlace, kAt,
               Options{
                   {"--from", "TIME", "the first row's time, as --at"},
                   {"--to", "TIME", "the last row's time at the latest"},
                   {"--step", "STEP", "30s, 10m, 1h, 1d (seconds without a unit)"},
               },
               mount_options(), shared})},
      {"poll", Command::poll,
       "Whether it is day, civil, nautical or astronomical twilight, or night, at a place and "
       "instant: day by the sunrise rule (from sunrise to sunset, as meridane sunrise gives "
       "them), the twilights by the sun centre's geometric elevation down to -6, -12 and -18 "
       "degrees. Prints the word and says it in its exit status, for a shell's if and case: " +
           poll_answers_text() + " (2 for a bad argument).",
       joined({kPlace, kAt, kClock, kEngine, kConditions})},
      {"wait", Command::wait,
       "Sleeps until the next --until event at the place, moved earlier by --before or later by "
       "--after, and ends with status 0 at that moment (at once for a moment passed less than " +
           std::to_string(kWaitGrace.count()) +
           " second ago); it says the moment first, on standard error (on standard output with "
           "--print). Sunrise and sunset are meridane sunrise's, the twilights' dawns and dusks "
           "the sun centre's crossings of -6, -12 and -18 degrees. It waits through changes of "
           "the system's clock and suspends of the machine (a moment passed while the machine "
           "slept ends the wait at once, late); SIGINT ends it with status 130, SIGTERM with "
           "143, a hang-up with 129. An event that does not come within the next " +
           std::to_string(kWaitDays.count()) +
           " days (a sunrise in a polar night) ends it at "
           "once with status " +
           std::to_string(kNoEventSoon) + ".",
       joined({kPlace,
               Options{
                   {"--until", "EVENT", wait_events_text()},
                   {"--elevation", "DEG",
                    "with --until rising or setting: the sun centre's geometric elevation to "
                    "cross, degrees, whatever the air"},
                   {"--before", "LENGTH",
                    "the moment this long before the event: 10m, 1h30m (at most 1d)"},
                   {"--after", "LENGTH", "the moment this long after the event (at most 1d)"},
                   {"--print", "",
                    "the moment alone on a line of standard output, in place of the line on "
                    "standard error"},
                   {"--dry-run", "", "say the moment and end at once, without waiting"},
               },
               kClock, kEngine, kTimeFormat, kConditions})},
      {"chart", Command::chart,
       "The sun-path chart of a place: the sun's paths on 21 June, 21 March, 23 September and 21 "
       "December (and --date), the figure-eights of the clock's hours through the year, the "
       "sunrise and sunset bearings, and the target; an SVG picture, or text of 80x24.",
       joined({kPlace,
               Options{
                   {"--year", "YEAR",
                    "the year of the solstices and equinoxes, 1901 to 2099 (default: the year "
                    "of --date, else this year)"},
                   {"--date", "DATE", "a day to draw besides them, YYYY-MM-DD"},
                   {"--target", "E,B", kTargetHelp},
                   {"--at", "TIME",
                    "an instant whose sun the chart marks (@ in the text chart), labelled with its "
                    "time on the chart's clock, or said in the legend to be below the horizon: " +
                        std::string(kTimeHelp) + " (default: none)"},
                   {"--output", "FILE",
                    "the file to write (default: standard output), named .svg or .txt (any "
                    "case) or without a suffix, whole or not at all: through a new file beside "
                    "it, renamed over it when complete; a FIFO or a device is written directly "
                    "(a FIFO waits at most " +
                        std::to_string(kFifoReaderWait.count()) + " seconds for a reader)"},
                   // The chart says in words of its own what its clock is for.
                   {"--offset", "H",
                    "the clock of the hours and the days: hours from UTC, east positive (-5, "
                    "5.5, 5:45; default: the system zone's standard time)"},
                   {"--tz", "ZONE",
                    "an IANA time zone (America/Toronto) whose standard time is the clock of "
                    "the hours and the days: daylight-saving time would cut the figure-eights "
                    "in two"},
                   {"--engine", "ENGINE", kEngineHelp},
                   {"--format", "FORMAT",
                    "svg (an SVG 1.1 picture of 800x500) or text (80 columns by 24 lines); "
                    "default svg when --output ends in .svg (any case), else text"},
                   {"--projection", "PROJECTION",
                    "polar (the horizon a circle around the zenith, north up, east to the right, "
                    "as on a plan) or rectangular (bearing across, elevation up); default polar "
                    "within the tropics (latitude under " +
                        tropic_latitude_text() + " degrees either side), else rectangular"},
               }})},
  };
}

// Options that stand before any command. They belong to the calculator, which is started by
// --precise and not by a word of its own.
const OptionEntry kProgramOptions[] = {
    {"--precise", "", "the interactive calculator on the precise engine"},
    {"--year", "YEAR", "with --precise: the year of the dates typed (default: this year)"},
};

}  // namespace

// The table is a local static, so it is built on the first call, once even with several threads,
// and the span stays valid until the program ends. Call it only once main is running: the option
// groups above are filled during static initialization, and a call from another file's initializer
// could come before them and join empty entries.
std::span<const CommandEntry> command_entries() {
  static const std::vector<CommandEntry> kCommands = make_command_entries();
  return kCommands;
}

// Views the static array directly, so this span too outlives its callers.
std::span<const OptionEntry> program_options() { return kProgramOptions; }

// The program's options go on the app itself and a command's on its own subcommand, so the same
// name can mean different things in two commands, as --elevation does in sunrise and wait. Within
// one command a name must be unique, because CLI11 throws on a second option of the same name:
// this is why chart, with its own --offset and --tz, must not also join kClock.
void add_commands(CLI::App& app, OptionTexts& texts) {
  texts.add(app, program_options());
  for (const CommandEntry& entry : command_entries()) {
    // The app owns the subcommand, and this pointer only borrows it to add the options. The
    // description is broken into lines here, before CLI11 gets it; the options' texts are passed
    // on as they are.
    CLI::App* command =
        app.add_subcommand(std::string(entry.name), wrapped(entry.description, kLineWidth));
    texts.add(*command, entry.options);
  }
}

// The match is exact, case included, and the first row wins, so names in the table must be unique.
// The name is expected to come from a subcommand that add_commands registered from this same
// table. A miss is therefore a mistake in the program and not in the user's typing, which is why
// it throws logic_error rather than a Refusal.
Command command_named(std::string_view name) {
  for (const CommandEntry& entry : command_entries()) {
    if (entry.name == name) return entry.command;
  }
  throw std::logic_error("no command " + std::string(name));
}

}  // namespace meridane::cli
