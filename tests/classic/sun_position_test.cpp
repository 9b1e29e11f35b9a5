#include "classic/sun_position.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arithmetic/fault.h"
#include "classic/angle_helpers.h"
#include "classic/date_entry.h"
#include "classic/ephemeris_data.h"
#include "classic/solar_state.h"
#include "support/run_time_error.h"

namespace meridane {
namespace {

const PlaceAndDay kEquinoxAt45{45, 0, 0, 0, 0};
const PlaceAndDay kTropicsAt10{10, 0, 20, 0, 0};
const PlaceAndDay kTorontoSummer{43.6, 79.3, 23.4, -0.4, -5};

SunDirection sun_at(const PlaceAndDay& place, Real hours, Real minutes) {
  const SolarValues v = solar_values(place);
  return sun_direction(v.units, v.place, v.sun, v.offset_in_use, {hours, minutes});
}

struct Case {
  PlaceAndDay place;
  double hours;
  double minutes;
  double elevation;  // as shown, after round_tenth
  double bearing;
};

TEST(SunDirection, ShowsTheElevationAndBearingOfTheSun) {
  static const Case kCases[] = {
      {kEquinoxAt45, 12, 0, 45, 180},  // b = 0 turned south by the quadrant test
      {kEquinoxAt45, 15, 0, 30, 234.7},      {kEquinoxAt45, 9, 0, 30, 125.3},
      {kTropicsAt10, 12, 0, 80, 0},       // north of the zenith: b stays 0
      {kTropicsAt10, 12, 0.02, 80, 360},  // a bearing of 359.97 is shown as 360
      {kTorontoSummer, 8, 30, 39.3, 94.1},   {kTorontoSummer, 13, 0, 68.1, 206.1},
      {kTorontoSummer, 22, 0, -15.8, 327.1},
  };
  for (const Case& c : kCases) {
    const SunDirection sun = sun_at(c.place, c.hours, c.minutes);
    EXPECT_EQ(round_tenth(sun.elevation_degrees), Real(c.elevation)) << c.hours << ":" << c.minutes;
    EXPECT_EQ(round_tenth(sun.bearing_degrees), Real(c.bearing)) << c.hours << ":" << c.minutes;
  }
}

TEST(SunDirection, MinutesOfSixtyOrMoreCarryIntoTheHour) {
  const SunDirection carried = sun_at(kTorontoSummer, 11, 90);
  const SunDirection plain = sun_at(kTorontoSummer, 12, 30);
  EXPECT_EQ(carried.elevation, plain.elevation);
  EXPECT_EQ(carried.bearing, plain.bearing);
}

TEST(SunDirection, HandsOverRadiansWithTheBearingUnwrapped) {
  const AngleUnits units = program_units();
  const SunDirection sun = sun_at(kTorontoSummer, 13, 0);
  EXPECT_EQ(sun.elevation_degrees, sun.elevation / units.deg_to_rad);
  // South-west: pi - arcsine of a negative sine, beyond pi.
  EXPECT_GT(sun.bearing, units.pi);
  EXPECT_EQ(normalize_bearing(sun.bearing / units.deg_to_rad), sun.bearing_degrees);
}

// Near the zenith rounding carries the sines to +-1 or beyond; each then takes the exact branch
// of its step (an elevation of a right angle, a bearing due east or west).
TEST(SunDirection, SinesAtOrBeyondOneNearTheZenithTakeTheExactBranch) {
  static const Case kCases[] = {
      {{0, 0, 0, 0, 0}, 12, 0, 90, 180},        // elevation's sine exactly 1, sin(n) exactly 0
      {{-12, 0, -12, 0, 0}, 12, 0, 90, 180},    // elevation's sine a unit beyond 1
      {{20, 0.01, 20, 0, 0}, 12, 0, 90, 90},    // sine exactly 1, the sun a hair east: due east
      {{-0.01, 0, 0, 0, 0}, 11, 45, 86.3, 90},  // bearing's sine just beyond 1: due east
      {{-0.01, 0, 0, 0, 0}, 12, 3, 89.3, 270},  // and due west
  };
  for (const Case& c : kCases) {
    const SunDirection sun = sun_at(c.place, c.hours, c.minutes);
    EXPECT_EQ(round_tenth(sun.elevation_degrees), Real(c.elevation)) << c.place.latitude;
    EXPECT_EQ(round_tenth(sun.bearing_degrees), Real(c.bearing)) << c.place.latitude;
  }
}

// 20 June at latitude 23.5, longitude 0: the sun passes within a hundredth of a degree of the
// zenith, and around 12:01.47 the elevation's sine comes out as exactly 1.
PlaceAndDay tropic_on_20_june() {
  DataStream data = ephemeris_data_stream();
  const SolarEphemeris ephemeris = solar_ephemeris(data, 6, 20);
  return PlaceAndDay{23.5, 0, ephemeris.declination.to_double(),
                     ephemeris.equation_of_time.to_double(), 0};
}

// With the elevation a right angle its Real cosine is a tiny negative number; the bearing still
// shows the side where the sun stands: east before apparent noon, west after.
TEST(SunDirection, AtARightAngleElevationTheBearingPointsWhereTheSunIs) {
  const PlaceAndDay tropic = tropic_on_20_june();
  static const struct {
    double minutes;
    double bearing;
  } kCases[] = {
      {1.45, 90},   // 0.007 degrees east of the zenith
      {1.50, 270},  // and west of it
  };
  for (const auto& c : kCases) {
    const SunDirection sun = sun_at(tropic, 12, c.minutes);
    EXPECT_EQ(sun.elevation_degrees.to_double(), 90) << c.minutes;
    EXPECT_EQ(round_tenth(sun.bearing_degrees).to_double(), c.bearing) << c.minutes;
  }
}

// A sweep through the band of clock times where the sun stands within a few hundredths of a
// degree of the zenith, in steps of a hundredth of a minute: every bearing lies on the sun's side
// of the meridian. Apparent noon (Greenwich, longitude 0) comes at 12:00 less the equation of time.
TEST(SunDirection, NearTheZenithEveryBearingLiesOnTheSunsSideOfTheMeridian) {
  const PlaceAndDay tropic = tropic_on_20_june();
  const double noon_minutes = -4 * tropic.equation_of_time;  // past 12:00
  int right_angles = 0;
  for (int hundredths = 100; hundredths <= 200; ++hundredths) {
    const double minutes = hundredths / 100.0;
    if (std::abs(minutes - noon_minutes) < 0.005) continue;  // on the meridian within rounding
    const SunDirection sun = sun_at(tropic, 12, minutes);
    const double bearing = sun.bearing_degrees.to_double();
    if (minutes < noon_minutes) {
      EXPECT_GT(bearing, 0) << minutes;
      EXPECT_LT(bearing, 180) << minutes;
    } else {
      EXPECT_GT(bearing, 180) << minutes;
      EXPECT_LT(bearing, 360) << minutes;
    }
    if (sun.elevation_degrees == Real(90)) ++right_angles;
  }
  EXPECT_GT(right_angles, 2);  // the band holds elevations taken as right angles on both sides
}

TEST(SunDirection, HugeClockTimesWrapAtOnceAndAbsurdOnesOverflowAtTheirStep) {
  for (double hours : {1e30, -1e30, 1e9}) {
    const SunDirection sun = sun_at(kTorontoSummer, hours, 0);
    EXPECT_GE(sun.bearing_degrees, Real(0)) << hours;
    EXPECT_LT(sun.bearing_degrees, Real(360)) << hours;
  }
  struct Overflow {
    double hours;
    double minutes;
    double offset;
  };
  static const Overflow kOverflows[] = {
      {2e37, 0, 0},          // times fifteen
      {1.7e38, 0, -1.7e38},  // minus the offset
      {1e37, 1.7e38, 0},     // plus the minutes
  };
  for (const Overflow& o : kOverflows) {
    PlaceAndDay huge = kTorontoSummer;
    huge.gmt_offset = o.offset;
    EXPECT_TRUE(stops_with("Overflow", kGreenwichHourAngleStep, [&] {
      sun_at(huge, o.hours, o.minutes);
    })) << o.hours;
  }
}

}  // namespace
}  // namespace meridane
