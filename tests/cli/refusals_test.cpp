// Every refusal is one line on standard error that names the argument and what is wrong, with
// status 2 and nothing on standard output; help goes to standard output with status 0.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "command_output.h"

namespace meridane::cli {
namespace {

struct RefusalCase {
  std::vector<std::string> arguments;
  std::string line;  // the whole line on standard error, without its newline
};

const std::string kAt = "2026-06-21T12:00Z";

TEST(Refusals, OneLineNamingTheArgumentStatusTwoNothingOnStandardOutput) {
  const RefusalCase cases[] = {
      {{"sun", "--at", kAt}, "meridane sun: --place: missing (or set MERIDANE_PLACE)"},
      {{"mirror", "--place", "1,2", "--at", kAt}, "meridane mirror: --target: missing"},
      {{"surface", "--place", "1,2", "--at", kAt}, "meridane surface: --surface: missing"},
      {{"sunrise", "--place", "1,2", "--from", "2026-06-22", "--to", "2026-06-21", "--tz", "UTC"},
       "meridane sunrise: --to: comes before --from"},
      {{"sunrise", "--place", "1,2", "--date", "2026-06-21", "--from", "2026-06-21", "--to",
        "2026-06-22", "--tz", "UTC"},
       "meridane sunrise: --from: not with --date"},
      {{"sunrise", "--place", "1,2", "--to", "2026-06-22", "--date", "2026-06-21", "--tz", "UTC"},
       "meridane sunrise: --to: not with --date"},
      {{"sunrise", "--place", "1,2", "--from", "2026-06-21", "--tz", "UTC"},
       "meridane sunrise: --to: missing"},
      {{"sunrise", "--place", "1,2", "--to", "2026-06-21", "--tz", "UTC"},
       "meridane sunrise: --from: missing"},
      // A range's end that the engine or the zone cannot take, named as the argument it is.
      {{"sunrise", "--place", "1,2", "--from", "9999-12-30", "--to", "9999-12-31", "--offset", "12",
        "--engine", "classic"},
       "meridane sunrise: --to: 9999-12-31 lies outside the years 1 to 9999, the classic engine's "
       "span"},
      {{"sunrise", "--place", "1,2", "--from", "2011-12-30", "--to", "2011-12-30", "--tz",
        "Pacific/Apia"},
       "meridane sunrise: --from: '2011-12-30' is a date that Pacific/Apia skipped"},
      {{"sunrise", "--place", "1,2", "--from", "2026-06-21", "--to", "2026-02-30", "--tz", "UTC"},
       "meridane sunrise: --to: no such date: '2026-02-30'"},
      {{"sunrise", "--place", "1,2", "--from", "1899-12-31", "--to", "1900-01-02", "--tz", "UTC"},
       "meridane sunrise: --from: 1899-12-31 lies outside 1900-01-01 to 2100-12-31 in UTC, the "
       "precise engine's span"},
      {{"sunrise", "--place", "1,2", "--from", "2100-12-30", "--to", "2101-01-01", "--offset", "5"},
       "meridane sunrise: --to: 2101-01-01 lies outside 1900-01-01 to 2100-12-31 in UTC, the "
       "precise engine's span"},
      {{"day", "--date", "2026-02-30"}, "meridane day: --date: no such date: '2026-02-30'"},
      {{"sun", "--place", "1,2", "--at", "2026-02-30T12:00Z"},
       "meridane sun: --at: no such date in '2026-02-30T12:00Z'"},
      {{"sun", "--place", "91N,2E", "--at", kAt},
       "meridane sun: --place: latitude 91N is beyond 90"},
      {{"sun", "--place", "1,-181", "--at", kAt},
       "meridane sun: --place: longitude -181 is beyond 180"},
      {{"table", "--place", "1,2", "--from", kAt, "--to", kAt, "--step", "0m"},
       "meridane table: --step: a length of 0"},
      {{"table", "--place", "1,2", "--from", kAt, "--to", "2026-06-21T11:59Z", "--step", "1m"},
       "meridane table: --to: comes before --from"},
      {{"table", "--place", "1,2", "--from", kAt, "--to", kAt}, "meridane table: --step: missing"},
      {{"track", "--place", "1,2", "--every", "0"}, "meridane track: --every: a length of 0"},
      {{"track", "--place", "1,2", "--count", "0"},
       "meridane track: --count: '0' is not a count of rows: give 1 or more"},
      {{"track", "--place", "1,2", "--count", "-1"},
       "meridane track: --count: '-1' is not a count of rows: give 1 or more"},
      {{"sun", "--place", "1,2", "--at", kAt, "--engine", "fast"},
       "meridane sun: --engine: 'fast' is neither precise nor classic"},
      {{"sun", "--place", "1,2", "--at", kAt, "--format", "xml"},
       "meridane sun: --format: 'xml' is none of text, csv and json"},
      {{"sun", "--place", "1,2", "--at", kAt, "--engine", "classic", "--pressure", "1010"},
       "meridane sun: --pressure: the classic engine takes no conditions"},
      {{"sun", "--place", "1,2", "--at", kAt, "--dut1", "1.2"},
       "meridane sun: --dut1: 1.2 is not strictly between -0.9 and 0.9"},
      {{"sun", "--place", "1,2", "--at", kAt, "--dut1", "0.9"},  // the engine's own bound
       "meridane sun: --dut1: 0.9 is not strictly between -0.9 and 0.9"},
      {{"sun", "--place", "1,2", "--at", kAt, "--height", "100001"},
       "meridane sun: --height: 100001 is outside -1000 to 100000"},
      {{"sun", "--place", "1,2", "--at", kAt, "--tz", "../../etc/passwd"},
       "meridane sun: --tz: '../../etc/passwd' is not a time-zone name such as America/Toronto"},
      {{"sun", "--place", "1,2", "--at", "2026-03-08T02:30", "--tz", "America/Toronto"},
       "meridane sun: --at: the clocks skip 2026-03-08T02:30:00 in that zone (a change to "
       "daylight-saving time)"},
      {{"sun", "--place", "1,2", "--at", "1850-06-21T12:00Z"},
       "meridane sun: --at: 1850-06-21T12:00:00Z lies outside 1900-01-01 to 2100-12-31 in UTC, the "
       "precise engine's span"},
      // The instant as the user wrote it, though its UTC date (1899-12-31) is another.
      {{"sun", "--place", "1,2", "--at", "1900-01-01T01:00+05:00"},
       "meridane sun: --at: 1900-01-01T01:00:00+05:00 lies outside 1900-01-01 to 2100-12-31 in "
       "UTC, the precise engine's span"},
      {{"day", "--date", "1900-01-01", "--offset", "14"},
       "meridane day: --date: the noon of 1900-01-01, 1900-01-01T12:00:00+14:00, lies outside "
       "1900-01-01 to 2100-12-31 in UTC, the precise engine's span"},
      {{"day", "--date", "2101-01-01"},
       "meridane day: --date: 2101-01-01 lies outside 1900-01-01 to 2100-12-31 in UTC, the "
       "precise engine's span"},
      {{"sunrise", "--place", "1,2", "--date", "1899-06-21", "--offset", "1"},
       "meridane sunrise: --date: 1899-06-21 lies outside 1900-01-01 to 2100-12-31 in UTC, the "
       "precise engine's span"},
      // The classic engine takes the years 1 to 9999 on the clock shown.
      {{"sun", "--place", "1,2", "--engine", "classic", "--at", "0001-01-01T00:30+05:00", "--tz",
        "UTC"},
       "meridane sun: --at: 0000-12-31T19:30:00Z lies outside the years 1 to 9999, the "
       "classic engine's span"},
      {{"table", "--place", "1,2", "--engine", "classic", "--from", "9999-12-31T23:00Z", "--to",
        "9999-12-31T23:59Z", "--step", "1h", "--offset", "5"},
       "meridane table: --from: 10000-01-01T04:00:00+05:00 lies outside the years 1 to 9999, the "
       "classic engine's span"},
      {{"day", "--date", "0000-06-21", "--engine", "classic"},
       "meridane day: --date: 0000-06-21 lies outside the years 1 to 9999, the classic engine's "
       "span"},
      // Its sunset would fall on 10000-01-01, after the midnight that ends the date.
      {{"sunrise", "--place", "1,2", "--date", "9999-12-31", "--offset", "12", "--engine",
        "classic"},
       "meridane sunrise: --date: 9999-12-31 lies outside the years 1 to 9999, the classic "
       "engine's span"},
      {{"sun", "--place", "1,2", "--at", "2026-06-21T12:00:00.1234567891Z"},
       "meridane sun: --at: at most 9 decimals of a second"},
      {{"sun", "--place", "1,2", "--at", kAt, "--offset", "1", "--tz", "UTC"},
       "meridane sun: --offset: not with --tz: give one clock or the other"},
      {{"day", "--tz", "UTC", "--offset", "1"},
       "meridane day: --offset: not with --tz: give one clock or the other"},
      {{"sun", "--place", "1,2", "--at", kAt, "--colour"},
       "meridane sun: unexpected argument '--colour' (see meridane sun --help)"},
      {{"sun", "--place"}, "meridane sun: --place: needs a value"},
      {{"sun", "--place", "1,2", "--place", "3,4", "--at", kAt},
       "meridane sun: --place: given more than once"},
      {{"table", "--place", "1,2", "--from", kAt, "--to", kAt, "--step", "1m", "--step", "2m"},
       "meridane table: --step: given more than once"},
      // A word that is no command is refused as such, whatever later word names one.
      {{"moon"}, "meridane: 'moon' is not a command (see meridane --help)"},
      {{"moonrise", "--place", "1,2", "--until", "sunrise"},
       "meridane: 'moonrise' is not a command (see meridane --help)"},
      {{"--year", "2026", "moon", "sun"},
       "meridane: 'moon' is not a command (see meridane --help)"},
      {{"--year", "2026"}, "meridane: --year: only with --precise"},
      {{"--precise", "--year", "1899"}, "meridane: --year: 1899 is outside 1900 to 2100"},
      {{"--precise", "sun", "--place", "1,2", "--at", kAt},
       "meridane sun: --precise: not with a command"},
  };
  for (const RefusalCase& each : cases) {
    const ProcessResult run = meridane_run(each.arguments);
    std::string shown;
    for (const std::string& argument : each.arguments) shown += argument + " ";
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.output, "") << shown;
    ASSERT_FALSE(run.errors.empty()) << shown;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << shown << run.errors;
    const std::string line = run.errors.substr(0, run.errors.size() - 1);
    if (each.line.ends_with(": ")) {
      EXPECT_TRUE(line.starts_with(each.line)) << shown << line;
    } else {
      EXPECT_EQ(line, each.line) << shown;
    }
  }
}

// Each run's standard error is the one line expected, with status 2 and nothing written.
void expect_refusals(std::span<const RefusalCase> cases) {
  for (const RefusalCase& each : cases) {
    const ProcessResult run = meridane_run(each.arguments);
    std::string shown;
    for (const std::string& argument : each.arguments) shown += argument.substr(0, 60) + " ";
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.output, "") << shown;
    EXPECT_EQ(run.errors, each.line + "\n") << shown;
  }
}

