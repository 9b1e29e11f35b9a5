#include "chart/text_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "chart/chart_labels.h"
#include "chart/chart_places.h"

namespace meridane::chart {
namespace {

// The reviewed charts of the test places, made by the command line, e.g.
//   build/meridane chart --place 43.65,-79.38 --year 2026 --offset -5 --format text
//     > tests/chart/golden/toronto.txt
// (one line), and likewise for the other places of chart_places.h.
std::string golden(const std::string& name) {
  std::ifstream file(std::string(MERIDANE_SOURCE_DIR) + "/tests/chart/golden/" + name + ".txt");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(TextChart, MatchesTheReviewedChartOfEachPlace) {
  for (const ChartPlace& p : chart_places()) {
    const std::string chart = joined(text_chart(sun_paths(chart_request(p), library_sun(p))));
    EXPECT_EQ(chart, golden(p.name)) << p.name << ", drawn now:\n" << chart;
  }
}

TEST(TextChart, FitsTheCalculatorsScreenInPlainCharacters) {
  for (const ChartPlace& p : chart_places()) {
    ChartRequest request = chart_request(p);
    request.chosen_day = std::chrono::year{kChartYear} / std::chrono::November / 10;
    request.target = Direction{-12.5, 200.5};
    const std::vector<std::string> lines = text_chart(sun_paths(request, library_sun(p)));
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kTextLines)) << p.name;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(kTextColumns)) << p.name << ": " << line;
      for (const char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << p.name << ": " << line;
      EXPECT_TRUE(line.empty() || line.back() != ' ') << p.name << ": " << line;
    }
  }
}

TEST(TextChart, TheJuneNoonIsInItsCellOnTheJunePath) {
  for (const ChartPlace& p : chart_places()) {
    const std::vector<std::string> lines = text_chart(sun_paths(chart_request(p), library_sun(p)));
    const TextCell cell = text_cell(sun_paths(chart_request(p), library_sun(p)), june_noon(p));
    const std::string& line = lines.at(static_cast<std::size_t>(cell.line));
    ASSERT_LT(static_cast<std::size_t>(cell.column), line.size()) << p.name;
    EXPECT_EQ(line[static_cast<std::size_t>(cell.column)], '#') << p.name << ": " << line;
  }
}

// A chart of the place with no days drawn: its frame only.
SunPaths frame_of(const Place& place, std::optional<Projection> projection = std::nullopt) {
  return {.request = {place, kChartYear, std::chrono::minutes{0}, std::nullopt, std::nullopt,
                      projection},
          .days = {},
          .hours = {},
          .mark = std::nullopt};
}

TEST(TextChart, CellsCountFiveDegreesEachFromTheTopLeftOfTheSky) {
  struct Case {
    Place place;
    Direction direction;
    int line, column;
  };
  static const Case kCases[] = {
      {{45, 0}, {90, 0}, 1, 4},      {{45, 0}, {0, 0}, 19, 4},      {{45, 0}, {0, 359.9}, 19, 76},
      {{45, 0}, {69.8, 180}, 5, 40}, {{45, 0}, {2.5, 12.5}, 19, 7}, {{-45, 0}, {50, 0}, 9, 40},
      {{-45, 0}, {50, 180}, 9, 4},   {{-45, 0}, {50, 270}, 9, 22},
  };
  for (const Case& c : kCases) {
    const TextCell cell = text_cell(frame_of(c.place), c.direction);
    EXPECT_EQ(cell.line, c.line) << c.direction.elevation << " " << c.direction.bearing;
    EXPECT_EQ(cell.column, c.column) << c.direction.elevation << " " << c.direction.bearing;
  }
}

