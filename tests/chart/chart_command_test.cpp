// The chart command through the built program: its output in both formats, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "chart/svg_checkers.h"
#include "chart/svg_numbers.h"
#include "cli/argument_text.h"
#include "support/process.h"
#include "support/scoped_places.h"

namespace meridane::chart {
namespace {

std::string file_text(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string golden(const std::string& name) {
  return file_text(std::string(MERIDANE_SOURCE_DIR) + "/tests/chart/golden/" + name + ".txt");
}

// On UTC as the system's zone, so that a chart without --offset or --tz is the same on every
// machine.
ProcessResult chart(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "chart");
  return run_process_in_environment(MERIDANE_BINARY, arguments, "", {"TZ=UTC", "MERIDANE_PLACE"});
}

TEST(ChartCommand, DrawsTheReviewedTextChartsOnTheZonesStandardTime) {
  // The command of each reviewed chart, and the same through the zone's name: the hours and
  // days of a chart are on standard time whatever daylight-saving time does.
  struct Case {
    const char* golden;
    const char* place;
    const char* offset;
    const char* zone;
  };
  static const Case kCases[] = {
      {"toronto", "43.65,-79.38", "-5", "America/Toronto"},
      {"sydney", "-33.87,151.21", "10", "Australia/Sydney"},
      {"mumbai", "19.08,72.88", "5.5", "Asia/Kolkata"},
      {"quito", "-0.18,-78.47", "-5", "America/Guayaquil"},
      {"longyearbyen", "78.22,15.65", "1", "Arctic/Longyearbyen"},
  };
  for (const Case& c : kCases) {
    for (const std::vector<std::string>& clock : {std::vector<std::string>{"--offset", c.offset},
                                                  std::vector<std::string>{"--tz", c.zone}}) {
      std::vector<std::string> arguments = {"--place", c.place,    "--year",
                                            "2026",    "--format", "text"};
      arguments.insert(arguments.end(), clock.begin(), clock.end());
      const ProcessResult result = chart(arguments);
      EXPECT_EQ(result.status, 0) << c.golden << " " << clock[0] << ": " << result.errors;
      EXPECT_EQ(result.output, golden(c.golden)) << c.golden << " " << clock[0];
      EXPECT_EQ(result.errors, "");
    }
  }
}

TEST(ChartCommand, WritesAnSvgFileThatNamesTheCommandThatMadeIt) {
  const TemporaryDirectory folder;
  const std::string file = folder.file("toronto.svg");
  const ProcessResult result =
      chart({"--place", "43.65N,79.38W", "--tz", "America/Toronto", "--year", "2026", "--date",
             "2026-11-10", "--target", "30,200", "--output", file});
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output, "");  // the picture went to the file
  EXPECT_EQ(xml_complaints(file), "");
  const std::string svg = file_text(file);
  EXPECT_NE(svg.find("<desc>Made by: meridane chart --place 43.65N,79.38W --tz America/Toronto "
                     "--year 2026 --date 2026-11-10 --target 30,200 --output " +
                     file + "</desc>"),
            std::string::npos);
  EXPECT_NE(svg.find("10 Nov: rise "), std::string::npos);
  EXPECT_NE(svg.find("target: elevation 30, bearing 200"), std::string::npos);
}

TEST(ChartCommand, TheFormatFollowsTheFileNameUnlessGiven) {
  const TemporaryDirectory folder;
  struct Case {
    std::vector<std::string> arguments;
    bool svg;
  };
  const Case kCases[] = {
      {{"--output", folder.file("a.svg")}, true},
      {{"--output", folder.file("c.SVG")}, true},
      {{"--output", folder.file("d.Svg")}, true},
      {{"--output", folder.file("a.txt")}, false},
      {{"--output", folder.file("A.TXT")}, false},
      {{"--output", folder.file("no-suffix")}, false},
      {{"--output", folder.file("b.svg"), "--format", "text"}, false},
      {{"--output", folder.file("b.txt"), "--format", "svg"}, true},
      {{}, false},
      {{"--format", "svg"}, true},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> arguments = {"--place", "-33.9,151.2", "--year", "2026"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult result = chart(arguments);
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string written = c.arguments.size() >= 2 && c.arguments[0] == "--output"
                                    ? file_text(c.arguments[1])
                                    : result.output;
    EXPECT_EQ(written.rfind("<?xml", 0) == 0, c.svg) << written.substr(0, 80);
    EXPECT_EQ(written.rfind("Sun paths at 33.90S 151.20E, 2026", 0) == 0, !c.svg)
        << written.substr(0, 80);
  }
}

TEST(ChartCommand, ArgumentsShownInThePictureNeverBreakItsXml) {
  // Control bytes and bytes that are not UTF-8 in the file's name, which the picture's desc
  // element repeats: shown as '?', or the argument refused whole.
  const TemporaryDirectory folder;
  for (const std::string name :
       {"tab\there.svg", "bell\a.svg", "latin1-\xe9t\xe9.svg", "cut-\xe2\x82.svg",
        "escape-\x1b[31m.svg", "nul-like-\x7f.svg", "x<y&z\"w'.svg"}) {
    const std::string file = folder.file(name);
    const ProcessResult result = chart({"--place", "1,1", "--year", "2026", "--output", file});
    if (result.status == 2) {
      EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
      EXPECT_FALSE(std::filesystem::exists(file)) << name;
      continue;
    }
    ASSERT_EQ(result.status, 0) << name << ": " << result.errors;
    EXPECT_EQ(xml_complaints(file), "") << name;
    EXPECT_EQ(render_png(file, folder.file("rendered.png")), "") << name;
  }
}

TEST(ChartCommand, TheProjectionIsPolarWithinTheTropicsUnlessAsked) {
  struct Case {
    const char* place;
    const char* projection;  // empty: the place's own
    bool polar;
  };
  static const Case kCases[] = {
      {"19.08,72.88", "", true},
      {"-23.4,-46.6", "", true},
      {"23.5,0", "", false},
      {"-33.87,151.21", "", false},
      {"19.08,72.88", "rectangular", false},
      {"43.65,-79.38", "polar", true},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> arguments = {"--place", c.place, "--year", "2026"};
    if (*c.projection) arguments.insert(arguments.end(), {"--projection", c.projection});
    const ProcessResult text = chart(arguments);
    ASSERT_EQ(text.status, 0) << text.errors;
    // The polar chart's second line is its north; the rectangular one's its top elevation.
    const std::string second = text.output.substr(text.output.find('\n') + 1, 24);
    EXPECT_EQ(second == std::string(23, ' ') + "N", c.polar) << c.place << " " << second;
    arguments.insert(arguments.end(), {"--format", "svg"});
    const ProcessResult svg = chart(arguments);
    ASSERT_EQ(svg.status, 0) << svg.errors;
    EXPECT_EQ(svg.output.find(" r=\"185\"") != std::string::npos, c.polar) << c.place;
  }
}

TEST(ChartCommand, TheClassicEngineDrawsTheSameSkyToAFewCells) {
  const std::vector<std::string> arguments = {"--place", "43.65,-79.38", "--year",
                                              "2026",    "--offset",     "-5"};
  std::vector<std::string> classic_arguments = arguments;
  classic_arguments.insert(classic_arguments.end(), {"--engine", "classic"});
  const ProcessResult precise = chart(arguments);
  const ProcessResult classic = chart(classic_arguments);
  ASSERT_EQ(classic.status, 0) << classic.errors;
  // The methods differ by tenths of a degree, which moves a path into the next cell here and
  // there: a few cells of the 1,400 in the sky.
  std::istringstream classic_lines(classic.output);
  std::istringstream precise_lines(precise.output);
  std::string a, b;
  std::size_t differing = 0;
  while (std::getline(classic_lines, a) && std::getline(precise_lines, b)) {
    a.resize(80, ' ');
    b.resize(80, ' ');
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) ++differing;
    }
  }
  EXPECT_FALSE(std::getline(precise_lines, b)) << "more lines in the precise chart";
  EXPECT_LT(differing, 40u) << classic.output;
}

