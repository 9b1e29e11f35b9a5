// meridane sunrise --dip: the default rule on a horizon lowered by a dip given, or by the dip of
// the sea horizon from --height (auto), said in a note; the library's days with that dip, on both
// engines; refused beside --elevation and where it cannot be worked out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_output.h"
#include "meridane/meridane.hpp"

namespace meridane::cli {
namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kToronto = {
    "sunrise",         "--place",  "43.6N,79.3W", "--date",        "2026-06-21", "--tz",
    "America/Toronto", "--format", "csv",         "--time-format", "epoch"};

std::vector<std::string> with(std::initializer_list<std::string> more) {
  std::vector<std::string> arguments = kToronto;
  arguments.insert(arguments.end(), more);
  return arguments;
}

// The row's sunrise and sunset, seconds since 1970.
std::pair<std::string, std::string> events(const ProcessResult& run) {
  const std::vector<nlohmann::json> rows = csv_records(run.output);
  EXPECT_EQ(rows.size(), 1U) << run.errors;
  if (rows.empty()) return {};
  return {rows[0].at("sunrise"), rows[0].at("sunset")};
}

std::string epoch_of(Instant instant) {
  return std::to_string(
      std::chrono::round<std::chrono::seconds>(instant).time_since_epoch().count());
}

TEST(SunriseDip, TheDefaultRuleOnTheLoweredHorizon) {
  const Place toronto{43.6, -79.3};
  const Zone zone = Zone::locate("America/Toronto");
  // auto: the dip from --height, as the library gives it, the height's parallax with it.
  const ProcessResult tower = meridane_run(with({"--height", "100", "--dip", "auto"}));
  EXPECT_EQ(tower.status, 0) << tower.errors;
  EXPECT_EQ(tower.errors,
            "meridane sunrise: note: --dip auto with --height 100 gives a dip of 0.2933 "
            "degrees\n");
  const precise::Conditions at_100{.height = 100, .horizon_dip = precise::horizon_dip(100)};
  const RiseSetDay day = precise::sunrise_sunset(toronto, 2026y / 6 / 21, zone, at_100);
  EXPECT_EQ(events(tower),
            std::pair(epoch_of(day.sunrise->instant), epoch_of(day.sunset->instant)));
  // Earlier sunrise, later sunset than the sea horizon's.
  const auto sea = events(meridane_run(kToronto));
  EXPECT_LT(events(tower).first, sea.first);
  EXPECT_GT(events(tower).second, sea.second);
  // Given in degrees; 0 the default.
  EXPECT_EQ(events(meridane_run(with({"--dip", "0"}))), sea);
  const precise::Conditions half{.horizon_dip = 0.5};
  const RiseSetDay lowered = precise::sunrise_sunset(toronto, 2026y / 6 / 21, zone, half);
  EXPECT_EQ(events(meridane_run(with({"--dip", "0.5"}))),
            std::pair(epoch_of(lowered.sunrise->instant), epoch_of(lowered.sunset->instant)));
  // The classic engine: its preset elevation of the centre lowered by the dip.
  EXPECT_EQ(events(meridane_run(with({"--engine", "classic", "--dip", "0.5"}))),
            events(meridane_run(with({"--engine", "classic", "--elevation", "-1.25"}))));
}

TEST(SunriseDip, Refusals) {
  const struct {
    std::vector<std::string> more;
    std::string line;
  } kCases[] = {
      {{"--dip", "1", "--elevation", "-6"},
       "meridane sunrise: --dip: not with --elevation, which gives the crossings' own elevation"},
      {{"--dip", "11"}, "meridane sunrise: --dip: 11 is outside 0 to 10"},
      {{"--dip", "-1"}, "meridane sunrise: --dip: -1 is outside 0 to 10"},
      {{"--dip", "auto", "--height", "-10"},
       "meridane sunrise: --dip: auto needs a --height of 0 or more, the height above the "
       "surroundings"},
      {{"--dip", "auto", "--engine", "classic"},
       "meridane sunrise: --dip: auto reads --height, which the classic engine does not take: "
       "give the dip in degrees"},
  };
  for (const auto& each : kCases) {
    std::vector<std::string> arguments = kToronto;
    arguments.insert(arguments.end(), each.more.begin(), each.more.end());
    const ProcessResult run = meridane_run(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, each.line + "\n");
    EXPECT_EQ(run.output, "");
  }
  // The other commands keep the sea horizon: they take no --dip.
  EXPECT_EQ(meridane_run({"sun", "--place", "1,2", "--dip", "1"}).status, 2);
}

}  // namespace
}  // namespace meridane::cli
