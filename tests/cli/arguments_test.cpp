// The arguments that are numbers: places, directions, orientations, lengths of time and counts.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "cli/argument_text.h"
#include "cli/duration_argument.h"
#include "cli/number_arguments.h"
#include "cli/place_argument.h"
#include "cli/refusal.h"
#include "refusal_text.h"

namespace meridane::cli {
namespace {

using std::chrono::microseconds;

TEST(PlaceArgument, ReadsEachFormAnyCaseWithCommaOrBlanks) {
  struct Case {
    const char* text;
    double latitude, longitude;
  };
  const Case cases[] = {
      {"43.6N,79.3W", 43.6, -79.3},
      {"43.6n, 79.3w", 43.6, -79.3},
      {"33.9S,151.2E", -33.9, 151.2},
      {"43.6,-79.3", 43.6, -79.3},
      {"-33.9, 151.2", -33.9, 151.2},
      {"+90,180", 90, 180},
      {"90S,180W", -90, -180},
      {"0N,0E", 0, 0},
      {"-0,-0", 0, 0},
      {"78.2N , 15.6 E", 78.2, 15.6},
      {"1e1,2e1", 10, 20},
      // Degrees, minutes and seconds, as other sun programs and the almanacs write them.
      {"43:36N,79:18W", 43.6, -79.3},
      {"43:36:00n, 79:18:00w", 43.6, -79.3},
      {"33:54:36S,151:12:18E", -(33 + 54 / 60.0 + 36 / 3600.0), 151 + 12 / 60.0 + 18 / 3600.0},
      {"43:36.5N,79:18W", 43 + 36.5 / 60, -79.3},
      {"-33:54,151:12", -33.9, 151.2},
      {"0:30S,0:30W", -0.5, -0.5},
      {"90:00:00N,180:00W", 90, -180},
      // One argument with a blank in place of the comma.
      {"43.6N 79.3W", 43.6, -79.3},
      {"  43.6 N   79.3 W ", 43.6, -79.3},
      {"43.6 -79.3", 43.6, -79.3},
      {"43:36N\t79:18W", 43.6, -79.3},
  };
  for (const Case& each : cases) {
    const Place place = place_argument(each.text);
    EXPECT_DOUBLE_EQ(place.latitude, each.latitude) << each.text;
    EXPECT_DOUBLE_EQ(place.longitude, each.longitude) << each.text;
    EXPECT_FALSE(std::signbit(place.latitude) && place.latitude == 0) << each.text;
  }
}

TEST(PlaceArgument, RefusesNamingTheArgumentAndTheFault) {
  const auto parse = [](const std::string& text) { place_argument(text); };
  struct Case {
    const char* text;
    const char* refusal;
  };
  const Case cases[] = {
      {"95,10", "--place: latitude 95 is beyond 90"},
      {"43.6N,180.5W", "--place: longitude 180.5W is beyond 180"},
      {"43.6N,-79.3", "--place: use hemisphere letters on both numbers or on neither"},
      {"79.3W,43.6N", "--place: the latitude (N or S) comes first, then the longitude (E or W)"},
      {"-43.6N,79.3W",
       "--place: '-43.6N,79.3W' is not a place: give latitude,longitude as 43.6N,79.3W or "
       "43.6,-79.3"},
      {"43.6",
       "--place: '43.6' is not a place: give latitude,longitude as 43.6N,79.3W or 43.6,-79.3"},
      {"nan,0",
       "--place: 'nan,0' is not a place: give latitude,longitude as 43.6N,79.3W or 43.6,-79.3"},
      {"inf,0",
       "--place: 'inf,0' is not a place: give latitude,longitude as 43.6N,79.3W or 43.6,-79.3"},
      {"0x10,0",
       "--place: '0x10,0' is not a place: give latitude,longitude as 43.6N,79.3W or 43.6,-79.3"},
      {"1e999,0",
       "--place: '1e999,0' is not a place: give latitude,longitude as 43.6N,79.3W or 43.6,-79.3"},
      {"", "--place: '' is not a place: give latitude,longitude as 43.6N,79.3W or 43.6,-79.3"},
      {"43.6N,79.3W,5",
       "--place: '43.6N,79.3W,5' is not a place: give latitude,longitude as 43.6N,79.3W or "
       "43.6,-79.3"},
      {"43:36N,-79:18", "--place: use hemisphere letters on both numbers or on neither"},
      {"90:00:01N,0E", "--place: latitude 90:00:01N is beyond 90"},
  };
  for (const Case& each : cases) EXPECT_EQ(refusal_of(parse, each.text), each.refusal);
  // Text that is none of the forms: minutes or seconds of 60, a fraction before the last part, a
  // fourth part, a sign inside, three words, a letter alone.
  for (const char* text :
       {"43:60N,79:18W", "43:36:60N,79W", "43.5:30N,79W", "43:36:30:10N,79W", "43:-36N,79W",
        "-43:36N,79:18W", "43:36:N,79W", "43.6N 79.3W 5", "43.6N", "N 43.6 W", "43.6 N W"}) {
    EXPECT_EQ(refusal_of(parse, text),
              "--place: " + echoed(text) +
                  " is not a place: give latitude,longitude as 43.6N,79.3W or 43.6,-79.3")
        << text;
  }
}

TEST(DirectionArguments, TargetAndSurfaceWithinTheirRanges) {
  const Direction target = target_argument("10, 360");
  EXPECT_EQ(target.elevation, 10);
  EXPECT_EQ(target.bearing, 0);  // due north either way
  const Surface surface = surface_argument("90,180");
  EXPECT_EQ(surface.tilt, 90);
  EXPECT_EQ(surface.azimuth, 180);

  const auto target_of = [](const std::string& text) { target_argument(text); };
  const auto surface_of = [](const std::string& text) { surface_argument(text); };
  EXPECT_EQ(refusal_of(target_of, "91,0"), "--target: elevation 91 is outside -90 to 90");
  EXPECT_EQ(refusal_of(target_of, "0,-1"), "--target: bearing -1 is outside 0 to 360");
  EXPECT_EQ(refusal_of(target_of, "10"), "--target: '10' is not elevation,bearing in degrees");
  EXPECT_EQ(refusal_of(surface_of, "181,0"), "--surface: tilt 181 is outside 0 to 180");
  EXPECT_EQ(refusal_of(surface_of, "30,x"),
            "--surface: '30,x' is not tilt,slope bearing in degrees");
}

TEST(DurationArgument, UnitsFractionsAndLimits) {
  struct Case {
    const char* text;
    long long microseconds;
  };
  const Case cases[] = {
      {"30s", 30'000'000},
      {"10m", 600'000'000},
      {"1h", 3'600'000'000},
      {"1d", 86'400'000'000},
      {"2", 2'000'000},
      {"1.5m", 90'000'000},
      {"0.000001s", 1},
      {"0.25", 250'000},
      {"36600d", 3'162'240'000'000'000},
      {"1.0000000s", 1'000'000},
      // Parts in smaller and smaller units, added up.
      {"1h30m", 5'400'000'000},
      {"1d12h", 129'600'000'000},
      {"2m30.5s", 150'500'000},
      {"1h0m", 3'600'000'000},
      {"1d1h1m1s", 90'061'000'000},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(duration_argument("--step", each.text), microseconds(each.microseconds)) << each.text;
  }
  const auto step_of = [](const std::string& text) { duration_argument("--step", text); };
  EXPECT_EQ(refusal_of(step_of, "0s"), "--step: a length of 0");
  EXPECT_EQ(refusal_of(step_of, "0.0000001s"), "--step: at most 6 decimals");
  EXPECT_EQ(refusal_of(step_of, "36601d"), "--step: longer than 100 years");
  EXPECT_EQ(refusal_of(step_of, "99999999999999999999d"), "--step: longer than 100 years");
  EXPECT_EQ(refusal_of(step_of, "0h0m"), "--step: a length of 0");
  EXPECT_EQ(refusal_of(step_of, "36600d1s"), "--step: longer than 100 years");
  for (const char* bad : {"", "s", "-1s", "1w", "1 s", "1.2.3s", "1e3s", ".s", "1h30", "30m1h",
                          "1h1h", "1h 30m", "1hm"}) {
    EXPECT_EQ(
        refusal_of(step_of, bad),
        "--step: '" + std::string(bad) + "' is not a length: give one such as 30s, 10m, 1h or 1d")
        << bad;
  }
}

TEST(CountArgument, PositiveWholeNumbers) {
  EXPECT_EQ(count_argument("3"), 3);
  const auto count_of = [](const std::string& text) { count_argument(text); };
  for (const char* bad : {"0", "-3", "2.5", "many"}) {
    EXPECT_EQ(refusal_of(count_of, bad),
              "--count: '" + std::string(bad) + "' is not a count of rows: give 1 or more");
  }
}

TEST(NumberArgument, RangeAndForm) {
  EXPECT_EQ(number_argument("--elevation", "-18", {-90, 90}), -18);
  const auto elevation_of = [](const std::string& text) {
    number_argument("--elevation", text, {-90, 90});
  };
  EXPECT_EQ(refusal_of(elevation_of, "-91"), "--elevation: -91 is outside -90 to 90");
  EXPECT_EQ(refusal_of(elevation_of, "ten"), "--elevation: 'ten' is not a number");
}

}  // namespace
}  // namespace meridane::cli
