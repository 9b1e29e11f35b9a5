// Bad numbers from a caller: a NaN or an infinity in any argument of any public function, a
// latitude beyond a pole, and for the classic engine a number beyond its range, are each a
// std::invalid_argument that names the argument; never a crash or a made-up result.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "meridane/classic.hpp"
#include "meridane/geometry.hpp"

namespace meridane {
namespace {

using geometry::mirror_aim;
using geometry::surface_strike;

struct Argument {
  const char* function;
  const char* name;  // as the message names it
  std::function<void(double bad)> call;
  bool classic;  // held in the classic engine's numbers
};

const SolarDay kDay{23.4, -1.6};
const Place kPlace{43.6, -79.3};
const Direction kSun{30, 150};
const Direction kTarget{10, 0};
const classic::ClockTime kNoon{12, 0};
constexpr std::chrono::seconds kUtc{0};

std::vector<Argument> every_argument() {
  return {
      {"mirror_aim", "sun.elevation",
       [](double v) {
         (void)mirror_aim({v, 150}, kTarget);
       },
       false},
      {"mirror_aim", "sun.bearing",
       [](double v) {
         (void)mirror_aim({30, v}, kTarget);
       },
       false},
      {"mirror_aim", "target.elevation",
       [](double v) {
         (void)mirror_aim(kSun, {v, 0});
       },
       false},
      {"mirror_aim", "target.bearing",
       [](double v) {
         (void)mirror_aim(kSun, {10, v});
       },
       false},
      {"surface_strike", "sun.elevation",
       [](double v) {
         (void)surface_strike({v, 150}, {30, 180});
       },
       false},
      {"surface_strike", "sun.bearing",
       [](double v) {
         (void)surface_strike({30, v}, {30, 180});
       },
       false},
      {"surface_strike", "surface.tilt",
       [](double v) {
         (void)surface_strike(kSun, {v, 180});
       },
       false},
      {"surface_strike", "surface.azimuth",
       [](double v) {
         (void)surface_strike(kSun, {30, v});
       },
       false},
      {"classic::solar_day", "month", [](double v) { (void)classic::solar_day(v, 1); }, true},
      {"classic::solar_day", "day", [](double v) { (void)classic::solar_day(1, v); }, true},
      {"classic::sun", "place.latitude",
       [](double v) {
         (void)classic::sun({v, 0}, kDay, kNoon, kUtc);
       },
       true},
      {"classic::sun", "place.longitude",
       [](double v) {
         (void)classic::sun({0, v}, kDay, kNoon, kUtc);
       },
       true},
      {"classic::sun", "day.declination",
       [](double v) {
         (void)classic::sun(kPlace, {v, 0}, kNoon, kUtc);
       },
       true},
      {"classic::sun", "day.equation_of_time",
       [](double v) {
         (void)classic::sun(kPlace, {0, v}, kNoon, kUtc);
       },
       true},
      {"classic::sun", "clock.hours",
       [](double v) {
         (void)classic::sun(kPlace, kDay, {v, 0}, kUtc);
       },
       true},
      {"classic::sun", "clock.minutes",
       [](double v) {
         (void)classic::sun(kPlace, kDay, {12, v}, kUtc);
       },
       true},
      {"classic::sunrise_sunset", "place.latitude",
       [](double v) {
         (void)classic::sunrise_sunset({v, 0}, kDay, kUtc, -0.75);
       },
       true},
      {"classic::sunrise_sunset", "place.longitude",
       [](double v) {
         (void)classic::sunrise_sunset({0, v}, kDay, kUtc, -0.75);
       },
       true},
      {"classic::sunrise_sunset", "day.declination",
       [](double v) {
         (void)classic::sunrise_sunset(kPlace, {v, 0}, kUtc, -0.75);
       },
       true},
      {"classic::sunrise_sunset", "day.equation_of_time",
       [](double v) {
         (void)classic::sunrise_sunset(kPlace, {0, v}, kUtc, -0.75);
       },
       true},
      {"classic::sunrise_sunset", "elevation",
       [](double v) { (void)classic::sunrise_sunset(kPlace, kDay, kUtc, v); }, true},
      {"classic::mirror_aim", "sun.elevation",
       [](double v) {
         (void)classic::mirror_aim({v, 150}, kTarget);
       },
       true},
      {"classic::mirror_aim", "sun.bearing",
       [](double v) {
         (void)classic::mirror_aim({30, v}, kTarget);
       },
       true},
      {"classic::mirror_aim", "target.elevation",
       [](double v) {
         (void)classic::mirror_aim(kSun, {v, 0});
       },
       true},
      {"classic::mirror_aim", "target.bearing",
       [](double v) {
         (void)classic::mirror_aim(kSun, {10, v});
       },
       true},
      {"classic::surface_strike", "sun.elevation",
       [](double v) {
         (void)classic::surface_strike({v, 150}, {30, 180});
       },
       true},
      {"classic::surface_strike", "sun.bearing",
       [](double v) {
         (void)classic::surface_strike({30, v}, {30, 180});
       },
       true},
      {"classic::surface_strike", "surface.tilt",
       [](double v) {
         (void)classic::surface_strike(kSun, {v, 180});
       },
       true},
      {"classic::surface_strike", "surface.azimuth",
       [](double v) {
         (void)classic::surface_strike(kSun, {30, v});
       },
       true},
  };
}

// The message of the std::invalid_argument the call throws; empty when it throws none.
std::string refusal(const std::function<void(double)>& call, double bad) {
  try {
    call(bad);
  } catch (const std::invalid_argument& refused) {
    return refused.what();
  }
  return "";
}

void expect_refused(const Argument& argument, double bad) {
  const std::string message = refusal(argument.call, bad);
  EXPECT_NE(message.find(argument.function), std::string::npos)
      << argument.function << " " << argument.name << " = " << bad << ": \"" << message << "\"";
  EXPECT_NE(message.find(std::string(argument.name) + " "), std::string::npos)
      << argument.function << " " << argument.name << " = " << bad << ": \"" << message << "\"";
}

TEST(LibraryArguments, NotANumberAndInfinitiesAreRefusedByName) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const Argument& argument : every_argument()) {
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), kInfinity, -kInfinity}) {
      expect_refused(argument, bad);
    }
  }
}