TEST(TextChart, ThePolarSkyIsACircleTenLinesAndTwentyColumnsFromTheZenith) {
  struct Case {
    Direction direction;
    int line, column;
  };
  static const Case kCases[] = {
      {{90, 0}, 12, 23}, {{0, 0}, 2, 23},    {{0, 90}, 12, 43},   {{0, 180}, 22, 23},
      {{0, 270}, 12, 3}, {{45, 90}, 12, 33}, {{60, 180}, 15, 23}, {{0, 45}, 5, 37},
  };
  for (const Case& c : kCases) {
    const TextCell cell = text_cell(frame_of({0, 0}), c.direction);
    EXPECT_EQ(cell.line, c.line) << c.direction.elevation << " " << c.direction.bearing;
    EXPECT_EQ(cell.column, c.column) << c.direction.elevation << " " << c.direction.bearing;
  }
  // A forced projection wins over the place's usual one.
  EXPECT_EQ(text_cell(frame_of({45, 0}, Projection::polar), {90, 0}).line, 12);
  EXPECT_EQ(text_cell(frame_of({0, 0}, Projection::rectangular), {90, 0}).line, 1);
  // The frame: the compass letters round the circle, east on the right.
  const std::vector<std::string> lines = text_chart(frame_of({0, 0}));
  EXPECT_EQ(lines[1].find('N'), 23u) << lines[1];
  EXPECT_EQ(lines[23].find('S'), 23u) << lines[23];
  EXPECT_EQ(lines[12].find('W'), 1u) << lines[12];
  EXPECT_EQ(lines[12].find('E'), 45u) << lines[12];
  EXPECT_EQ(lines[12][23], '+') << lines[12];
}

TEST(TextChart, EachDayHasItsOwnCharacterInTheSkyAndTheLegend) {
  const DayRole kRoles[] = {DayRole::june_solstice, DayRole::march_equinox,
                            DayRole::september_equinox, DayRole::december_solstice,
                            DayRole::chosen};
  std::string characters;
  for (const DayRole role : kRoles) characters += text_path_character(role);
  std::string sorted = characters;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << characters;
  for (const ChartPlace& p : chart_places()) {
    const std::string chart = joined(text_chart(sun_paths(chart_request(p), library_sun(p))));
    EXPECT_NE(chart.find("= 21 Mar rise "), std::string::npos) << p.name;
    // September's path lies over March's nearly everywhere: it is drawn, and listed.
    EXPECT_NE(chart.find("* 23 Sep "), std::string::npos) << p.name;
    EXPECT_GT(std::count(chart.begin(), chart.end(), '*'), 10) << p.name;
  }
}

TEST(TextChart, ATargetBelowTheHorizonIsListedButNotDrawnInEitherProjection) {
  const ChartPlace& toronto = chart_places().front();
  for (const Projection projection : {Projection::rectangular, Projection::polar}) {
    for (const double elevation : {-12.5, 12.5}) {
      ChartRequest request = chart_request(toronto);
      request.projection = projection;
      request.target = Direction{elevation, 200.5};
      const std::string chart = joined(text_chart(sun_paths(request, library_sun(toronto))));
      // The legend's X, and the sky's when the target is up.
      EXPECT_EQ(std::count(chart.begin(), chart.end(), 'X'), elevation < 0 ? 1 : 2)
          << elevation << "\n"
          << chart;
      // (The polar chart's legend breaks the entry's words over two lines.)
      EXPECT_EQ(chart.find("(below the") != std::string::npos, elevation < 0) << chart;
    }
  }
}

