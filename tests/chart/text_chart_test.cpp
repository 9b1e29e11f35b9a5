#include "chart/text_chart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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
    const TextCell cell = text_cell(p.place, june_noon(p));
    const std::string& line = lines.at(static_cast<std::size_t>(cell.line));
    ASSERT_LT(static_cast<std::size_t>(cell.column), line.size()) << p.name;
    EXPECT_EQ(line[static_cast<std::size_t>(cell.column)], '#') << p.name << ": " << line;
  }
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
    const TextCell cell = text_cell(c.place, c.direction);
    EXPECT_EQ(cell.line, c.line) << c.direction.elevation << " " << c.direction.bearing;
    EXPECT_EQ(cell.column, c.column) << c.direction.elevation << " " << c.direction.bearing;
  }
}

TEST(TextChart, TheChosenDayAndTheTargetAreDrawnAndListed) {
  const ChartPlace& toronto = chart_places().front();
  ChartRequest request = chart_request(toronto);
  request.chosen_day = std::chrono::year{kChartYear} / std::chrono::November / 10;
  request.target = Direction{30, 200};
  const std::vector<std::string> lines = text_chart(sun_paths(request, library_sun(toronto)));
  const TextCell target = text_cell(toronto.place, *request.target);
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

}  // namespace
}  // namespace meridane::chart