TEST(LibraryArguments, NumbersBeyondTheClassicRangeAreRefusedByName) {
  for (const Argument& argument : every_argument()) {
    if (!argument.classic) {
      EXPECT_EQ(refusal(argument.call, 1e300), "") << argument.function << " " << argument.name;
      continue;
    }
    for (const double bad : {1e39, -3.5e38, std::numeric_limits<double>::max()}) {
      expect_refused(argument, bad);
    }
  }
}

TEST(LibraryArguments, LatitudesAndDeclinationsBeyondAPoleAreRefused) {
  for (const double latitude : {90.000001, -91.0, 1e10}) {
    expect_refused({"classic::sun", "place.latitude",
                    [](double v) {
                      (void)classic::sun({v, 0}, kDay, kNoon, kUtc);
                    },
                    true},
                   latitude);
    expect_refused({"classic::sunrise_sunset", "place.latitude",
                    [](double v) {
                      (void)classic::sunrise_sunset({v, 0}, kDay, kUtc, -0.75);
                    },
                    true},
                   latitude);
    expect_refused({"classic::sun", "day.declination",
                    [](double v) {
                      (void)classic::sun(kPlace, {v, 0}, kNoon, kUtc);
                    },
                    true},
                   latitude);
  }
  EXPECT_NO_THROW((void)classic::sun({90, 0}, kDay, kNoon, kUtc));
  EXPECT_NO_THROW((void)classic::sunrise_sunset({-90, 0}, {-90, 0}, kUtc, -0.75));
}

}  // namespace
}  // namespace meridane
