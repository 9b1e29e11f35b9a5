// meridane tracker --mount polar and track --tracker --mount polar: each row's hour angle and
// declination are the library's polar_mount on the engine's sun, in CSV and JSON Lines, on both
// engines, north and south and in a midnight sun; a night row says so, and the feed's gives the
// stow position; the single-axis options are refused beside it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cli/civil_time.h"
#include "command_output.h"
#include "fixed_clock.h"
#include "meridane/meridane.hpp"

namespace meridane::cli {
namespace {

using namespace std::chrono_literals;
using std::chrono::operator""y;
using std::chrono::sys_days;

constexpr double kDataStep = 0.00005;  // half the last place of CSV and JSON Lines

// Reads a number from either format, whether the record holds it as text or as a JSON number.
// std::stod throws on an empty string, so a night row's angles must not be passed here.
double number_in(const nlohmann::json& record, const char* key) {
  const nlohmann::json& value = record.at(key);
  return value.is_string() ? std::stod(value.get<std::string>()) : value.get<double>();
}

// Empty takes two forms, a JSON null or a string of no characters. An absent key is neither: at()
// throws, so a missing column fails the test.
bool is_empty(const nlohmann::json& record, const char* key) {
  const nlohmann::json& value = record.at(key);
  return value.is_null() || (value.is_string() && value.get<std::string>().empty());
}

// Three places by two engines by two formats make 12 runs, each row held against polar_mount
// worked out here for the same instant.
TEST(PolarMount, EachRowIsTheLibrarysMountOnTheEnginesSun) {
  // The command is given text and the library place, so the two must name one spot: west and south
  // are negative, and 106.6W is -106.6.
  const struct {
    const char* text;
    Place place;
    std::chrono::year_month_day day;
  } kPlaces[] = {
      {"35.1N,106.6W", {35.1, -106.6}, 2026y / 1 / 1},   // Albuquerque in winter
      {"33.9S,151.2E", {-33.9, 151.2}, 2026y / 6 / 21},  // Sydney in winter, the sun north
      {"69.6N,18.9E", {69.6, 18.9}, 2026y / 6 / 21},     // Tromso: the midnight sun
  };
  for (const auto& where : kPlaces) {
    for (const Engine engine : {Engine::precise, Engine::classic}) {
      for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(std::string(where.text) + " " + std::string(to_string(engine)) + " " +
                     format);
        const std::string day(iso_date(where.day).view());
        // Both ends of the range give a row: 00:00 to 23:30 is 47 steps of 30 minutes, hence the
        // 48 rows expected below.
        const ProcessResult run =
            meridane_run({"tracker", "--place", where.text, "--from", day + "T00:00Z", "--to",
                          day + "T23:30Z", "--step", "30m", "--mount", "polar", "--format", format,
                          "--engine", std::string(to_string(engine))});
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::vector<nlohmann::json> rows =
            std::string(format) == "csv" ? csv_records(run.output) : json_lines(run.output);
        ASSERT_EQ(rows.size(), 48U);
        Sun sun(engine, where.place);
        std::size_t up = 0;
        for (std::size_t index = 0; index < rows.size(); ++index) {
          const nlohmann::json& row = rows[index];
          // Rows carry no index of their own, so the instant follows from the row's position: row
          // 25 is 12:30 UTC. A row lost or out of order would be compared with the wrong sun.
          const Instant at = Instant(sys_days(where.day)) + 30min * index;
          const SunPosition position = sun.position(at);
          // The library's sun decides which rows are night, not the row's own note, so a daylight
          // row wrongly marked as night fails at the angles.
          if (!position.is_up) {
            EXPECT_TRUE(is_empty(row, "hour_angle")) << index;
            EXPECT_TRUE(is_empty(row, "declination")) << index;
            EXPECT_EQ(row.at("note"), "night") << index;
            continue;
          }
          ++up;
          const tracking::PolarAim aim =
              tracking::polar_mount(position.direction, where.place.latitude);
          // Rounding to four decimals moves a value by at most kDataStep: 12.34564 is written
          // 12.3456, which is 0.00004 away.
          EXPECT_NEAR(number_in(row, "hour_angle"), aim.hour_angle, kDataStep) << index;
          EXPECT_NEAR(number_in(row, "declination"), aim.declination, kDataStep) << index;
          EXPECT_TRUE(is_empty(row, "note")) << index;
        }
        // Some rows of daylight, and all of them under the midnight sun.
        EXPECT_GT(up, 10U);
        // Of the latitudes 35.1, -33.9 and 69.6 only the last passes 66; there all 48 rows must
        // have compared angles.
        if (where.place.latitude > 66) {
          EXPECT_EQ(up, rows.size());
        }
      }
    }
  }
}

TEST(PolarMount, TheFeedStowsTheMountAtNight) {
  // Toronto keeps UTC-4 in June, so its midnight is 04:00 UTC.
  const Instant midnight_in_toronto = sys_days(std::chrono::year(2026) / 6 / 21) + 4h;
  FixedClock night(midnight_in_toronto);
  const Written run = run_with_clock({"track", "--place", "43.6N,79.3W", "--tracker", "--mount",
                                      "polar", "--count", "1", "--format", "csv"},
                                     night);
  EXPECT_EQ(run.status, 0) << run.errors;
  // The feed's rows go out through the clock's deliver, so they are read from there and not from
  // run.output.
  const std::vector<nlohmann::json> rows = csv_records(night.delivered);
  ASSERT_EQ(rows.size(), 1U);
  // Compared exactly, without kDataStep, so the stow angles must be numbers that the CSV writes
  // without rounding.
  EXPECT_EQ(number_in(rows[0], "hour_angle"), tracking::kPolarStow.hour_angle);
  EXPECT_EQ(number_in(rows[0], "declination"), tracking::kPolarStow.declination);
  EXPECT_EQ(rows[0].at("note"), "night: stowed");
  // By day the feed's row is the command's.
  const Instant noon_in_toronto = sys_days(std::chrono::year(2026) / 6 / 21) + 17h;
  // A second clock is needed: a FixedClock's instant is set only when it is built, and delivered
  // keeps growing, so the night's text would stay in front.
  FixedClock day(noon_in_toronto);
  (void)run_with_clock({"track", "--place", "43.6N,79.3W", "--tracker", "--mount", "polar",
                        "--count", "1", "--format", "csv"},
                       day);
  // The instant comes from --at here and from the clock above, both 17:00 UTC. The whole text is
  // compared, so the header must agree as well as the row.
  const ProcessResult command =
      meridane_run({"tracker", "--place", "43.6N,79.3W", "--at", "2026-06-21T17:00Z", "--mount",
                    "polar", "--format", "csv"});
  EXPECT_EQ(day.delivered, command.output);
}

// Each refusal has status 2, its one exact line on the error stream and nothing on the output. The
// last case shows that --mount needs --tracker on the feed even when its value is a good one.
TEST(PolarMount, TheSingleAxisOptionsAreRefusedBesideIt) {
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } kCases[] = {
      {{"tracker", "--place", "1,2", "--mount", "polar", "--axis-tilt", "10"},
       "meridane tracker: --axis-tilt: not with --mount polar: it describes a single-axis "
       "tracker"},
      {{"tracker", "--place", "1,2", "--mount", "polar", "--no-backtrack"},
       "meridane tracker: --no-backtrack: not with --mount polar: it describes a single-axis "
       "tracker"},
      {{"tracker", "--place", "1,2", "--mount", "equatorial"},
       "meridane tracker: --mount: 'equatorial' is neither single-axis nor polar"},
      {{"track", "--place", "1,2", "--mount", "polar"},
       "meridane track: --tracker: missing: the mount options describe a tracker's feed"},
  };
  for (const auto& each : kCases) {
    const ProcessResult run = meridane_run(each.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, each.line + "\n");
    EXPECT_EQ(run.output, "");
  }
  // --mount single-axis is the default, said or not.
  const std::vector<std::string> tracker = {"tracker", "--place", "1,2", "--at",
                                            "2026-06-21T12:00Z"};
  // The copy differs from tracker only by the option, and the fixed --at keeps the two runs on the
  // same instant.
  std::vector<std::string> said = tracker;
  said.insert(said.end(), {"--mount", "single-axis"});
  EXPECT_EQ(meridane_run(said).output, meridane_run(tracker).output);
}

}  // namespace
}  // namespace meridane::cli
