// Each command end to end, in each format, on places north and south, east and west, at the
// equator and in polar day and night: the numbers written are the library's, rounded as the
// format shows them; the CSV reads with a standard CSV reader and each JSON line with a JSON
// parser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/civil_time.h"
#include "command_output.h"
#include "meridane/meridane.hpp"

namespace meridane::cli {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;

struct NamedPlace {
  const char* text;
  Place place;
};

const NamedPlace kPlaces[] = {
    {"43.6N,79.3W", {43.6, -79.3}},    // Toronto: north and west
    {"33.9S,151.2E", {-33.9, 151.2}},  // Sydney: south and east
    {"0.2,-78.5", {0.2, -78.5}},       // Quito: on the equator
    {"69.6N,18.9E", {69.6, 18.9}},     // Tromso: polar day and night
    {"77.8S,166.7E", {-77.8, 166.7}},  // McMurdo
};

constexpr const char* kInstants[] = {"2026-06-21T12:00:00Z", "2026-12-21T03:30:00Z",
                                     "2026-03-20T18:45:10Z"};

double rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

Instant instant_of(const char* text) {
  const TimeText read = time_argument("--at", text);
  return Instant{read.local.time_since_epoch()} - *read.offset;
}

TEST(SunCommand, ThePreciseEnginesNumbersInEachFormat) {
  for (const NamedPlace& place : kPlaces) {
    for (const char* at : kInstants) {
      const Direction sun = precise::sun(place.place, instant_of(at));
      const ProcessResult json =
          meridane_run({"sun", "--place", place.text, "--at", at, "--format", "json"});
      const ProcessResult csv =
          meridane_run({"sun", "--place", place.text, "--at", at, "--format", "csv"});
      ASSERT_EQ(json.status, 0) << json.errors;
      ASSERT_EQ(csv.status, 0) << csv.errors;
      const std::vector<nlohmann::json> lines = json_lines(json.output);
      const std::vector<nlohmann::json> records = csv_records(csv.output);
      ASSERT_EQ(lines.size(), 1u);
      ASSERT_EQ(records.size(), 1u);
      for (const nlohmann::json& record : {lines[0], records[0]}) {
        EXPECT_EQ(record.at("time"), at);
        EXPECT_NEAR(number_in(record, "apparent_elevation"), sun.elevation, 0.00005)
            << place.text << at;
        EXPECT_NEAR(number_in(record, "bearing"), sun.bearing, 0.00005) << place.text << at;
      }
      const ProcessResult text = meridane_run({"sun", "--place", place.text, "--at", at});
      char expected[128];
      std::snprintf(expected, sizeof expected, "%-25s  %9.2f %7.2f\n", at,
                    rounded(sun.elevation, 2) + 0.0, rounded(sun.bearing, 2));
      EXPECT_EQ(text.output, std::string("                           apparent sun\n"
                                         "time                       elevation bearing\n") +
                                 expected);
    }
  }
}

// UTC is written Z whenever the clock is UTC itself, however it was named; a zone that is at
// UTC only for the winter writes its offset.
TEST(SunCommand, TimesOnUtcItselfEndInZ) {
  struct ClockCase {
    std::vector<std::string> options;
    std::string tz;  // the system's zone
    const char* winter;
    const char* summer;
  };
  const ClockCase cases[] = {
      {{"--tz", "UTC"}, "UTC", "Z", "Z"},
      {{"--tz", "Etc/UTC"}, "UTC", "Z", "Z"},
      {{"--offset", "0"}, "Europe/London", "Z", "Z"},
      {{}, "UTC", "Z", "Z"},
      {{}, "Etc/UTC", "Z", "Z"},
      {{}, "/usr/share/zoneinfo/Etc/UTC", "Z", "Z"},
      {{}, "UTC0", "Z", "Z"},
      {{"--tz", "Europe/London"}, "UTC", "+00:00", "+01:00"},
      {{}, "Europe/London", "+00:00", "+01:00"},
  };
  for (const ClockCase& c : cases) {
    for (const auto& [at, end] :
         {std::pair{"2026-01-15T12:00", c.winter}, std::pair{"2026-07-15T12:00", c.summer}}) {
      std::vector<std::string> arguments = {"sun", "--place",  "51.5,0", "--at",
                                            at,    "--format", "csv"};
      arguments.insert(arguments.end(), c.options.begin(), c.options.end());
      const ProcessResult run = meridane_run(arguments, {"TZ=" + c.tz});
      ASSERT_EQ(run.status, 0) << run.errors;
      const std::string time = csv_records(run.output).at(0)["time"];
      EXPECT_EQ(time, std::string(at) + ":00" + end) << c.tz << " " << c.options.size();
    }
  }
}

TEST(SunCommand, TheClassicEngineReadsTheLocalClock) {
  // The calculator's own numbers for 21 June at 12:00 five hours behind Greenwich.
  const Place toronto{43.6, -79.3};
  const Direction sun =
      classic::sun(toronto, classic::solar_day(6, 21), {12, 0}, std::chrono::hours(-5));
  for (const char* at : {"2026-06-21T12:00-05:00", "1990-06-21T17:00Z"}) {
    const std::vector<std::string> arguments = {"sun",      "--place", "43.6N,79.3W", "--at", at,
                                                "--engine", "classic", "--format",    "json"};
    std::vector<std::string> with_offset = arguments;
    if (std::string(at).ends_with("Z")) with_offset.insert(with_offset.end(), {"--offset", "-5"});
    const ProcessResult run = meridane_run(with_offset);
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json line = json_lines(run.output).at(0);
    EXPECT_EQ(line["elevation"].get<double>(), rounded(sun.elevation, 4)) << at;
    EXPECT_EQ(line["bearing"].get<double>(), rounded(sun.bearing, 4)) << at;
    EXPECT_TRUE(line["time"].get<std::string>().ends_with("12:00:00-05:00")) << at;
  }
}

TEST(MirrorAndSurface, TheLibrarysGeometryOnThePreciseSun) {
  const char* at = "2026-06-21T16:00:00Z";
  for (const NamedPlace& place : kPlaces) {
    const Direction sun = precise::sun(place.place, instant_of(at));
    const ProcessResult mirror = meridane_run(
        {"mirror", "--place", place.text, "--at", at, "--target", "10,45", "--format", "json"});
    const ProcessResult surface = meridane_run(
        {"surface", "--place", place.text, "--at", at, "--surface", "30,180", "--format", "csv"});
    ASSERT_EQ(mirror.status, 0) << mirror.errors;
    ASSERT_EQ(surface.status, 0) << surface.errors;
    const nlohmann::json aim_line = json_lines(mirror.output).at(0);
    const nlohmann::json strike_record = csv_records(surface.output).at(0);
    if (sun.elevation < 0) {
      EXPECT_TRUE(aim_line["mirror_elevation"].is_null()) << place.text;
      EXPECT_EQ(aim_line["note"], "sun below the horizon") << place.text;
      EXPECT_EQ(strike_record["strike_angle"], "") << place.text;
      EXPECT_EQ(strike_record["note"], "sun below the horizon") << place.text;
      continue;
    }
    const std::optional<MirrorAim> aim = geometry::mirror_aim(sun, {10, 45});
    ASSERT_TRUE(aim);
    EXPECT_NEAR(aim_line["mirror_elevation"].get<double>(), aim->elevation, 0.00005);
    EXPECT_NEAR(aim_line["mirror_bearing"].get<double>(), aim->bearing, 0.00005);
    EXPECT_NEAR(aim_line["cosine_efficiency"].get<double>(),
                tracking::cosine_efficiency(sun, {10, 45}), 0.00005);
    EXPECT_TRUE(aim_line["note"].is_null());
    const std::optional<Strike> strike = geometry::surface_strike(sun, {30, 180});
    if (strike) {
      EXPECT_NEAR(number_in(strike_record, "strike_angle"), strike->angle, 0.00005);
      EXPECT_NEAR(number_in(strike_record, "insolation"), strike->percent, 0.00005);
    } else {
      EXPECT_EQ(strike_record["note"], "sun behind the surface") << place.text;
    }
  }
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(SunriseCommand, TimesAtTheOffsetInForceAndPolarDaysInWords) {
  const ProcessResult toronto =
      meridane_run({"sunrise", "--place", "43.6N,79.3W", "--date", "2026-06-21", "--tz",
                    "America/Toronto", "--format", "json"});
  ASSERT_EQ(toronto.status, 0) << toronto.errors;
  const RiseSetDay day = precise::sunrise_sunset({43.6, -79.3}, std::chrono::year(2026) / 6 / 21,
                                                 Zone::locate("America/Toronto"));
  const nlohmann::json line = json_lines(toronto.output).at(0);
  const auto shown = [](const SkyEvent& event) {
    return std::string(
        iso_time(std::chrono::round<std::chrono::seconds>(event.instant), -4h, false).view());
  };
  EXPECT_EQ(line["sunrise"], shown(*day.sunrise));
  EXPECT_EQ(line["sunset"], shown(*day.sunset));
  EXPECT_EQ(line["noon"], shown(*day.noon));
  EXPECT_NEAR(line["noon_apparent_elevation"].get<double>(), day.noon->sun.elevation, 0.00005);
  EXPECT_NEAR(line["sunrise_bearing"].get<double>(), day.sunrise->sun.bearing, 0.00005);
  EXPECT_NEAR(line["sunset_bearing"].get<double>(), day.sunset->sun.bearing, 0.00005);
  EXPECT_EQ(line["day_length"], clock_duration(*day.day_length()).view());
  EXPECT_TRUE(line["note"].is_null());

  struct Polar {
    const char* date;
    const char* note;
    const char* length;
  };
  for (const Polar& polar : {Polar{"2026-06-21", "polar day", "24:00:00"},
                             Polar{"2026-12-21", "polar night", "00:00:00"}}) {
    for (const char* engine : {"precise", "classic"}) {
      const std::vector<std::string> arguments = {"sunrise", "--place",  "69.6N,18.9E",
                                                  "--date",  polar.date, "--offset",
                                                  "1",       "--engine", engine};
      std::vector<std::string> csv = arguments, json = arguments;
      csv.insert(csv.end(), {"--format", "csv"});
      json.insert(json.end(), {"--format", "json"});
      const ProcessResult text_run = meridane_run(arguments);
      const std::vector<std::string> lines = lines_of(text_run.output);
      ASSERT_EQ(lines.size(), 3u) << text_run.output;
      EXPECT_EQ(lines[0],
                "date        sunrise   bearing  noon        elev  sunset       bearing"
                "  length");
      EXPECT_EQ(lines[1].substr(0, 31), std::string(polar.date) + "  -               -  ");
      EXPECT_TRUE(lines[1].ends_with("-                  -  " + std::string(polar.length)))
          << lines[1];
      EXPECT_EQ(lines[2], "            " + std::string(polar.note)) << engine;
      const nlohmann::json record = csv_records(meridane_run(csv).output).at(0);
      EXPECT_EQ(record["sunrise"], "");
      EXPECT_EQ(record["sunset"], "");
      EXPECT_NE(record["noon"], "");
      EXPECT_EQ(record["note"], polar.note);
      const nlohmann::json object = json_lines(meridane_run(json).output).at(0);
      EXPECT_TRUE(object["sunrise"].is_null());
      EXPECT_TRUE(object["sunset"].is_null());
      EXPECT_EQ(object["note"], polar.note);
    }
  }
}

// The dates people asked about, each engine placing its events by the daylight rule: the
// sunset after local midnight on its own date, the daylight that began the day before, notes
// for every missing value, and the words for an elevation other than the sunrise rule's.
// Where no sunlight arrives through the air, 2 degrees below the horizon and lower, the apparent
// elevation is the geometric one: the sun at the instant `--elevation -18` gives stands at -18,
// and a polar night's noon (about -3 degrees at Tromso) is the same with and without air.
TEST(SunriseCommand, TwilightAndPolarNightUnrefracted) {
  const auto fields = [](const std::string& csv) {
    std::vector<std::string> cells;
    std::istringstream row(lines_of(csv).at(1));
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    return cells;
  };
  const ProcessResult dawn =
      meridane_run({"sunrise", "--place", "43.6N,79.3W", "--date", "2026-06-21", "--offset", "-4",
                    "--elevation", "-18", "--format", "csv"});
  ASSERT_EQ(dawn.status, 0) << dawn.errors;
  const std::string at = fields(dawn.output).at(1);
  const ProcessResult sun = meridane_run(
      {"sun", "--place", "43.6N,79.3W", "--at", at, "--offset", "-4", "--format", "csv"});
  ASSERT_EQ(sun.status, 0) << sun.errors;
  EXPECT_NEAR(std::stod(fields(sun.output).at(1)), -18, 0.005) << at;

  std::vector<std::string> noons;
  for (const char* air : {"--pressure=1010", "--geometric"}) {
    const ProcessResult night =
        meridane_run({"sunrise", "--place", "69.65N,18.96E", "--date", "2026-12-21", "--offset",
                      "1", air, "--format", "csv"});
    ASSERT_EQ(night.status, 0) << night.errors;
    noons.push_back(fields(night.output).at(4));
  }
  EXPECT_LT(std::stod(noons[0]), -2);
  EXPECT_EQ(noons[0], noons[1]);
}

TEST(SunriseCommand, EachDatesDaylightOnTheCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    const char* sunrise;  // "" for none
    const char* sunset;
    const char* note;  // "" for none
  };
  const Case kCases[] = {
      {{"--place", "64.84,-147.72", "--date", "2026-06-21", "--tz", "America/Anchorage"},
       "2026-06-21T02:57:31-08:00",
       "2026-06-22T00:47:56-08:00",
       ""},
      {{"--place", "64.84,-147.72", "--date", "2026-06-21", "--tz", "America/Anchorage", "--engine",
        "classic"},
       "2026-06-21T02:58:00-08:00",
       "2026-06-22T00:47:00-08:00",
       ""},
      {{"--place", "43.6,-79.3", "--date", "2026-06-21", "--offset", "0"},
       "2026-06-21T09:35:55Z",
       "2026-06-22T01:02:12Z",
       ""},
      {{"--place", "43.6,-79.3", "--date", "2026-06-21", "--offset", "0", "--engine", "classic"},
       "2026-06-21T09:36:00Z",
       "2026-06-22T01:02:00Z",
       ""},
      {{"--place", "66,-12.37", "--date", "2026-06-11", "--offset", "-1", "--elevation", "-0.8333"},
       "2026-06-11T00:10:45-01:00",
       "2026-06-11T23:37:04-01:00",
       ""},
      // The calculator's method puts this daylight's start at 23:58 the evening before.
      {{"--place", "66,-12.37", "--date", "2026-06-11", "--offset", "-1", "--elevation", "-0.8333",
        "--engine", "classic"},
       "",
       "2026-06-11T23:41:00-01:00",
       "no sunrise: the sun is up since the day before"},
      {{"--place", "66,-12.37", "--date", "2026-06-12", "--offset", "-1"},
       "2026-06-12T00:00:33-01:00",
       "",
       "no sunset: the sun stays up past the next day"},
      // The sun rose a minute before the date; its sunset ends the 7th's daylight.
      {{"--place", "58,-12.37", "--date", "2026-07-08", "--offset", "-4"},
       "",
       "",
       "no sunrise: the day before's daylight ends on this date"},
      {{"--place", "78.22,15.65", "--date", "2026-08-25", "--tz", "Arctic/Longyearbyen",
        "--geometric"},
       "2026-08-25T01:32:59+02:00",
       "2026-08-25T23:55:33+02:00",
       ""},
      {{"--place", "51.5,0", "--date", "2026-06-21", "--offset", "1", "--elevation", "-18"},
       "",
       "",
       "the sun stays above -18\u00b0 all day"},
      {{"--place", "43.6,-79.3", "--date", "2026-06-21", "--offset", "-4", "--elevation", "70"},
       "",
       "",
       "the sun stays below 70\u00b0 all day"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> arguments = {"sunrise"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.insert(arguments.end(), {"--format", "csv"});
    const ProcessResult run = meridane_run(arguments);
    ASSERT_EQ(run.status, 0) << run.errors;
    const nlohmann::json record = csv_records(run.output).at(0);
    SCOPED_TRACE(run.output);
    EXPECT_EQ(record["sunrise"], c.sunrise);
    EXPECT_EQ(record["sunset"], c.sunset);
    EXPECT_EQ(record["note"], nlohmann::json::parse("\"" + std::string(c.note) + "\""));
    EXPECT_EQ(record["day_length"] == "", std::string(c.note).starts_with("no sun"));
    // Text for people stays within 80 columns.
    arguments.resize(arguments.size() - 2);
    for (const std::string& text : lines_of(meridane_run(arguments).output)) {
      EXPECT_LE(text.size(), 80u) << text;
    }
  }
}

// Text for people: clock times on the date's clock, a sunset on the next date marked "+1d".
TEST(SunriseCommand, TextMarksASunsetOnTheNextDate) {
  const ProcessResult run = meridane_run({"sunrise", "--place", "64.84N,147.72W", "--date",
                                          "2026-06-21", "--tz", "America/Anchorage"});
  EXPECT_EQ(run.output,
            "date        sunrise   bearing  noon        elev  sunset       bearing  length\n"
            "2026-06-21  02:57:31    14.84  13:52:47   48.61  00:47:56+1d   345.13  21:50:25\n");
}

TEST(SunriseCommand, RefusesADateTheZoneSkipped) {
  for (const auto& [zone, date] :
       {std::pair{"Pacific/Apia", "2011-12-30"}, std::pair{"Pacific/Kiritimati", "1994-12-31"}}) {
    const ProcessResult run =
        meridane_run({"sunrise", "--place", "0,-170", "--date", date, "--tz", zone});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "meridane sunrise: --date: '" + std::string(date) + "' is a date that " +
                              zone + " skipped\n");
  }
}

// The precise engine shows the apparent elevation in the standard air unless --geometric (or
// --pressure 0, no air) asks for the geometric one; the classic engine's is always geometric.
// The data formats name the one they carry as pvlib does, the sun's and the noon's alike.
TEST(SunCommand, ApparentByDefaultGeometricOnRequest) {
  const Place toronto{43.6, -79.3};
  const char* at = "2026-06-21T05:40:00-04:00";
  // The only elevation key of the row, and its value.
  const auto elevation = [&](const char* command, std::vector<std::string> extra) {
    std::vector<std::string> arguments = {command, "--place", "43.6,-79.3", "--format", "json"};
    if (command == std::string("sun")) arguments.insert(arguments.end(), {"--at", at});
    if (command == std::string("sunrise"))
      arguments.insert(arguments.end(), {"--date", "2026-06-21"});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const ProcessResult run = meridane_run(arguments);
    EXPECT_EQ(run.status, 0) << run.errors;
    std::pair<std::string, double> found;
    const nlohmann::json line = json_lines(run.output).at(0);
    for (auto item = line.begin(); item != line.end(); ++item) {
      if (item.key().find("elevation") == std::string::npos) continue;
      EXPECT_TRUE(found.first.empty()) << item.key() << " beside " << found.first;
      found = {item.key(), item.value().get<double>()};
    }
    return found;
  };
  const Direction apparent = precise::sun(toronto, instant_of(at));
  const Direction geometric =
      precise::sun(toronto, instant_of(at), {.refraction = precise::Refraction::off});
  EXPECT_GT(apparent.elevation - geometric.elevation, 0.4);  // near the horizon
  const auto shown = elevation("sun", {});
  EXPECT_EQ(shown.first, "apparent_elevation");
  EXPECT_NEAR(shown.second, apparent.elevation, 0.00005);
  for (const std::vector<std::string>& airless :
       {std::vector<std::string>{"--geometric"}, std::vector<std::string>{"--pressure", "0"}}) {
    const auto got = elevation("sun", airless);
    EXPECT_EQ(got.first, "elevation") << airless[0];
    EXPECT_NEAR(got.second, geometric.elevation, 0.00005) << airless[0];
  }
  EXPECT_EQ(elevation("sun", {"--engine", "classic", "--geometric"}),
            elevation("sun", {"--engine", "classic"}));
  EXPECT_EQ(elevation("sun", {"--engine", "classic"}).first, "elevation");
  EXPECT_EQ(elevation("sunrise", {"--offset", "-4"}).first, "noon_apparent_elevation");
  for (const std::vector<std::string>& geometric_noon :
       {std::vector<std::string>{"--offset", "-4", "--geometric"},
        std::vector<std::string>{"--offset", "-4", "--engine", "classic"}}) {
    EXPECT_EQ(elevation("sunrise", geometric_noon).first, "noon_elevation") << geometric_noon[2];
  }
}

// A heliostat is aimed from the sunrise instant to the sunset instant: "sun below the horizon"
// follows the same rule as sunrise and sunset, for either engine and either air.
TEST(MirrorCommand, AimsFromSunriseToSunset) {
  for (const std::vector<std::string>& choice :
       {std::vector<std::string>{}, std::vector<std::string>{"--geometric"},
        std::vector<std::string>{"--engine", "classic"}}) {
    std::vector<std::string> sunrise = {"sunrise", "--place",    "64.15,-21.94",
                                        "--date",  "2026-03-10", "--offset",
                                        "0",       "--format",   "json"};
    sunrise.insert(sunrise.end(), choice.begin(), choice.end());
    const nlohmann::json day = json_lines(meridane_run(sunrise).output).at(0);
    for (const char* event : {"sunrise", "sunset"}) {
      const Instant at = instant_of(day[event].get<std::string>().c_str());
      for (const auto& [shift, below] : {std::pair{-30s, std::string(event) == "sunrise"},
                                         std::pair{30s, std::string(event) == "sunset"}}) {
        std::vector<std::string> mirror = {"mirror", "--place",  "64.15,-21.94", "--target",
                                           "10,0",   "--format", "json",         "--at"};
        mirror.push_back(std::string(iso_time(at + shift, 0s, true).view()));
        mirror.insert(mirror.end(), choice.begin(), choice.end());
        const ProcessResult run = meridane_run(mirror);
        ASSERT_EQ(run.status, 0) << run.errors;
        const nlohmann::json aim = json_lines(run.output).at(0);
        SCOPED_TRACE(run.output);
        EXPECT_EQ(aim["note"] == "sun below the horizon", below) << event;
        EXPECT_EQ(aim["mirror_elevation"].is_null(), below) << event;
      }
    }
  }
}

TEST(DayCommand, DeclinationAndEquationOfTimeByEitherEngine) {
  const ProcessResult precise_run =
      meridane_run({"day", "--date", "2026-02-11", "--format", "json"});
  ASSERT_EQ(precise_run.status, 0) << precise_run.errors;
  const SolarDay precise_day = precise::solar_day(sys_days(std::chrono::year(2026) / 2 / 11) + 12h);
  const nlohmann::json line = json_lines(precise_run.output).at(0);
  EXPECT_EQ(line["time"], "2026-02-11T12:00:00Z");
  EXPECT_NEAR(line["declination"].get<double>(), precise_day.declination, 0.00005);
  EXPECT_NEAR(line["equation_of_time"].get<double>(), precise_day.equation_of_time, 0.00005);
  EXPECT_LT(line["equation_of_time"].get<double>(), -14);  // the sundial slowest in February

  const ProcessResult classic_run =
      meridane_run({"day", "--date", "2026-02-11", "--engine", "classic", "--format", "csv"});
  const SolarDay classic_day = classic::solar_day(2, 11);
  const nlohmann::json record = csv_records(classic_run.output).at(0);
  EXPECT_EQ(record["time"], "");  // the calculator's values belong to the date, not an instant
  EXPECT_EQ(number_in(record, "declination"), rounded(classic_day.declination, 4));
  EXPECT_EQ(number_in(record, "equation_of_time"), rounded(classic_day.equation_of_time, 4));
}

std::vector<std::string> times_of(const std::string& csv) {
  std::vector<std::string> times;
  for (const nlohmann::json& record : csv_records(csv)) times.push_back(record["time"]);
  return times;
}

TEST(TableCommand, RowsAcrossTheChangesOfDaylightSavingTime) {
  const ProcessResult spring = meridane_run(
      {"table", "--place", "43.6N,79.3W", "--from", "2026-03-08T00:30", "--to", "2026-03-08T04:00",
       "--step", "30m", "--tz", "America/Toronto", "--format", "csv"});
  ASSERT_EQ(spring.status, 0) << spring.errors;
  EXPECT_EQ(times_of(spring.output),
            (std::vector<std::string>{"2026-03-08T00:30:00-05:00", "2026-03-08T01:00:00-05:00",
                                      "2026-03-08T01:30:00-05:00", "2026-03-08T03:00:00-04:00",
                                      "2026-03-08T03:30:00-04:00", "2026-03-08T04:00:00-04:00"}));
  const ProcessResult autumn = meridane_run(
      {"table", "--place", "43.6N,79.3W", "--from", "2026-11-01T00:30", "--to", "2026-11-01T02:00",
       "--step", "30m", "--tz", "America/Toronto", "--format", "csv"});
  EXPECT_EQ(times_of(autumn.output),
            (std::vector<std::string>{"2026-11-01T00:30:00-04:00", "2026-11-01T01:00:00-04:00",
                                      "2026-11-01T01:30:00-04:00", "2026-11-01T01:00:00-05:00",
                                      "2026-11-01T01:30:00-05:00", "2026-11-01T02:00:00-05:00"}));
}

TEST(TableCommand, AcrossTheChangeOfYearWithMirrorAndSurface) {
  const ProcessResult run =
      meridane_run({"table", "--place", "33.9S,151.2E", "--from", "2026-12-31T22:00Z", "--to",
                    "2027-01-01T02:10Z", "--step", "1h", "--target", "5,200", "--surface", "20,0",
                    "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<nlohmann::json> lines = json_lines(run.output);
  ASSERT_EQ(lines.size(), 5u);  // up to and including the last step before --to
  Instant instant = instant_of("2026-12-31T22:00Z");
  for (const nlohmann::json& line : lines) {
    EXPECT_EQ(line["time"], iso_time(instant, 0s, true).view());
    const Direction sun = precise::sun({-33.9, 151.2}, instant);
    // The table's Site stays within 0.0001 degrees of the stateless sun.
    EXPECT_NEAR(line["apparent_elevation"].get<double>(), sun.elevation, 0.00015);
    EXPECT_NEAR(line["bearing"].get<double>(), sun.bearing, 0.00015);
    const std::optional<MirrorAim> aim = geometry::mirror_aim(sun, {5, 200});
    EXPECT_NEAR(line["mirror_elevation"].get<double>(), aim->elevation, 0.0003);
    EXPECT_NEAR(line["cosine_efficiency"].get<double>(), aim->cosine_efficiency, 0.0003);
    const std::optional<Strike> strike = geometry::surface_strike(sun, {20, 0});
    EXPECT_NEAR(line["insolation"].get<double>(), strike->percent, 0.0003);
    instant += 1h;
  }
}

TEST(TableCommand, TextRowsStayAlignedWithTheHeader) {
  const ProcessResult run =
      meridane_run({"table", "--place", "78.2N,15.6E", "--from", "2026-04-01T00:00+02:00", "--to",
                    "2026-04-01T23:00+02:00", "--step", "1h", "--target", "-20,10"});
  ASSERT_EQ(run.status, 0) << run.errors;
  std::istringstream lines(run.output);
  std::string groups, header;
  std::getline(lines, groups);  // "mirror" over its columns
  std::getline(lines, header);
  EXPECT_EQ(groups.find("mirror"), header.find("elevation", header.find("bearing"))) << groups;
  const std::size_t bearing_end = header.find("bearing") + 7;
  int rows = 0;
  for (std::string line; std::getline(lines, line); ++rows) {
    EXPECT_EQ(line[bearing_end - 1] >= '0' && line[bearing_end - 1] <= '9', true) << line;
    EXPECT_EQ(line[bearing_end], ' ') << line;
  }
  EXPECT_EQ(rows, 24);
}

}  // namespace
}  // namespace meridane::cli

namespace meridane::cli {
namespace {

// Every command in every format: the CSV's header names are the JSON objects' keys, in order, row
// for row; the text has the same rows under one header.
TEST(EveryCommand, TheSameRowsInEachFormat) {
  const std::vector<std::vector<std::string>> commands = {
      {"sun", "--place", "43.6N,79.3W", "--at", "2026-06-21T12:00", "--tz", "America/Toronto"},
      {"mirror", "--place", "-33.9,151.2", "--at", "2026-06-21T02:00Z", "--target", "10,45"},
      {"surface", "--place", "0.2S,78.5W", "--at", "2026-03-20T17:00Z", "--surface", "30,90"},
      {"sunrise", "--place", "69.6N,18.9E", "--date", "2026-12-21", "--tz", "Europe/Oslo"},
      {"sunrise", "--place", "33.9S,151.2E", "--from", "2026-04-03", "--to", "2026-04-07", "--tz",
       "Australia/Sydney"},
      {"day", "--date", "2026-09-23", "--offset", "5:45"},
      {"table", "--place", "51.5N,0.1W", "--from", "2026-10-25T00:00", "--to", "2026-10-25T03:00",
       "--step", "30m", "--tz", "Europe/London", "--target", "20,180", "--surface", "35,180"},
      {"table", "--place", "51.5N,0.1W", "--from", "2026-10-23T12:00", "--to", "2026-10-27T12:00",
       "--step", "1d", "--tz", "Europe/London", "--target", "20,180"},
      {"track", "--place", "43.6N,79.3W", "--every", "0.1s", "--count", "2", "--target", "5,0"},
  };
  for (const std::vector<std::string>& command : commands) {
    std::vector<std::string> csv = command, json = command;
    csv.insert(csv.end(), {"--format", "csv"});
    json.insert(json.end(), {"--format", "json"});
    const ProcessResult text_run = meridane_run(command);
    const ProcessResult csv_run = meridane_run(csv);
    const ProcessResult json_run = meridane_run(json);
    for (const ProcessResult* run : {&text_run, &csv_run, &json_run}) {
      EXPECT_EQ(run->status, 0) << command[0] << run->errors;
      EXPECT_EQ(run->errors, "") << command[0];
    }
    const std::vector<nlohmann::json> records = csv_records(csv_run.output);
    const std::vector<nlohmann::json> lines = json_lines(json_run.output);
    ASSERT_FALSE(records.empty()) << command[0];
    ASSERT_EQ(records.size(), lines.size()) << command[0];
    const std::string header = csv_run.output.substr(0, csv_run.output.find('\n'));
    std::istringstream json_text(json_run.output);
    for (std::string line; std::getline(json_text, line);) {
      // Parsed keeping the keys in their written order.
      const nlohmann::ordered_json object = nlohmann::ordered_json::parse(line);
      std::string keys;
      for (const auto& [key, value] : object.items()) {
        keys += (keys.empty() ? "" : ",") + key;
      }
      EXPECT_EQ(keys, header) << command[0];
    }
    // One header line and a line per row; the lines of groups' names and of notes put under
    // their rows begin with blanks.
    std::istringstream text_lines(text_run.output);
    std::size_t unindented = 0;
    for (std::string line; std::getline(text_lines, line);) unindented += !line.starts_with(' ');
    EXPECT_EQ(unindented, records.size() + 1) << command[0];
  }
}

}  // namespace
}  // namespace meridane::cli
