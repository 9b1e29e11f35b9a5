// The equatorial mount's drive angles: the sun on the meridian and on the celestial equator in
// both hemispheres, at a pole, and the polar axis taken as a single-axis tracker.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "meridane/tracking.hpp"

namespace meridane::tracking {
namespace {

struct PolarCase {
  const char* what;
  Direction sun;
  double latitude;
  PolarAim want;
};

// By hand. On the upper meridian the sun's declination is the latitude less its zenith
// distance toward the south (plus it, toward the north); on the lower meridian, elevation
// + 90 - latitude. On the equator the celestial equator runs through the zenith from east to
// west, and the hour angle is the sun's angle from the zenith along it; off it, the direction
// (H, d) has parts (-cos d sin H, sin d, cos d cos H) east, north and up.
const PolarCase kCases[] = {
    {"45 N at an equinox noon", {45, 180}, 45, {0, 0}},
    {"45 N at the June solstice noon", {68.44, 180}, 45, {0, 23.44}},
    {"the tropics, the sun north of the zenith", {80, 0}, 10, {0, 20}},
    {"Cape Town at the December solstice noon", {79.5, 0}, -33.9, {0, -23.4}},
    {"the midnight sun at 80 N", {3.44, 0}, 80, {180, 13.44}},
    {"the equator at an equinox sunrise", {0, 90}, 0, {-90, 0}},
    {"the equator, 30 up in the west", {30, 270}, 0, {60, 0}},
    {"the equator, an hour angle of -60, 1 north", {29.994962, 88.845339}, 0, {-60, 1}},
    {"the north pole: elevation is declination", {23.44, 90}, 90, {-90, 23.44}},
    {"the south pole", {10, 180}, -90, {180, -10}},
    {"the celestial pole itself", {45, 0}, 45, {0, 90}},
};

TEST(PolarMount, HandWorkedCases) {
  for (const PolarCase& c : kCases) {
    const PolarAim got = polar_mount(c.sun, c.latitude);
    EXPECT_NEAR(got.hour_angle, c.want.hour_angle, 1e-4) << c.what;
    EXPECT_NEAR(got.declination, c.want.declination, 1e-4) << c.what;
  }
  EXPECT_EQ(polar_mount({45, 0}, 45).hour_angle, 0);  // no hour angle at the pole: 0
  EXPECT_EQ(polar_mount({45, 180}, 45).hour_angle, 0);
  EXPECT_EQ(polar_mount({-45, 0}, 45).hour_angle, 180);  // the lower meridian, not -180
}

TEST(PolarMount, APolarAxisTrackerTurnsByTheHourAngle) {
  // A single axis pointed at the celestial pole above the horizon turns by the hour angle
  // (east positive about the north-pointing axis, west positive about the south-pointing one),
  // and the sun meets its panel at the declination.
  std::mt19937_64 generator(51);
  std::uniform_real_distribution<double> elevation(0, 90), bearing(0, 360), latitude(-90, 90);
  for (int i = 0; i < 5000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    const double place = latitude(generator);
    const PolarAim drive = polar_mount(sun, place);
    ASSERT_GT(drive.hour_angle, -180);
    ASSERT_LE(drive.hour_angle, 180);
    const bool north = place >= 0;
    // The axis rises toward the pole above the horizon: a negative tilt toward its azimuth.
    const SingleAxis polar{-std::fabs(place), north ? 0.0 : 180.0, -180, 180, false, 0.5, 0};
    const auto aim = single_axis(sun, polar);
    ASSERT_TRUE(aim);
    ASSERT_NEAR(std::remainder(aim->rotation - (north ? -1 : 1) * drive.hour_angle, 360.0), 0, 1e-8)
        << sun.elevation << "/" << sun.bearing << " at " << place;
    ASSERT_NEAR(aim->incidence, std::fabs(drive.declination), 1e-8);
  }
}

// PyEphem 4.1.4's apparent topocentric sun, its hour angle and declination beside its altitude
// and azimuth (pressure 0: no refraction), at places on both sides of the equator through a day,
// polar day and the equator's equinox included. Made with /usr/bin/python3 and this script:
// clang-format off
// import ephem, math
// # The sun's apparent topocentric hour angle and declination, and its altitude and azimuth without
// # refraction, for places on either side of the equator through a day.
// cases = [("43.6", "-79.3", "2026/6/21"), ("-33.9", "151.2", "2026/12/21"), ("69.6", "18.9", "2026/6/21"), ("0.2", "-78.5", "2026/3/20")]
// for lat, lon, day in cases:
//     o = ephem.Observer(); o.lat = lat; o.lon = lon; o.pressure = 0; o.elevation = 0
//     start = ephem.Date(day)
//     for hour in range(0, 24, 5):
//         o.date = ephem.Date(start + hour * ephem.hour)
//         s = ephem.Sun(o)
//         ha = math.degrees(s.ha)
//         ha = (ha + 180) % 360 - 180
//         print("    {%s, {%.6f, %.6f}, {%.6f, %.6f}},  // %s %02d:00 UTC" % (lat, math.degrees(s.alt), math.degrees(s.az), ha, math.degrees(s.dec), day, hour))
// clang-format on
struct EphemSun {
  double latitude;
  Direction sun;   // altitude, azimuth
  PolarAim drive;  // hour angle (west positive), declination
};

const EphemSun kEphemSuns[] = {
    {43.6, {8.960981, 293.943365}, {100.274899, 23.435884}},       // 2026/6/21 00:00 UTC
    {43.6, {-22.823111, 355.283437}, {175.261797, 23.435664}},     // 2026/6/21 05:00 UTC
    {43.6, {2.851160, 59.836439}, {-109.751528, 23.436168}},       // 2026/6/21 10:00 UTC
    {43.6, {55.097893, 113.895508}, {-34.762192, 23.436720}},      // 2026/6/21 15:00 UTC
    {43.6, {51.403088, 251.780471}, {40.228760, 23.436129}},       // 2026/6/21 20:00 UTC
    {-33.9, {63.204371, 74.473234}, {-28.255495, -23.433947}},     // 2026/12/21 00:00 UTC
    {-33.9, {48.064284, 271.776396}, {46.721426, -23.435030}},     // 2026/12/21 05:00 UTC
    {-33.9, {-10.271073, 232.502289}, {121.695914, -23.434940}},   // 2026/12/21 10:00 UTC
    {-33.9, {-30.512589, 162.214192}, {-163.332440, -23.435150}},  // 2026/12/21 15:00 UTC
    {-33.9, {14.100734, 108.982089}, {-88.359845, -23.436184}},    // 2026/12/21 20:00 UTC
    {69.6, {3.981094, 16.942967}, {-161.527261, 23.435145}},       // 2026/6/21 00:00 UTC
    {69.6, {23.084168, 84.590581}, {-86.539274, 23.435829}},       // 2026/6/21 05:00 UTC
    {69.6, {43.323972, 165.373360}, {-11.549923, 23.436183}},      // 2026/6/21 10:00 UTC
    {69.6, {31.049545, 253.320897}, {63.439710, 23.435753}},       // 2026/6/21 15:00 UTC
    {69.6, {7.671738, 322.097269}, {138.428140, 23.434803}},       // 2026/6/21 20:00 UTC
    {0.2, {-9.607237, 269.787199}, {99.606522, -0.243187}},        // 2026/3/20 00:00 UTC
    {0.2, {-84.619500, 270.408801}, {174.619618, -0.160785}},      // 2026/3/20 05:00 UTC
    {0.2, {-20.367744, 90.009380}, {-110.367602, -0.078402}},      // 2026/3/20 10:00 UTC
    {0.2, {54.648145, 90.275061}, {-35.351388, 0.003976}},         // 2026/3/20 15:00 UTC
    {0.2, {50.333020, 269.894078}, {39.666954, 0.086348}},         // 2026/3/20 20:00 UTC
};

TEST(PolarMount, AgreesWithPyEphemsHourAnglesAndDeclinations) {
  for (const EphemSun& c : kEphemSuns) {
    const PolarAim got = polar_mount(c.sun, c.latitude);
    // The table's six decimals, carried through the conversion.
    EXPECT_NEAR(std::remainder(got.hour_angle - c.drive.hour_angle, 360.0), 0, 2e-5)
        << c.latitude << " " << c.sun.elevation << "/" << c.sun.bearing;
    EXPECT_NEAR(got.declination, c.drive.declination, 2e-5)
        << c.latitude << " " << c.sun.elevation << "/" << c.sun.bearing;
  }
}

}  // namespace
}  // namespace meridane::tracking