TEST(ChartCommand, RefusesBadArgumentsInOneLineWritingNothing) {
  const TemporaryDirectory folder;
  const std::string file = folder.file("refused.svg");
  struct Case {
    std::vector<std::string> arguments;
    std::string refusal;
  };
  const Case kCases[] = {
      {{}, "meridane chart: --place: missing (or set MERIDANE_PLACE)"},
      {{"--place", "95,0"}, "meridane chart: --place: latitude 95 is beyond 90"},
      {{"--place", "1,1", "--format", "pdf"},
       "meridane chart: --format: 'pdf' is neither svg nor text"},
      {{"--place", "1,1", "--year", "1800"},
       "meridane chart: --year: 1800 is outside 1901 to 2099"},
      {{"--place", "1,1", "--year", "2026.5"}, "meridane chart: --year: '2026.5' is not a year"},
      {{"--place", "1,1", "--date", "2026-02-30"},
       "meridane chart: --date: no such date: '2026-02-30'"},
      {{"--place", "1,1", "--date", "2100-01-01"},
       "meridane chart: --date: '2100-01-01' lies outside 1901 to 2099"},
      {{"--place", "1,1", "--offset", "-5", "--tz", "America/Toronto"},
       "meridane chart: --offset: not with --tz: give one clock or the other"},
      {{"--place", "1,1", "--tz", "Mars/Olympus"},
       "meridane chart: --tz: no time zone 'Mars/Olympus' in /usr/share/zoneinfo"},
      {{"--place", "1,1", "--target", "30"},
       "meridane chart: --target: '30' is not elevation,bearing in degrees"},
      {{"--place", "1,1", "--engine", "fast"},
       "meridane chart: --engine: 'fast' is neither precise nor classic"},
      {{"--place", "1,1", "--at", "tomorrow"},
       "meridane chart: --at: 'tomorrow' is not a time: give one such as 2026-06-21T12:00-05:00"},
      {{"--place", "1,1", "--at", "2101-01-01T12:00Z"},
       "meridane chart: --at: 2101-01-01T12:00:00Z lies outside 1900-01-01 to 2100-12-31 in UTC, "
       "the precise engine's span"},
      {{"--place", "1,1", "--projection", "round"},
       "meridane chart: --projection: 'round' is neither polar nor rectangular"},
      {{"--place", "1,1", "--output", folder.file("no/such/folder.svg")},
       "meridane chart: --output: cannot write " + cli::echoed(folder.file("no/such/folder.svg")) +
           ": No such file or directory"},
      // A name that promises another kind of file: the text chart would land in it.
      {{"--place", "1,1", "--output", folder.file("x.png")},
       "meridane chart: --output: " + cli::echoed(folder.file("x.png")) +
           " ends in neither .svg (the picture) nor .txt (the text chart); for a PNG, convert "
           "the SVG: rsvg-convert chart.svg -o chart.png"},
      {{"--place", "1,1", "--output", "sun-paths.SVGZ"},
       "meridane chart: --output: 'sun-paths.SVGZ' ends in neither .svg (the picture) nor .txt "
       "(the text chart); for a PNG, convert the SVG: rsvg-convert chart.svg -o chart.png"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> arguments = c.arguments;
    // Each refusal comes before the file is made, wherever --output stands.
    if (std::find(c.arguments.begin(), c.arguments.end(), "--output") == c.arguments.end()) {
      arguments.insert(arguments.end(), {"--output", file});
    }
    const ProcessResult result = chart(arguments);
    EXPECT_EQ(result.status, 2) << c.refusal;
    EXPECT_EQ(result.errors, c.refusal + "\n");
    EXPECT_EQ(result.output, "") << c.refusal;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.refusal;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.file("x.png")));
  EXPECT_FALSE(std::filesystem::exists("sun-paths.SVGZ"));
}