// Longer than any line, within the system's limit of 128 KB for one argument.
const std::string kLong(100000, 'x');
const std::string kEchoOfLong = "'" + std::string(40, 'x') + "...'";

TEST(Refusals, BytesThatCannotBeShownAreRefusedAndEchoesArePrintableAndShort) {
  const RefusalCase cases[] = {
      // Control characters: C0 (a line break, an escape), DEL, and C1 written in UTF-8 (CSI).
      {{"sun", "--place", "1\n,2"}, "meridane sun: --place: '1?,2' holds a control character"},
      {{"sun", "--place", "1,2", "--at", "now\x1b[31m"},
       "meridane sun: --at: 'now?[31m' holds a control character"},
      {{"day", "--date", "2026-06-21\x7f"},
       "meridane day: --date: '2026-06-21?' holds a control character"},
      {{"day", "--date", "2026-06-21\xc2\x9b"},
       "meridane day: --date: '2026-06-21?' holds a control character"},
      // Not UTF-8: a stray byte, a shortest-form breach, a surrogate, a cut sequence.
      {{"sun", "--place=1\xff,2"}, "meridane sun: --place: '1?,2' is not UTF-8 text"},
      {{"sun", "--place", "1,2", "--tz", "Europe/\xc0\xafParis"},
       "meridane sun: --tz: 'Europe/??Paris' is not UTF-8 text"},
      {{"chart", "--place", "1,2", "--output", "\xed\xa0\x80.svg"},
       "meridane chart: --output: '???.svg' is not UTF-8 text"},
      {{"chart", "--place", "1,2", "--output", "chart\xe2\x82"},
       "meridane chart: --output: 'chart?"
       "?' is not UTF-8 text"},
      // Help asked with something after it, and an unknown option: echoed printable.
      {{"sun", "--help", "X\x1b[2J"}, "meridane sun: 'X?[2J' holds a control character"},
      {{"sun", "--col\x1bour"}, "meridane sun: '--col?our' holds a control character"},
      // A flag takes no value: what follows it is named as itself, not as the flag's.
      {{"--precise", "2026\x1b"}, "meridane: '2026?' holds a control character"},
      {{"--precise", "--year", "2026\x1b"}, "meridane: --year: '2026?' holds a control character"},
      // Text beyond the Latin letters is shown as it is.
      {{"sun", "--place", "1,2", "--engine",
        "pr\xc3\xa9"
        "cis"},
       "meridane sun: --engine: 'pr\xc3\xa9"
       "cis' is neither precise nor classic"},
      // A long argument is cut.
      {{"sun", "--place", "1,2", "--engine", kLong},
       "meridane sun: --engine: " + kEchoOfLong + " is neither precise nor classic"},
      {{"sun", "--place", "1,2", kLong},
       "meridane sun: unexpected argument " + kEchoOfLong + " (see meridane sun --help)"},
      {{"sun", "--place", "1," + std::string(200, '1')},
       "meridane sun: --place: longitude " + std::string(40, '1') + "... is beyond 180"},
      {{"track", "--place", "1,2", "--count", kLong},
       "meridane track: --count: " + kEchoOfLong + " is not a count of rows: give 1 or more"},
      // Names the library or the system quote whole are cut the same way.
      {{"sun", "--place", "1,2", "--tz", "Europe/" + kLong},
       "meridane sun: --tz: 'Europe/" + std::string(33, 'x') +
           "...' is not a time-zone name such as America/Toronto"},
      {{"sun", "--place", "1,2", "--tz", "Mars/" + std::string(60, 'x')},
       "meridane sun: --tz: no time zone 'Mars/" + std::string(35, 'x') +
           "...' in /usr/share/zoneinfo"},
      {{"chart", "--place", "1,2", "--output", kLong + ".svg"},
       "meridane chart: --output: cannot write " + kEchoOfLong + ": File name too long"},
  };
  expect_refusals(cases);
  // The system's zone, TZ, likewise.
  const ProcessResult system = meridane_run({"sun", "--place", "1,2"}, {"TZ=Mars/" + kLong});
  EXPECT_EQ(system.status, 2);
  EXPECT_EQ(system.errors, "meridane sun: TZ: 'Mars/" + std::string(35, 'x') +
                               "...' is not a time-zone name such as America/Toronto (or give "
                               "--offset or --tz)\n");
  // The program's own --help takes nothing after it.
  const ProcessResult help = meridane_run({"--help", "X\x1b[2J" + kLong});
  EXPECT_EQ(help.status, 2);
  EXPECT_EQ(help.errors, "meridane: unexpected argument 'X?[2J" + std::string(35, 'x') +
                             "...' (see meridane --help)\n");
}

