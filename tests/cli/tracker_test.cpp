// meridane tracker, track --tracker, and the heliostat field of mirror and table, end to end: the
// rows are the library's aim on the engine's sun in every format and on either engine; the options
// mean pvlib's arguments of the same names, and --slope is the library's two slope helpers; night
// rows come exactly when the mirror's say the sun is below the horizon; the text keeps within 80
// columns; bad mounts are refused by name.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/civil_time.h"
#include "command_output.h"
#include "fixed_clock.h"
#include "meridane/meridane.hpp"
#include "support/files.h"

namespace meridane::cli {
namespace {

using namespace std::chrono_literals;

struct TrackerPlace {
  const char* text;
  Place place;
};

const TrackerPlace kPlaces[] = {
    {"43.6N,79.3W", {43.6, -79.3}},    // Toronto
    {"33.9S,151.2E", {-33.9, 151.2}},  // Sydney: the sun in the north
    {"0.2,-78.5", {0.2, -78.5}},       // Quito: the sun overhead at the equinox
};

struct MountCase {
  std::vector<std::string> options;
  tracking::SingleAxis mount;
};

// The library's defaults are pvlib's: a level axis heading north.
const MountCase kMounts[] = {
    {{}, {0, 0, -90, 90, true, 2.0 / 7.0, 0}},
    {{"--axis-tilt", "20", "--axis-azimuth", "0", "--min-angle", "-45", "--max-angle", "60",
      "--gcr", "0.4"},
     {20, 0, -45, 60, true, 0.4, 0}},
    {{"--axis-azimuth", "90", "--cross-axis-tilt", "-8", "--no-backtrack"},
     {0, 90, -90, 90, false, 2.0 / 7.0, -8}},
};

std::vector<std::string> day_of_rows(const TrackerPlace& place, const char* format,
                                     const char* engine) {
  return {"tracker", "--place",           place.text, "--from", "2026-03-20T00:00Z",
          "--to",    "2026-03-20T23:00Z", "--step",   "1h",     "--format",
          format,    "--engine",          engine};
}

// The key of the sun's elevation: the precise engine's is the apparent one.
const char* elevation_key(Engine engine) {
  return engine == Engine::precise ? "apparent_elevation" : "elevation";
}

// Each row against the library's aim at the engine's sun for its instant, by the sunrise rule.
void expect_the_librarys_rows(const std::vector<nlohmann::json>& rows, Engine engine,
                              const Place& place, const tracking::SingleAxis& mount,
                              const std::string& what) {
  ASSERT_EQ(rows.size(), 24U) << what;
  Sun sun(engine, place);
  Instant instant{std::chrono::sys_days{std::chrono::year{2026} / 3 / 20}};
  int nights = 0;
  for (const nlohmann::json& row : rows) {
    const SunPosition seen = sun.position(instant);
    EXPECT_NEAR(number_in(row, elevation_key(engine)), seen.direction.elevation, kDataStep) << what;
    const std::optional<tracking::SingleAxisAim> aim = tracking::single_axis(seen, mount);
    if (aim) {
      EXPECT_NEAR(number_in(row, "rotation"), aim->rotation, kDataStep) << what << row;
      EXPECT_NEAR(number_in(row, "surface_tilt"), aim->surface_tilt, kDataStep) << what << row;
      EXPECT_NEAR(std::remainder(number_in(row, "surface_azimuth") - aim->surface_azimuth, 360), 0,
                  kDataStep)
          << what << row;
      EXPECT_NEAR(number_in(row, "incidence"), aim->incidence, kDataStep) << what << row;
      EXPECT_TRUE(is_empty(row, "note")) << what << row;
    } else {
      ++nights;
      for (const char* key : {"rotation", "surface_tilt", "surface_azimuth", "incidence"}) {
        EXPECT_TRUE(is_empty(row, key)) << what << row;
      }
      EXPECT_EQ(row.at("note"), "night") << what;
    }
    instant += 1h;
  }
  EXPECT_GT(nights, 8) << what;
  EXPECT_LT(nights, 16) << what;
}

TEST(TrackerCommand, TheLibrarysAimOnEitherEnginesSunInEachFormat) {
  for (const TrackerPlace& place : kPlaces) {
    for (const MountCase& mount : kMounts) {
      for (const Engine engine : {Engine::precise, Engine::classic}) {
        const char* engine_name = engine == Engine::precise ? "precise" : "classic";
        for (const char* format : {"json", "csv"}) {
          std::vector<std::string> arguments = day_of_rows(place, format, engine_name);
          arguments.insert(arguments.end(), mount.options.begin(), mount.options.end());
          const ProcessResult run = meridane_run(arguments);
          std::string what = std::string(place.text) + " " + engine_name + " " + format;
          for (const std::string& option : mount.options) what += " " + option;
          ASSERT_EQ(run.status, 0) << what << run.errors;
          const std::vector<nlohmann::json> rows =
              format == std::string("json") ? json_lines(run.output) : csv_records(run.output);
          expect_the_librarys_rows(rows, engine, place.place, mount.mount, what);
        }
      }
    }
  }
}

// --slope is the library's axis_tilt_on_slope and cross_axis_tilt, their values going into the
// mount as they are: on the report's ground an axis heading 195 falls toward it (9.666) with the
// ground across it at -2.576, one heading 15 rises (-9.666) with it at 2.576, the same shaft named
// the other way, whose rotations are the opposite. The note on standard error states the two, and
// typing them back as --axis-tilt and --cross-axis-tilt gives the very same rows.
TEST(TrackerCommand, ASlopeIsTheTwoSlopeHelpersAndSaysWhatTheyGave) {
  const Place albuquerque{35.1, -106.6};
  const std::vector<std::string> day = {
      "tracker", "--place",           "35.1N,106.6W", "--from", "2026-01-01T13:00Z",
      "--to",    "2026-01-02T00:00Z", "--step",       "1h",     "--gcr",
      "0.5",     "--format",          "json"};
  struct SlopeCase {
    const char* axis_azimuth;
    const char* note;
  };
  const SlopeCase cases[] = {
      {"195",
       "meridane tracker: note: --slope 10,180 with --axis-azimuth 195 gives --axis-tilt 9.6658 "
       "and --cross-axis-tilt -2.5759\n"},
      {"15",
       "meridane tracker: note: --slope 10,180 with --axis-azimuth 15 gives --axis-tilt -9.6658 "
       "and --cross-axis-tilt 2.5759\n"},
  };
  std::vector<double> rotations[2];
  for (int index = 0; index < 2; ++index) {
    const SlopeCase& c = cases[index];
    std::vector<std::string> arguments = day;
    arguments.insert(arguments.end(), {"--slope", "10,180", "--axis-azimuth", c.axis_azimuth});
    const ProcessResult run = meridane_run(arguments);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, c.note);
    tracking::SingleAxis mount;
    mount.axis_azimuth = std::stod(c.axis_azimuth);
    mount.axis_tilt = tracking::axis_tilt_on_slope({10, 180}, mount.axis_azimuth);
    mount.cross_axis_tilt =
        tracking::cross_axis_tilt({10, 180}, mount.axis_azimuth, mount.axis_tilt);
    mount.gcr = 0.5;
    Sun sun(Engine::precise, albuquerque);
    Instant instant{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + 13h};
    int backtracked = 0;
    for (const nlohmann::json& row : json_lines(run.output)) {
      const SunPosition position = sun.position(instant);
      if (const std::optional<tracking::SingleAxisAim> aim =
              tracking::single_axis(position, mount)) {
        EXPECT_NEAR(number_in(row, "rotation"), aim->rotation, kDataStep) << row;
        EXPECT_NEAR(number_in(row, "incidence"), aim->incidence, kDataStep) << row;
        rotations[index].push_back(aim->rotation);
        mount.backtrack = false;
        backtracked +=
            std::fabs(tracking::single_axis(position, mount)->rotation - aim->rotation) > 1;
        mount.backtrack = true;
      }
      instant += 1h;
    }
    EXPECT_GE(backtracked, 2) << "the morning and the evening turn back";
    // The note's numbers typed back as the options they name.
    std::vector<std::string> typed = day;
    typed.insert(typed.end(), {"--axis-azimuth", c.axis_azimuth, "--axis-tilt",
                               index == 0 ? "9.6658" : "-9.6658", "--cross-axis-tilt",
                               index == 0 ? "-2.5759" : "2.5759"});
    const ProcessResult retyped = meridane_run(typed);
    ASSERT_EQ(retyped.status, 0) << retyped.errors;
    EXPECT_EQ(retyped.errors, "");
    const std::vector<nlohmann::json> rows = json_lines(run.output);
    const std::vector<nlohmann::json> retyped_rows = json_lines(retyped.output);
    ASSERT_EQ(rows.size(), retyped_rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (const char* key : {"rotation", "surface_tilt", "surface_azimuth", "incidence"}) {
        if (rows[row][key].is_null()) {
          EXPECT_TRUE(retyped_rows[row][key].is_null());
          continue;
        }
        // The note's four decimals move an angle by a few ten-thousandths of a degree at most.
        EXPECT_NEAR(number_in(rows[row], key), number_in(retyped_rows[row], key), 0.001)
            << key << " " << rows[row];
      }
    }
  }
  ASSERT_EQ(rotations[0].size(), rotations[1].size());
  for (std::size_t row = 0; row < rotations[0].size(); ++row) {
    EXPECT_NEAR(rotations[0][row], -rotations[1][row], 1e-9);
  }
}

// Limits are about the axis as named too: on the report's axis, heading 195 and falling, the
// morning's rotations (negative, toward the east) stop at --min-angle, the afternoon's at
// --max-angle.
TEST(TrackerCommand, LimitsHoldAboutTheAxisAsNamed) {
  const ProcessResult run = meridane_run({"tracker",
                                          "--place",
                                          "35.1N,106.6W",
                                          "--from",
                                          "2026-06-21T11:00Z",
                                          "--to",
                                          "2026-06-22T03:00Z",
                                          "--step",
                                          "10m",
                                          "--slope",
                                          "10,180",
                                          "--axis-azimuth",
                                          "195",
                                          "--min-angle",
                                          "-30",
                                          "--max-angle",
                                          "45",
                                          "--no-backtrack",
                                          "--format",
                                          "csv"});
  ASSERT_EQ(run.status, 0) << run.errors;
  int at_min = 0;
  int at_max = 0;
  for (const nlohmann::json& row : csv_records(run.output)) {
    if (is_empty(row, "rotation")) continue;
    const double rotation = number_in(row, "rotation");
    EXPECT_GE(rotation, -30) << row;
    EXPECT_LE(rotation, 45) << row;
    at_min += rotation == -30;
    at_max += rotation == 45;
  }
  EXPECT_GT(at_min, 5);
  EXPECT_GT(at_max, 5);
}

TEST(TrackerCommand, TextFitsEightyColumnsAndNightRowsSaySo) {
  // Toronto's day, and Tromso's polar night, on the precise and the classic engine.
  for (const char* place : {"43.6N,79.3W", "69.6N,18.9E"}) {
    for (const char* engine : {"precise", "classic"}) {
      const ProcessResult run =
          meridane_run({"tracker", "--place", place, "--from", "2026-12-21T00:00", "--to",
                        "2026-12-21T23:30", "--step", "30m", "--tz", "Europe/Oslo", "--engine",
                        engine, "--slope", "5,90", "--axis-azimuth", "180"});
      ASSERT_EQ(run.status, 0) << run.errors;
      std::istringstream lines(run.output);
      std::string line;
      ASSERT_TRUE(std::getline(lines, line));
      // The classic engine's elevation is the geometric one, the precise engine's the apparent.
      EXPECT_EQ(line, std::string(engine) == "classic"
                          ? "                           geometric sun   panel"
                          : "                           apparent sun    panel");
      ASSERT_TRUE(std::getline(lines, line));
      EXPECT_EQ(line,
                "time                         elev bearing  rotation   tilt azimuth    aoi  note");
      int rows = 0;
      int nights = 0;
      while (std::getline(lines, line)) {
        ++rows;
        EXPECT_LE(line.size(), 80U) << line;
        std::istringstream fields(line);
        std::string time;
        double elevation = 0;
        fields >> time >> elevation;
        // The sun down (by the sunrise rule, which wakes the tracker with the centre a little below
        // the horizon): the row says so, in place of the panel's columns.
        EXPECT_TRUE(!line.ends_with("  night") || elevation < 0) << line;
        EXPECT_TRUE(elevation < 0 || !line.ends_with("night")) << line;
        nights += line.ends_with("  night");
      }
      EXPECT_EQ(rows, 48);
      EXPECT_EQ(nights == 48, place == std::string("69.6N,18.9E")) << place << " " << nights;
    }
  }
}

// One rule of "sun is up" in every face: second by second across sunrise and sunset at a high
// latitude, where the sun climbs slowly, the tracker's rows say night exactly where the mirror's
// say the sun is below the horizon, and the tracker wakes at the sunrise that sunrise prints (to
// its last digit: the second, or the classic engine's whole minute), on either engine and either
// air.
TEST(TrackerCommand, NightExactlyWhenTheMirrorSaysTheSunIsDown) {
  const std::vector<std::string> place = {"--place", "69.6N,18.9E", "--format", "json"};
  for (const std::vector<std::string>& choice :
       {std::vector<std::string>{}, std::vector<std::string>{"--geometric"},
        std::vector<std::string>{"--engine", "classic"}}) {
    std::vector<std::string> sunrise = {"sunrise", "--date", "2026-02-10", "--offset", "0"};
    sunrise.insert(sunrise.end(), place.begin(), place.end());
    sunrise.insert(sunrise.end(), choice.begin(), choice.end());
    const nlohmann::json day = json_lines(meridane_run(sunrise).output).at(0);
    for (const char* event : {"sunrise", "sunset"}) {
      const TimeText printed = time_argument("--at", day[event].get<std::string>());
      const Instant at = Instant{printed.local.time_since_epoch()} - *printed.offset;
      const auto shown = [](Instant instant) {
        return std::string(iso_time(instant, 0s, true).view());
      };
      std::vector<nlohmann::json> rows[2];
      for (const char* command : {"tracker", "table"}) {
        std::vector<std::string> arguments = {
            command, "--from", shown(at - 90s), "--to", shown(at + 90s), "--step", "1s"};
        if (command == std::string("table"))
          arguments.insert(arguments.end(), {"--target", "10,0"});
        arguments.insert(arguments.end(), place.begin(), place.end());
        arguments.insert(arguments.end(), choice.begin(), choice.end());
        const ProcessResult run = meridane_run(arguments);
        ASSERT_EQ(run.status, 0) << run.errors;
        rows[command == std::string("table")] = json_lines(run.output);
      }
      ASSERT_EQ(rows[0].size(), 181U);
      ASSERT_EQ(rows[1].size(), 181U);
      int nights = 0;
      std::optional<std::size_t> change;
      for (std::size_t row = 0; row < rows[0].size(); ++row) {
        const bool night = rows[0][row].at("note") == "night";
        EXPECT_EQ(night, rows[1][row].at("note") == "sun below the horizon") << rows[1][row];
        nights += night;
        if (row > 0 && night != (rows[0][row - 1].at("note") == "night")) change = row;
      }
      ASSERT_TRUE(change) << event << " " << nights;
      // The first row of the new state, 90 rows in, give or take the printed time's rounding.
      const bool classic = !choice.empty() && choice[0] == "--engine";
      EXPECT_NEAR(static_cast<double>(*change), 90.5, classic ? 31 : 1) << event;
      EXPECT_EQ(nights, std::string(event) == "sunrise" ? *change : 181 - *change) << event;
    }
  }
}

// The feed's first row on a clock that stands still, on UTC: at 16:00 on 21 June the sun is up
// near the north pole and in Toronto (noon there), down near the south pole; at 04:00 it is down
// in Toronto. One fixed instant each way, wherever and whenever the test runs.
struct FeedCase {
  const char* place;
  Instant now;
  bool day;
};

const Instant kJuneAfternoon = std::chrono::sys_days{std::chrono::year{2026} / 6 / 21} + 16h;
const FeedCase kFeedCases[] = {
    {"89.9N,0E", kJuneAfternoon, true},
    {"89.9S,0E", kJuneAfternoon, false},
    {"43.6N,79.3W", kJuneAfternoon, true},
    {"43.6N,79.3W", kJuneAfternoon - 12h, false},
};

// The one row the feed delivers on the case's clock.
nlohmann::json feed_row(const FeedCase& c, const std::vector<std::string>& options) {
  std::vector<std::string> arguments = {"track", "--place",  c.place, "--count",
                                        "1",     "--format", "json"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  FixedClock clock(c.now);
  const Written run = run_with_clock(arguments, clock);
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::vector<nlohmann::json> rows = json_lines(clock.delivered);
  EXPECT_EQ(rows.size(), 1U) << clock.delivered;
  return rows.empty() ? nlohmann::json::object() : rows.front();
}

// At night the stow rotation 0 and its state, by day the aim.
TEST(TrackerCommand, TheFeedGivesTheStowRotationAtNight) {
  for (const FeedCase& c : kFeedCases) {
    const nlohmann::json row = feed_row(c, {"--tracker"});
    ASSERT_FALSE(row.empty()) << c.place;
    ASSERT_EQ(row.at("note") == "night: stowed", !c.day) << c.place << " " << row;
    if (!c.day) {
      EXPECT_EQ(number_in(row, "rotation"), 0) << row;
      EXPECT_LT(number_in(row, "apparent_elevation"), 0) << row;
      EXPECT_TRUE(row.at("incidence").is_null());
    } else {
      EXPECT_TRUE(row.at("note").is_null()) << row;
      EXPECT_GT(number_in(row, "apparent_elevation"), 0) << row;
      EXPECT_LE(number_in(row, "incidence"), 90) << row;
    }
  }
}

// The feed of a field's heliostat: its aim and cosine efficiency while the sun is up.
TEST(HeliostatField, TheFeedAimsTheHeliostatAtTheReceiver) {
  for (const FeedCase& c : kFeedCases) {
    const nlohmann::json row = feed_row(c, {"--heliostat", "0,0,0", "--receiver", "0,100,100"});
    ASSERT_FALSE(row.empty()) << c.place;
    ASSERT_EQ(row.at("note") == "sun below the horizon", !c.day) << c.place << " " << row;
    const Direction sun{number_in(row, "apparent_elevation"), number_in(row, "bearing")};
    if (!c.day) {
      EXPECT_TRUE(row.at("cosine_efficiency").is_null()) << row;
      continue;
    }
    // The receiver 45 degrees up due north: the aim and efficiency of that target.
    EXPECT_NEAR(number_in(row, "cosine_efficiency"), tracking::cosine_efficiency(sun, {45, 0}),
                0.0002)
        << row;
  }
}

// Targets worked out by hand from the field's layout: a receiver 100 m north and 100 m up is seen
// at elevation 45 due north; one 30 m west, 40 m south and 50 m up is at elevation 45 on the
// bearing of (-30, -40), 216.87 degrees.
TEST(HeliostatField, TheReceiversDirectionAsTheTargetWithTheCosineEfficiency) {
  struct FieldCase {
    std::string heliostat, receiver;
    Direction target;
  };
  const FieldCase cases[] = {
      {"0,0,0", "0,100,100", {45, 0}},
      {"30,40,2", "0,0,52", {45, std::atan2(-30.0, -40.0) * 180 / std::numbers::pi + 360}},
  };
  for (const FieldCase& c : cases) {
    const ProcessResult field =
        meridane_run({"mirror", "--place", "37.4N,5.9W", "--at", "2026-06-21T09:00Z", "--heliostat",
                      c.heliostat, "--receiver", c.receiver, "--format", "json"});
    ASSERT_EQ(field.status, 0) << field.errors;
    const nlohmann::json row = json_lines(field.output).at(0);
    const Direction sun = precise::sun(
        {37.4, -5.9}, Instant{std::chrono::sys_days{std::chrono::year{2026} / 6 / 21} + 9h});
    const std::optional<MirrorAim> aim = geometry::mirror_aim(sun, c.target);
    ASSERT_TRUE(aim);
    EXPECT_NEAR(number_in(row, "mirror_elevation"), aim->elevation, kDataStep) << c.receiver;
    EXPECT_NEAR(number_in(row, "mirror_bearing"), aim->bearing, kDataStep) << c.receiver;
    // The cosine of the sun's incidence on the mirror, worked from the aim itself.
    const double cosine = std::sin(sun.elevation * std::numbers::pi / 180) *
                              std::sin(aim->elevation * std::numbers::pi / 180) +
                          std::cos(sun.elevation * std::numbers::pi / 180) *
                              std::cos(aim->elevation * std::numbers::pi / 180) *
                              std::cos((sun.bearing - aim->bearing) * std::numbers::pi / 180);
    EXPECT_NEAR(number_in(row, "cosine_efficiency"), cosine, kDataStep) << c.receiver;
  }
  // The table's rows at night have no aim and no efficiency; the text keeps within 80 columns.
  const ProcessResult table = meridane_run(
      {"table", "--place", "37.4N,5.9W", "--from", "2026-06-21T03:00Z", "--to", "2026-06-21T09:00Z",
       "--step", "3h", "--heliostat", "30,40,2", "--receiver", "0,0,52"});
  ASSERT_EQ(table.status, 0) << table.errors;
  std::istringstream lines(table.output);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "                           apparent sun       mirror");
  std::getline(lines, line);
  EXPECT_EQ(line, "time                       elevation bearing  elevation bearing cosine  note");
  std::getline(lines, line);
  // The night's note in place of the mirror's empty cells.
  EXPECT_TRUE(line.ends_with("37.35  sun below the horizon")) << line;
  do {
    EXPECT_LE(line.size(), 80U) << line;
  } while (std::getline(lines, line));
}

struct RefusalCase {
  std::vector<std::string> arguments;
  const char* line;
};

TEST(TrackerCommand, BadMountsAndFieldsAreRefusedByName) {
  const std::vector<std::string> at = {"--place", "1,2", "--at", "2026-06-21T12:00Z"};
  const auto with = [&](const char* command, std::vector<std::string> more) {
    std::vector<std::string> arguments = {command};
    arguments.insert(arguments.end(), at.begin(), at.end());
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  const RefusalCase cases[] = {
      {{"tracker", "--place", "1,2", "--from", "2026-06-21T12:00Z"},
       "meridane tracker: --to: missing"},
      {with("tracker", {"--step", "1m"}),
       "meridane tracker: --at: not with --from, --to and --step"},
      {with("tracker", {"--axis-tilt", "91"}),
       "meridane tracker: --axis-tilt: 91 is outside -90 to 90"},
      {with("tracker", {"--axis-tilt", "-90.5"}),
       "meridane tracker: --axis-tilt: -90.5 is outside -90 to 90"},
      {with("tracker", {"--gcr", "1\x01"}),
       "meridane tracker: --gcr: '1?' holds a control character"},
      {with("tracker", {"--axis-azimuth", "\xff"}),
       "meridane tracker: --axis-azimuth: '?' is not UTF-8 text"},
      {with("tracker", {"--axis-azimuth", "east"}),
       "meridane tracker: --axis-azimuth: 'east' is not a number"},
      {with("tracker", {"--min-angle", "-181"}),
       "meridane tracker: --min-angle: -181 is outside -180 to 180"},
      {with("tracker", {"--min-angle", "30", "--max-angle", "20"}),
       "meridane tracker: --min-angle: 30 is above --max-angle 20"},
      {with("tracker", {"--gcr", "0"}), "meridane tracker: --gcr: 0 is not above 0 and at most 1"},
      {with("tracker", {"--gcr", "1.5"}),
       "meridane tracker: --gcr: 1.5 is not above 0 and at most 1"},
      {with("tracker", {"--cross-axis-tilt", "90"}), "meridane tracker: --cross-axis-tilt: "},
      {with("tracker", {"--slope", "10"}),
       "meridane tracker: --slope: give tilt,bearing in degrees"},
      {with("tracker", {"--slope", "90,180"}),
       "meridane tracker: --slope: tilt 90 is not at least 0 and below 90"},
      {with("tracker", {"--slope", "10,180", "--axis-tilt", "3"}),
       "meridane tracker: --axis-tilt: not with --slope, which gives it"},
      {with("tracker", {"--slope", "10,180", "--cross-axis-tilt", "3"}),
       "meridane tracker: --cross-axis-tilt: not with --slope, which gives it"},
      {{"track", "--place", "1,2", "--gcr", "0.3"}, "meridane track: --tracker: missing: "},
      {{"track", "--place", "1,2", "--tracker", "--target", "10,0"},
       "meridane track: --target: not with --tracker"},
      {{"track", "--place", "1,2", "--tracker", "--heliostat", "1,2,3", "--receiver", "0,0,9"},
       "meridane track: --heliostat: not with --tracker"},
      {with("mirror", {"--heliostat", "1,2,3"}), "meridane mirror: --heliostat: needs --receiver"},
      {with("mirror", {"--receiver", "1,2,3"}), "meridane mirror: --receiver: needs --heliostat"},
      {with("mirror", {"--heliostat", "1,2", "--receiver", "1,2,3"}),
       "meridane mirror: --heliostat: give east,north,up in metres"},
      {with("mirror", {"--heliostat", "1,2,3,4", "--receiver", "1,2,3"}),
       "meridane mirror: --heliostat: give east,north,up in metres"},
      {with("mirror", {"--heliostat", "1,2,3", "--receiver", "1,2,3"}),
       "meridane mirror: --receiver: is the heliostat's own point"},
      {with("mirror", {"--heliostat", "1,2,3", "--receiver", "1,2,1e9"}),
       "meridane mirror: --receiver: up 1000000000 is outside -100000 to 100000"},
      {with("mirror", {"--heliostat", "0,0,0", "--receiver", "0,0,9", "--target", "1,2"}),
       "meridane mirror: --target: not with --heliostat and --receiver"},
  };
  for (const RefusalCase& each : cases) {
    const ProcessResult run = meridane_run(each.arguments);
    std::string shown;
    for (const std::string& argument : each.arguments) shown += argument + " ";
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.output, "") << shown;
    ASSERT_FALSE(run.errors.empty()) << shown;
    const std::string line = run.errors.substr(0, run.errors.size() - 1);
    if (std::string(each.line).ends_with(": ") || std::string(each.line).ends_with(" ")) {
      EXPECT_TRUE(line.starts_with(each.line)) << shown << line;
    } else {
      EXPECT_EQ(line, each.line) << shown;
    }
  }
}

TEST(TrackerCommand, HelpAndManualPageDescribeIt) {
  const ProcessResult overall = meridane_run({"--help"});
  EXPECT_NE(overall.output.find("\n  tracker "), std::string::npos) << overall.output;
  const ProcessResult help = meridane_run({"tracker", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--axis-tilt", "--axis-azimuth", "--min-angle", "--max-angle", "--gcr",
                             "--no-backtrack", "--slope", "--cross-axis-tilt", "--format"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }
  std::istringstream lines(help.output);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80U) << line;
  EXPECT_NE(meridane_run({"track", "--help"}).output.find("--tracker"), std::string::npos);
  EXPECT_NE(meridane_run({"mirror", "--help"}).output.find("--heliostat"), std::string::npos);
  const ProcessResult page = run_process(
      "/usr/bin/groff",
      {"-ww", "-man", "-Tascii", "-P", "-cbou", MERIDANE_SOURCE_DIR "/man/meridane.1"}, "");
  for (const char* word : {"meridane tracker", "--tracker", "--heliostat", "cosine_efficiency",
                           "NREL/TP-5K00-76626"}) {
    EXPECT_NE(page.output.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace meridane::cli