TEST(ChartCommand, MarksTheSunAtAnInstantInEachFormOnTheChartsClock) {
  // 15:00 on Eastern Standard Time, the chart's clock, however --at writes it.
  const std::vector<std::string> chart_of_toronto = {"--place",         "43.65N,79.38W", "--tz",
                                                     "America/Toronto", "--year",        "2026"};
  const auto with_mark = [&](const std::string& at) {
    std::vector<std::string> arguments = chart_of_toronto;
    arguments.insert(arguments.end(), {"--at", at});
    return chart(arguments);
  };
  const ProcessResult iso = with_mark("2026-06-21T16:00");  // daylight-saving time in Toronto
  ASSERT_EQ(iso.status, 0) << iso.errors;
  EXPECT_NE(iso.output.find("@ sun 21 Jun 15:00: elevation 51.4, bearing 251.6"), std::string::npos)
      << iso.output;
  for (const char* same : {"2026-06-21T20:00Z", "@1782072000", "2026-06-21T15:00-05:00"}) {
    EXPECT_EQ(with_mark(same).output, iso.output) << same;
  }
  // Now, and a clock time today: marked, on whatever date today is.
  for (const char* today : {"now", "12:00"}) {
    const ProcessResult run = with_mark(today);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.output.find("@ sun "), std::string::npos) << today;
  }
  // Without --at, no mark.
  EXPECT_EQ(chart(chart_of_toronto).output.find('@'), std::string::npos);
}