TEST(TextChart, TheChosenDayAndTheTargetAreDrawnAndListed) {
  const ChartPlace& toronto = chart_places().front();
  ChartRequest request = chart_request(toronto);
  request.chosen_day = std::chrono::year{kChartYear} / std::chrono::November / 10;
  request.target = Direction{30, 200};
  const SunPaths paths = sun_paths(request, library_sun(toronto));
  const std::vector<std::string> lines = text_chart(paths);
  const TextCell target = text_cell(paths, *request.target);
  EXPECT_EQ(lines[static_cast<std::size_t>(target.line)][static_cast<std::size_t>(target.column)],
            'X');
  const std::string legend = lines[21] + "\n" + lines[22] + "\n" + lines[23];
  EXPECT_NE(legend.find("~ 10 Nov rise "), std::string::npos) << legend;
  EXPECT_NE(legend.find("X target elevation 30, bearing 200"), std::string::npos) << legend;
  std::size_t chosen_cells = 0;
  for (const std::string& line : lines)
    chosen_cells += static_cast<std::size_t>(std::count(line.begin(), line.end(), '~'));
  EXPECT_GT(chosen_cells, 20u);  // a whole day's path, not a mark or two
}

// The instant of a clock time on a local date of a chart's clock.
Instant chart_instant(const ChartPlace& p, std::chrono::year_month_day date, int hour, int minute) {
  return local_instant(date, p.utc_offset, std::chrono::hours{hour} + std::chrono::minutes{minute});
}

TEST(TextChart, TheMarkedSunIsItsCharacterWithItsTimeAndItsLegend) {
  const ChartPlace& toronto = chart_places().front();
  const std::chrono::year_month_day may{std::chrono::year{kChartYear} / std::chrono::May / 1};
  for (const Projection projection : {Projection::rectangular, Projection::polar}) {
    SCOPED_TRACE(projection == Projection::polar ? "polar" : "rectangular");
    ChartRequest request = chart_request(toronto);
    request.projection = projection;
    // 1 May at 10:00, in the open sky between the paths.
    request.marked = chart_instant(toronto, may, 10, 0);
    const SunPaths paths = sun_paths(request, library_sun(toronto));
    ASSERT_TRUE(paths.mark.has_value());
    const Direction sun = library_sun(toronto)(*request.marked);
    EXPECT_EQ(paths.mark->sun, sun);
    const std::vector<std::string> lines = text_chart(paths);
    const TextCell at = text_cell(paths, sun);
    const std::string& line = lines[static_cast<std::size_t>(at.line)];
    EXPECT_EQ(line[static_cast<std::size_t>(at.column)], '@') << joined(lines);
    // The legend's entry, with the sun's own elevation and bearing: below the sky in the
    // rectangular chart, on its right in the polar one, its words broken over lines there.
    const bool polar = projection == Projection::polar;
    std::string legend;
    for (std::size_t index = polar ? 1 : 21; index < lines.size(); ++index) {
      legend += (polar ? lines[index].substr(std::min<std::size_t>(lines[index].size(), 48))
                       : lines[index]) +
                " ";
    }
    std::string words;
    for (const char c : legend) {
      if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
    }
    EXPECT_NE(words.find("@ sun 1 May 10:00: " + direction_label(sun)), std::string::npos)
        << joined(lines);
    // Its time beside it where there is room: in the open sky of the rectangular chart.
    if (!polar) {
      EXPECT_NE(line.find("@ 10:00"), std::string::npos) << joined(lines);
    }
  }
  // Below the horizon it is listed, and not drawn.
  ChartRequest night = chart_request(toronto);
  night.marked = chart_instant(toronto, may, 2, 30);
  const std::string chart = joined(text_chart(sun_paths(night, library_sun(toronto))));
  EXPECT_EQ(std::count(chart.begin(), chart.end(), '@'), 1) << chart;
  EXPECT_NE(chart.find("@ sun 1 May 02:30: below the horizon"), std::string::npos) << chart;
  // On another year's date, with that year.
  ChartRequest later = chart_request(toronto);
  later.marked = chart_instant(toronto, std::chrono::year{kChartYear + 1} / 1 / 4, 2, 30);
  const std::string later_chart = joined(text_chart(sun_paths(later, library_sun(toronto))));
  EXPECT_NE(later_chart.find("@ sun 4 Jan 2027 02:30: below the horizon"), std::string::npos)
      << later_chart;
}

}  // namespace
}  // namespace meridane::chart