TEST(Help, TheProgramListsTheCommandsAndEachCommandDescribesItself) {
  const ProcessResult overall = meridane_run({"--help"});
  EXPECT_EQ(overall.status, 0);
  for (const char* command :
       {"sun", "mirror", "surface", "sunrise", "day", "table", "track", "tracker", "chart"}) {
    EXPECT_NE(overall.output.find("\n  " + std::string(command) + " "), std::string::npos)
        << command;
    const ProcessResult one = meridane_run({command, "--help"});
    EXPECT_EQ(one.status, 0) << command;
    EXPECT_EQ(one.errors, "") << command;
    EXPECT_NE(one.output.find("Usage: meridane " + std::string(command)), std::string::npos)
        << one.output;
    EXPECT_NE(one.output.find("--format"), std::string::npos) << command;
  }
  // The break key as the calculator takes it: the end while a line is typed, nothing at a key.
  EXPECT_NE(overall.output.find("Ctrl+C ends the program while a\nline is typed, and is ignored "
                                "at a one-key prompt."),
            std::string::npos)
      << overall.output;
  const ProcessResult sun = meridane_run({"sun", "--help"});
  // The engine's help says that the classic engine ignores the year.
  EXPECT_NE(sun.output.find("ignores the year"), std::string::npos) << sun.output;
}

}  // namespace
}  // namespace meridane::cli