TEST(ChartCommand, AnOutputThatCannotBeWrittenIsOneLineAndStatusOne) {
  const ProcessResult full = chart({"--place", "1,1", "--year", "2026", "--output", "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.errors,
            "meridane chart: --output: cannot write '/dev/full': No space left on device\n");
  EXPECT_EQ(full.output, "");
  const ProcessResult null = chart({"--place", "1,1", "--year", "2026", "--output", "/dev/null"});
  EXPECT_EQ(null.status, 0) << null.errors;
  EXPECT_EQ(null.errors, "");
}

TEST(ChartCommand, TheReadmeAndTheExamplePictureAreWhatTheProgramDrawsNow) {
  const std::string readme = file_text(std::string(MERIDANE_SOURCE_DIR) + "/README.md");
  for (const std::vector<std::string>& example :
       {std::vector<std::string>{"--place", "43.65N,79.38W", "--tz", "America/Toronto", "--year",
                                 "2026"},
        std::vector<std::string>{"--place", "19.08N,72.88E", "--tz", "Asia/Kolkata", "--year",
                                 "2026"}}) {
    const ProcessResult text = chart(example);
    ASSERT_EQ(text.status, 0) << text.errors;
    std::string indented = "    $ meridane chart";  // as the README shows it, a code block
    for (const std::string& argument : example) indented += " " + argument;
    indented += "\n";
    std::istringstream lines(text.output);
    for (std::string line; std::getline(lines, line);) {
      indented += line.empty() ? "\n" : "    " + line + "\n";
    }
    while (indented.ends_with("\n\n")) indented.pop_back();
    EXPECT_NE(readme.find(indented), std::string::npos) << indented;
  }

  // The example's command, as its desc element and the README give it, written elsewhere.
  const TemporaryDirectory folder;
  const ProcessResult picture =
      chart({"--place", "43.65N,79.38W", "--tz", "America/Toronto", "--year", "2026", "--date",
             "2026-11-10", "--target", "30,200", "--output", folder.file("example.svg")});
  ASSERT_EQ(picture.status, 0) << picture.errors;
  std::string drawn = file_text(folder.file("example.svg"));
  const std::string written_to = folder.file("example.svg");
  drawn.replace(drawn.find(written_to), written_to.size(), "docs/sun-path-toronto.svg");
  // Compared as its numbers are kept: a change of the sun too small to show may tip a last
  // decimal.
  EXPECT_EQ(svg_difference(
                drawn, file_text(std::string(MERIDANE_SOURCE_DIR) + "/docs/sun-path-toronto.svg")),
            "")
      << "docs/sun-path-toronto.svg is not what its command draws now";
}

TEST(ChartCommand, HelpDescribesTheCommand) {
  const ProcessResult result = chart({"--help"});
  EXPECT_EQ(result.status, 0);
  for (const char* option : {"--place", "--year", "--date", "--offset", "--tz", "--target",
                             "--engine", "--format", "--projection", "--output"}) {
    EXPECT_NE(result.output.find(option), std::string::npos) << option;
  }
  EXPECT_NE(run_process(MERIDANE_BINARY, {"--help"}, "").output.find("chart"), std::string::npos);
}

}  // namespace
}  // namespace meridane::chart
