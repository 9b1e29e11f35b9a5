// The single-axis tracker's aim: the published validation day of slope-aware backtracking and
// pvlib's own cases, typed with pvlib's parameters as they are; the limits taken round the circle,
// backtracking checked against the rows' shadows traced ray by ray, true tracking against the
// tracker's frame built here from the header's words, and the degenerate cases (night, a vertical
// axis, the sun along the axis, a level panel); the sunrise rule's form beside the bare
// direction's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "meridane/tracking.hpp"

namespace meridane::tracking {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kUnpublished = std::numeric_limits<double>::quiet_NaN();

struct Vector {
  double east, north, up;
};

double dot(const Vector& a, const Vector& b) {
  return a.east * b.east + a.north * b.north + a.up * b.up;
}

Vector cross(const Vector& a, const Vector& b) {
  return {a.north * b.up - a.up * b.north, a.up * b.east - a.east * b.up,
          a.east * b.north - a.north * b.east};
}

Vector toward(double elevation, double bearing) {
  const double horizontal = std::cos(elevation * kDegree);
  return {horizontal * std::sin(bearing * kDegree), horizontal * std::cos(bearing * kDegree),
          std::sin(elevation * kDegree)};
}

// The tracker's frame as the header describes it: x horizontal, 90 degrees clockwise from the
// axis azimuth; y the axis, toward its azimuth and falling by its tilt; z = x cross y.
struct Frame {
  Vector x, y, z;
};

Frame frame_of(const SingleAxis& mount) {
  const Vector x = toward(0, mount.axis_azimuth + 90);
  const Vector y = toward(-mount.axis_tilt, mount.axis_azimuth);
  return {x, y, cross(x, y)};
}

// The angle between the sun and the perpendicular of a panel of that tilt and azimuth.
double incidence_on(const Direction& sun, double tilt, double azimuth) {
  return std::acos(std::clamp(dot(toward(sun.elevation, sun.bearing), toward(90 - tilt, azimuth)),
                              -1.0, 1.0)) /
         kDegree;
}

SingleAxisAim aim(const Direction& sun, const SingleAxis& mount) {
  const auto result = single_axis(sun, mount);
  EXPECT_TRUE(result) << sun.elevation << "/" << sun.bearing;
  return result.value_or(SingleAxisAim{});
}

// The validation day of K. Anderson and M. Mikofski, "Slope-Aware Backtracking for Single-Axis
// Trackers", NREL/TP-5K00-76626 (2020): trackers on an axis of azimuth 195 laid on ground that
// falls 10 degrees toward 180 (so that the axis falls 9.666 toward 195, the ground across it
// -2.576), gcr 0.5, limits +-90, 1 January 2019, 08:00 to 17:00 (UTC-5), its true-tracking and
// backtracking rotations to 0.001 degree. The figures as pvlib-python's test suite carries them
// (tests/test_tracking.py, test_slope_aware_backtracking).
struct ValidationHour {
  double elevation, azimuth;           // the sun, apparent
  double true_tracking, backtracking;  // the report's rotations
};

const ValidationHour kValidationDay[] = {
    {2.404287, 122.79177, -84.440, -10.899},   {11.263058, 133.288729, -72.604, -25.747},
    {18.733558, 145.285552, -59.861, -59.861}, {24.109076, 158.939435, -45.578, -45.578},
    {26.810735, 173.931802, -28.764, -28.764}, {26.482495, 189.371536, -8.475, -8.475},
    {23.170447, 204.13681, 15.120, 15.120},    {17.296785, 217.446538, 39.562, 39.562},
    {9.461862, 229.102218, 61.587, 32.339},    {0.524817, 239.330401, 79.530, 5.490},
};

// The worst difference, in degrees, of a mount's rotations from the report's, true tracking and
// backtracking alike.
double worst_against_the_report(SingleAxis mount) {
  double worst = 0;
  for (const ValidationHour& hour : kValidationDay) {
    const Direction sun{hour.elevation, hour.azimuth};
    mount.backtrack = false;
    const double true_tracking = aim(sun, mount).rotation;
    mount.backtrack = true;
    const double backtracking = aim(sun, mount).rotation;
    worst = std::max({worst, std::fabs(true_tracking - hour.true_tracking),
                      std::fabs(backtracking - hour.backtracking)});
  }
  return worst;
}

TEST(SingleAxis, ReproducesTheSlopeAwareBacktrackingValidationDay) {
  // The slope helpers give the report's axis, and their values go in as they are.
  const Ground ground{10, 180};
  SingleAxis mount;
  mount.axis_azimuth = 195;
  mount.axis_tilt = axis_tilt_on_slope(ground, mount.axis_azimuth);
  mount.cross_axis_tilt = cross_axis_tilt(ground, mount.axis_azimuth, mount.axis_tilt);
  mount.gcr = 0.5;
  EXPECT_NEAR(mount.axis_tilt, 9.666, 0.0005);
  EXPECT_NEAR(mount.cross_axis_tilt, -2.576, 0.0005);
  // The table's own rounding is 0.0005.
  EXPECT_LT(worst_against_the_report(mount), 0.0006) << "worst difference from the report";
  // Typed with the report's own three-decimal parameters, as a user copies them.
  EXPECT_LT(worst_against_the_report({9.666, 195, -90, 90, true, 0.5, -2.576}), 0.0006)
      << "worst difference from the report";
}

struct ToolkitCase {
  const char* what;
  Direction sun;
  SingleAxis mount;
  SingleAxisAim want;  // an incidence of kUnpublished is not checked
};

// Cases of pvlib-python's test suite (tests/test_tracking.py), each named by its test there and
// typed with its arguments as they are: axis_tilt, axis_azimuth, the limits, backtrack, gcr and
// cross_axis_tilt; the sun's elevation is 90 less pvlib's apparent_zenith.
const ToolkitCase kToolkitCases[] = {
    {"test_axis_tilt, axis heading south, its north end raised",
     {60, 135},
     {30, 180, -90, 90, true, 2.0 / 7.0, 0},
     {-20.88121, 35.98741, 142.65730, 7.286245}},
    {"test_axis_tilt, axis heading north, its south end raised",
     {60, 135},
     {30, 0, -90, 90, true, 2.0 / 7.0, 0},
     {31.6655, 42.5152, 50.96969, 47.6632}},
    {"test_low_sun_angles: the sun behind the raised end, at the limit",
     {10, 338},
     {30, 180, -60, 60, true, 0.35, 0},
     {60, 64.341094, 253.897886, 80.420987}},
    {"test_backtrack, without", {10, 90}, {0, 0, -90, 90, false, 2.0 / 7.0, 0}, {80, 80, 90, 0}},
    {"test_backtrack, with",
     {10, 90},
     {0, 0, -90, 90, true, 2.0 / 7.0, 0},
     {27.4283, 27.42833, 90, 52.5716}},
    {"test_azimuth_north_south, heading south",
     {30, 90},
     {0, 180, -90, 90, true, 2.0 / 7.0, 0},
     {-60, 60, 90, 0}},
    {"test_azimuth_north_south, heading north",
     {30, 90},
     {0, 0, -90, 90, true, 2.0 / 7.0, 0},
     {60, 60, 90, 0}},
    {"test_axis_azimuth, heading east, the sun east: level",
     {60, 90},
     {0, 90, -90, 90, true, 2.0 / 7.0, 0},
     {0, 0, 0, 30}},
    {"test_axis_azimuth, heading south, the sun east",
     {60, 90},
     {0, 180, -90, 90, true, 2.0 / 7.0, 0},
     {-30, 30, 90, 0}},
    {"test_axis_azimuth, heading east, the sun south",
     {60, 180},
     {0, 90, -90, 90, true, 2.0 / 7.0, 0},
     {30, 30, 180, 0}},
    {"test_max_angle", {30, 90}, {0, 0, -45, 45, true, 2.0 / 7.0, 0}, {45, 45, 90, 15}},
    {"test_min_angle", {30, 270}, {0, 0, -45, 50, true, 2.0 / 7.0, 0}, {-45, 45, 270, 15}},
    {"test_solar_noon: a level panel",
     {80, 180},
     {0, 0, -90, 90, true, 2.0 / 7.0, 0},
     {0, 0, 270, 10}},
    {"test_horizon_flat: a level panel on an axis heading south",
     {45, 180},
     {0, 180, -180, 180, false, 2.0 / 7.0, 0},
     {0, 0, 90, 45}},
    {"test_horizon_tilted: a vertical axis, the sun south",
     {45, 180},
     {90, 180, -180, 180, false, 2.0 / 7.0, 0},
     {0, 90, 180, 45}},
    {"test_horizon_tilted: a vertical axis, the sun at 359",
     {45, 359},
     {90, 180, -180, 180, false, 2.0 / 7.0, 0},
     {179, 90, 359, 45}},
    {"test_calc_surface_orientation_kwargs, -10",
     {45, 180},
     {20, 180, -10, -10, false, 2.0 / 7.0, 0},
     {-10, 22.2687445, 152.72683041, kUnpublished}},
    {"test_calc_surface_orientation_kwargs, 10",
     {45, 180},
     {20, 180, 10, 10, false, 2.0 / 7.0, 0},
     {10, 22.2687445, 207.27316959, kUnpublished}},
};

TEST(SingleAxis, AgreesWithPvlibsCases) {
  for (const ToolkitCase& c : kToolkitCases) {
    const SingleAxisAim got = aim(c.sun, c.mount);
    EXPECT_NEAR(got.rotation, c.want.rotation, 1e-4) << c.what;
    EXPECT_NEAR(got.surface_tilt, c.want.surface_tilt, 1e-4) << c.what;
    EXPECT_NEAR(got.surface_azimuth, c.want.surface_azimuth, 1e-4) << c.what;
    if (!std::isnan(c.want.incidence)) {
      EXPECT_NEAR(got.incidence, c.want.incidence, 1e-4) << c.what;
    }
  }
  // pvlib's test_horizon_tilted gives -180 for the sun due north of that vertical axis: the same
  // turn as 180, the upper end of this library's range of rotations.
  const SingleAxisAim behind = aim({45, 0}, {90, 180, -180, 180, false, 2.0 / 7.0, 0});
  EXPECT_EQ(behind.rotation, 180);
  EXPECT_NEAR(behind.surface_azimuth, 0, 1e-9);
  EXPECT_NEAR(behind.incidence, 45, 1e-9);
}

// pvlib's test_singleaxis_neg_axis_tilt, over the whole sky and every shaft: an axis named the
// other way round (axis_azimuth + 180, axis_tilt negated, and the limits and the cross-axis tilt
// mirrored with it) turns by the opposite rotation to the same panel.
TEST(SingleAxis, TheSameShaftNamedTheOtherWayTurnsByTheOppositeRotation) {
  std::mt19937_64 generator(30);
  std::uniform_real_distribution<double> elevation(0, 90), bearing(0, 360), tilt(-90, 90),
      limit(0, 180), slope(-30, 30), gcr(0.1, 0.9);
  for (int i = 0; i < 5000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    const SingleAxis one{tilt(generator), bearing(generator), -limit(generator), limit(generator),
                         i % 2 == 0,      gcr(generator),     slope(generator)};
    const SingleAxis other{-one.axis_tilt,      one.axis_azimuth + 180, -one.max_angle,
                           -one.min_angle,      one.backtrack,          one.gcr,
                           -one.cross_axis_tilt};
    const SingleAxisAim a = aim(sun, one);
    const SingleAxisAim b = aim(sun, other);
    ASSERT_NEAR(std::remainder(b.rotation + a.rotation, 360.0), 0, 1e-8) << i;
    ASSERT_NEAR(b.surface_tilt, a.surface_tilt, 1e-8) << i;
    ASSERT_NEAR(b.incidence, a.incidence, 1e-8) << i;
    if (a.surface_tilt > 1e-6 && a.surface_tilt < 180 - 1e-6) {
      ASSERT_NEAR(std::remainder(b.surface_azimuth - a.surface_azimuth, 360.0), 0, 1e-7) << i;
    }
  }
}

// A vertical axis turns the upright panel in azimuth: pointing up (axis_tilt -90) with
// axis_azimuth 180, rotation 0 faces north and a rotation r faces the bearing -r, so that each
// case's ideal rotation is minus the sun's bearing and its incidence (the sun on the horizon) the
// bearing between sun and panel.
struct LimitCase {
  double sun_bearing;
  double min_angle, max_angle;
  double rotation, incidence;
};

TEST(SingleAxis, LimitsTakeTheNearerLimitRoundTheCircle) {
  const LimitCase cases[] = {
      {30, -10, 80, -10, 20},       // the lower limit, near the ideal -30
      {170, -10, 80, 80, 110},      // the ideal -170 lies nearer 80 round the back than -10
      {180, -90, 90, 90, 90},       // the ideal 180 lies as far from both: the upper limit
      {90, -180, 180, -90, 0},      // the whole circle: the ideal itself
      {190, -180, 180, 170, 0},     // bearings past south: positive rotations
      {0, 20, 20, 20, 20},          // fixed limits hold the panel still
      {140, -180, -100, -140, 0},   // within limits that lie wholly on one side
      {200, -180, -100, -180, 20},  // the ideal 160, 20 round the back from -180
      {10, -180, -100, -100, 90},   // the ideal -10 nearest the upper of those limits
  };
  for (const LimitCase& c : cases) {
    SingleAxis mount{-90, 180, c.min_angle, c.max_angle, false, 2.0 / 7.0, 0};
    const SingleAxisAim got = aim({0, c.sun_bearing}, mount);
    EXPECT_NEAR(got.rotation, c.rotation, 1e-9) << c.sun_bearing << " in " << c.min_angle;
    EXPECT_NEAR(got.incidence, c.incidence, 1e-9) << c.sun_bearing << " in " << c.min_angle;
    EXPECT_NEAR(got.surface_tilt, 90, 1e-9);
  }
}

TEST(SingleAxis, AVerticalAxisFacesTheSunsBearing) {
  std::mt19937_64 generator(31);
  std::uniform_real_distribution<double> elevation(0, 89), bearing(0, 360), azimuth(-400, 400);
  for (int i = 0; i < 2000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    SingleAxis mount{90, azimuth(generator), -180, 180, false, 0.4, 0};
    const SingleAxisAim got = aim(sun, mount);
    ASSERT_NEAR(got.surface_tilt, 90, 1e-9);
    ASSERT_NEAR(std::remainder(got.surface_azimuth - sun.bearing, 360.0), 0, 1e-9);
    ASSERT_NEAR(got.incidence, sun.elevation, 1e-9);
    // The axis pointing down: rotation 0 faces axis_azimuth, a positive rotation turns clockwise
    // seen from above.
    ASSERT_NEAR(std::remainder(mount.axis_azimuth + got.rotation - sun.bearing, 360.0), 0, 1e-9);
  }
}

TEST(SingleAxis, TrueTrackingMeetsTheSunInThePlaneOfTheAxis) {
  std::mt19937_64 generator(32);
  std::uniform_real_distribution<double> elevation(0, 90), bearing(-360, 720), tilt(-90, 90);
  for (int i = 0; i < 5000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    const SingleAxis mount{tilt(generator), bearing(generator), -180, 180, false, 0.4, 0};
    const SingleAxisAim got = aim(sun, mount);
    // The least incidence of any rotation: the sun's angle from the plane square to the axis.
    const Frame frame = frame_of(mount);
    const Vector s = toward(sun.elevation, sun.bearing);
    ASSERT_NEAR(got.incidence, std::asin(std::fabs(dot(s, frame.y))) / kDegree, 1e-7);
    // The panel's perpendicular is z turned about y by the rotation toward x.
    const Vector n = toward(90 - got.surface_tilt, got.surface_azimuth);
    const double r = got.rotation * kDegree;
    ASSERT_NEAR(dot(n, frame.z), std::cos(r), 1e-9);
    ASSERT_NEAR(dot(n, frame.x), std::sin(r), 1e-9);
    // The reported incidence is that of the reported surface, and a turn either way is worse.
    ASSERT_NEAR(got.incidence, incidence_on(sun, got.surface_tilt, got.surface_azimuth), 1e-6);
    for (const double step : {-0.5, 0.5}) {
      const double fixed = std::clamp(got.rotation + step, -180.0, 180.0);
      SingleAxis held = mount;
      held.min_angle = held.max_angle = fixed;
      ASSERT_GE(aim(sun, held).incidence, got.incidence - 1e-12);
    }
  }
}

TEST(SingleAxis, ResultsStayInTheirRanges) {
  std::mt19937_64 generator(33);
  std::uniform_real_distribution<double> elevation(0, 90), bearing(-720, 720), tilt(-90, 90),
      angle(-180, 180), gcr(0.01, 1), slope(-89, 89);
  for (int i = 0; i < 20000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    double low = angle(generator), high = angle(generator);
    if (low > high) std::swap(low, high);
    const SingleAxis mount{tilt(generator), bearing(generator), low, high, i % 2 == 0,
                           gcr(generator),  slope(generator)};
    const SingleAxisAim got = aim(sun, mount);
    ASSERT_GE(got.rotation, low);
    ASSERT_LE(got.rotation, high);
    ASSERT_GE(got.surface_tilt, 0);
    ASSERT_LE(got.surface_tilt, 180);
    ASSERT_GE(got.surface_azimuth, 0);
    ASSERT_LT(got.surface_azimuth, 360);
    ASSERT_GE(got.incidence, 0);
    ASSERT_LE(got.incidence, 180);
  }
}

TEST(SingleAxis, TheSunAndTheGroundMirroredAcrossTheAxisTurnThePanelTheOtherWay) {
  std::mt19937_64 generator(34);
  std::uniform_real_distribution<double> elevation(0, 90), bearing(0, 360), slope(-30, 30);
  for (int i = 0; i < 5000; ++i) {
    const Direction sun{elevation(generator), bearing(generator)};
    const double ground = slope(generator);
    const SingleAxisAim from_south = aim(sun, {0, 180, -60, 60, true, 0.45, ground});
    const SingleAxisAim mirrored =
        aim({sun.elevation, 360 - sun.bearing}, {0, 180, -60, 60, true, 0.45, -ground});
    ASSERT_NEAR(mirrored.rotation, -from_south.rotation, 1e-9) << ground;
    ASSERT_NEAR(mirrored.incidence, from_south.incidence, 1e-9) << ground;
  }
}

// A direction in the plane square to the axis: its parts along x and z.
struct InSection {
  double x, z;
};

// The length of row 0 (of width 1) that the rows on either side leave in shadow, traced in the
// plane square to the axis: the ray toward the sun through each edge of a neighbour meets row 0's
// line at a point of its shadow, when the neighbour lies on the sun's side. The neighbours' axes
// lie a pitch of 1 / gcr apart along x, on the ground's line that falls by the cross-axis tilt
// toward +x.
double shaded_length(double rotation, const InSection& ray, const SingleAxis& mount) {
  const double c = mount.cross_axis_tilt * kDegree;
  const double r = rotation * kDegree;
  const double pitch = 1 / mount.gcr;
  const double u_x = std::cos(r), u_z = -std::sin(r);  // along the panel
  double shaded = 0;
  for (const double side : {-1.0, 1.0}) {
    const double centre_x = side * pitch, centre_z = -side * pitch * std::tan(c);
    double lowest = 1e300, highest = -1e300;
    bool toward_the_sun = true;
    for (const double end : {-0.5, 0.5}) {
      // The neighbour's edge E = lambda u + t ray: where the ray through it meets row 0's line.
      const double e_x = centre_x + end * u_x, e_z = centre_z + end * u_z;
      const double determinant = u_x * ray.z - u_z * ray.x;
      const double lambda = (e_x * ray.z - e_z * ray.x) / determinant;
      const double t = (u_x * e_z - u_z * e_x) / determinant;
      toward_the_sun = toward_the_sun && t > 0;
      lowest = std::min(lowest, lambda);
      highest = std::max(highest, lambda);
    }
    if (toward_the_sun) {
      shaded = std::max(shaded, std::min(highest, 0.5) - std::max(lowest, -0.5));
    }
  }
  return shaded;
}

// On gentle slopes and on ground steeper than 45 degrees across the rows, falling either way
// (where the ground's line nears the rays of a low sun and the slope's cosine, not its sine,
// sets the pitch along the ground).
TEST(SingleAxis, BacktrackingEndsEachRowsShadowAtTheNextRowsEdge) {
  const struct {
    double lowest, highest;  // cross-axis tilts, degrees
    int least_backtracked;   // of the 5000 suns
  } kSlopes[] = {{-15, 15, 1000}, {45, 85, 300}, {-85, -45, 300}};
  std::mt19937_64 generator(35);
  for (const auto& slopes : kSlopes) {
    SCOPED_TRACE(slopes.lowest);
    std::uniform_real_distribution<double> elevation(0.5, 40), bearing(0, 360), tilt(-40, 40),
        slope(slopes.lowest, slopes.highest), gcr(0.2, 0.8);
    int backtracked = 0;
    for (int i = 0; i < 5000; ++i) {
      const Direction sun{elevation(generator), bearing(generator)};
      SingleAxis mount{tilt(generator), bearing(generator), -180, 180, false,
                       gcr(generator),  slope(generator)};
      const double ideal = aim(sun, mount).rotation;
      mount.backtrack = true;
      const double rotation = aim(sun, mount).rotation;
      // The sun's rays in the plane square to the axis.
      const Frame frame = frame_of(mount);
      const Vector s = toward(sun.elevation, sun.bearing);
      const double length = std::hypot(dot(s, frame.x), dot(s, frame.z));
      const InSection ray{dot(s, frame.x) / length, dot(s, frame.z) / length};
      if (rotation == ideal) {
        ASSERT_LT(shaded_length(ideal, ray, mount), 1e-9) << "shaded without backtracking";
        continue;
      }
      ++backtracked;
      ASSERT_GT(shaded_length(ideal, ray, mount), 0) << "backtracked without a shadow";
      ASSERT_LT(shaded_length(rotation, ray, mount), 1e-9) << "backtracked into shade";
      // A hundredth of a degree back toward the sun, the shadow reaches the next row.
      const double toward_ideal =
          rotation + (std::remainder(ideal - rotation, 360.0) > 0 ? 0.01 : -0.01);
      ASSERT_GT(shaded_length(toward_ideal, ray, mount), 1e-7) << "backtracked too far";
      // The panel turns back toward the ground's slope.
      ASSERT_LT(std::fabs(std::remainder(rotation - mount.cross_axis_tilt, 360.0)),
                std::fabs(std::remainder(ideal - mount.cross_axis_tilt, 360.0)));
    }
    EXPECT_GT(backtracked, slopes.least_backtracked) << "too few low suns across the rows";
  }
}

TEST(SingleAxis, BacktrackingLevelsThePanelAsTheSunSetsOnLevelGround) {
  // The mount's defaults, pvlib's: a level axis heading north (x east), level ground, gcr 2/7.
  // With the sun due east, square to the rows, true tracking turns 90 - elevation toward it; a
  // row's shadow reaches the next once cos(ideal) < gcr, and backtracking then turns back by
  // acos(cos(ideal) / gcr).
  const SingleAxis mount;
  EXPECT_EQ(mount, (SingleAxis{0, 0, -90, 90, true, 2.0 / 7.0, 0}));
  EXPECT_NEAR(aim({30, 90}, mount).rotation, 60, 1e-12);  // cos(60) = 0.5 > 2/7: no shade
  EXPECT_NEAR(aim({10, 90}, mount).rotation, 80 - std::acos(std::cos(80 * kDegree) * 3.5) / kDegree,
              1e-9);
  EXPECT_NEAR(aim({10, 270}, mount).rotation,
              -80 + std::acos(std::cos(80 * kDegree) * 3.5) / kDegree, 1e-9);
  // At sunrise and sunset the panel lies level.
  EXPECT_EQ(aim({0, 270}, mount).rotation, 0);
  EXPECT_EQ(aim({0, 90}, mount).rotation, 0);
}

TEST(SingleAxis, TheSunBehindTheRaisedEndTurnsThePanelPastARightAngle) {
  // An axis rising 60 degrees toward the north (axis_tilt -60), the sun low in the
  // north-north-west: beyond the axis, below the plane of its rotation-0 panel, so that true
  // tracking turns past 90.
  const Direction sun{10, 340};
  const SingleAxis free_mount{-60, 0, -180, 180, false, 0.3, 0};
  const SingleAxisAim got = aim(sun, free_mount);
  EXPECT_LT(got.rotation, -90);
  const Vector s = toward(sun.elevation, sun.bearing);
  EXPECT_NEAR(got.incidence, std::asin(std::fabs(dot(s, frame_of(free_mount).y))) / kDegree, 1e-9);
  EXPECT_NEAR(got.rotation, -154.8, 0.05);
  // Within +-90 it stops at the nearer limit, -90. Within [-45, 120] the ideal lies 110 short of
  // -45 and 85 past 120 round the back: 120, where the incidence is the smaller.
  const SingleAxis limited{-60, 0, -90, 90, false, 0.3, 0};
  EXPECT_EQ(aim(sun, limited).rotation, -90);
  const SingleAxis lopsided{-60, 0, -45, 120, false, 0.3, 0};
  const SingleAxisAim round_the_back = aim(sun, lopsided);
  EXPECT_EQ(round_the_back.rotation, 120);
  const SingleAxis held_at_low{-60, 0, -45, -45, false, 0.3, 0};
  EXPECT_LT(round_the_back.incidence, aim(sun, held_at_low).incidence);
}

TEST(SingleAxis, DegenerateDirections) {
  // The sun along the axis meets every rotation edge-on: rotation 0, or the limit nearer to it.
  SingleAxis mount{-30, 0, -90, 90, true, 0.5, 0};
  SingleAxisAim got = aim({30, 0}, mount);
  EXPECT_EQ(got.rotation, 0);
  EXPECT_NEAR(got.incidence, 90, 1e-9);
  mount.min_angle = 10;
  EXPECT_EQ(aim({30, 0}, mount).rotation, 10);
  // The sun due south of a level axis heading north leaves the panel exactly level, and a level
  // panel takes axis_azimuth - 90 as its azimuth.
  const SingleAxis level_axis;
  got = aim({40, 180}, level_axis);
  EXPECT_EQ(got.rotation, 0);
  EXPECT_EQ(got.surface_tilt, 0);
  EXPECT_EQ(got.surface_azimuth, 270);
  EXPECT_NEAR(got.incidence, 50, 1e-12);
  EXPECT_FALSE(std::signbit(got.rotation));
  // Turned over, face down, it is level too.
  got = aim({20, 90}, SingleAxis{0, 180, 180, 180, false, 0.3, 0});
  EXPECT_EQ(got.surface_tilt, 180);
  EXPECT_EQ(got.surface_azimuth, 90);
  EXPECT_NEAR(got.incidence, 110, 1e-12);
}

TEST(SingleAxis, NightHasNoAim) {
  const SingleAxis mount;
  EXPECT_FALSE(single_axis({-0.01, 90}, mount));
  EXPECT_FALSE(single_axis({-90, 0}, mount));
  EXPECT_FALSE(single_axis({-1e-300, 270}, mount));
  EXPECT_FALSE(single_axis({190, 0}, mount));  // 10 degrees below the horizon, due south
  // The sun on the horizon is still tracked; an elevation of 170 is 10 on the opposite bearing.
  EXPECT_TRUE(single_axis({0, 90}, mount));
  EXPECT_TRUE(single_axis({-0.0, 90}, mount));
  const auto over = single_axis({170, 80}, mount);
  const auto along = single_axis({10, 260}, mount);
  ASSERT_TRUE(over && along);
  EXPECT_NEAR(over->rotation, along->rotation, 1e-12);
}

TEST(SingleAxis, TheSunrisesRuleAimsWheneverTheSunIsUp) {
  const SingleAxis mount{10, 180, -60, 60, true, 0.4, 3};
  // Up by the sunrise rule with the centre still below the horizon: the aim at that very
  // direction. On a level axis heading north, free to turn, true tracking faces the sun due east
  // 0.27 degrees past the vertical.
  const auto at_sunrise =
      single_axis(SunPosition{{-0.27, 90}, true}, {0, 0, -180, 180, false, 0.4, 0});
  ASSERT_TRUE(at_sunrise);
  EXPECT_NEAR(at_sunrise->rotation, 90.27, 1e-9);
  EXPECT_NEAR(at_sunrise->incidence, 0, 1e-9);
  EXPECT_TRUE(single_axis(SunPosition{{-0.27, 95}, true}, mount));
  EXPECT_FALSE(single_axis(Direction{-0.27, 95}, mount));
  // Down by the rule, even with the centre above the horizon: no aim.
  EXPECT_FALSE(single_axis(SunPosition{{0.5, 95}, false}, mount));
  EXPECT_EQ(single_axis(SunPosition{{30, 150}, true}, mount),
            single_axis(Direction{30, 150}, mount));
  // The arguments are checked whether the sun is up or not.
  EXPECT_THROW(static_cast<void>(single_axis(SunPosition{{std::nan(""), 95}, false}, mount)),
               std::invalid_argument);
  EXPECT_THROW(static_cast<void>(single_axis(SunPosition{{10, 95}, false}, SingleAxis{91})),
               std::invalid_argument);
}

// A span of suns in one call: every direction of the sky (the night's included) on a few mounts,
// and positions up and down by the sunrise rule, each aim the very numbers of one call.
TEST(SingleAxis, ASpanOfSunsIsEachSunsOwnAim) {
  std::mt19937_64 generator(36);
  std::uniform_real_distribution<double> elevation(-90, 90), bearing(0, 360);
  std::vector<Direction> suns;
  std::vector<SunPosition> positions;
  for (int i = 0; i < 2000; ++i) {
    suns.push_back({elevation(generator), bearing(generator)});
    // Up by the rule a little below the horizon, down a little above it, now and then.
    positions.emplace_back(suns.back(),
                           i % 7 == 0 ? suns.back().elevation < 0.3 : suns.back().elevation >= 0);
  }
  const SingleAxis mounts[] = {{}, {20, 180, -60, 60, true, 0.4, -8}, {-5, 95, -90, 45, false}};
  for (const SingleAxis& mount : mounts) {
    std::vector<std::optional<SingleAxisAim>> aims(suns.size());
    single_axis(suns, mount, aims);
    std::vector<std::optional<SingleAxisAim>> rule_aims(positions.size());
    single_axis(positions, mount, rule_aims);
    for (std::size_t i = 0; i < suns.size(); ++i) {
      ASSERT_EQ(aims[i], single_axis(suns[i], mount)) << i;
      ASSERT_EQ(rule_aims[i], single_axis(positions[i], mount)) << i;
    }
  }
}

// What one call would refuse is refused, naming the sun by its index, before anything is written.
TEST(SingleAxis, ASpanOfSunsIsCheckedBeforeAnythingIsWritten) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Direction> suns = {{30, 150}, {10, 95}, {-5, 200}};
  const std::optional<SingleAxisAim> untouched = SingleAxisAim{-1, -1, -1, -1};
  const std::string function = "meridane::tracking::single_axis: ";
  const auto refusal_of = [&](const auto& asked, const SingleAxis& mount,
                              std::size_t out_size) -> std::string {
    std::vector<std::optional<SingleAxisAim>> out(out_size, untouched);
    try {
      single_axis(asked, mount, out);
    } catch (const std::invalid_argument& refusal) {
      for (const std::optional<SingleAxisAim>& each : out) EXPECT_EQ(each, untouched);
      return refusal.what();
    }
    return "(aimed)";
  };
  EXPECT_EQ(refusal_of(suns, {}, 4),
            function + "out must hold one aim for each of the 3 suns, not 4");
  EXPECT_EQ(refusal_of(std::vector<Direction>{{30, 150}, {10, 95}, {-5, nan}}, {}, 3),
            function + "suns[2].bearing must be a finite number, not nan");
  EXPECT_EQ(refusal_of(std::vector<SunPosition>{{{30, 150}, true}, {{nan, 95}, false}}, {}, 2),
            function + "suns[1].direction.elevation must be a finite number, not nan");
  SingleAxis crowded;
  crowded.gcr = 1.5;
  EXPECT_EQ(refusal_of(suns, crowded, 3),
            function + "mount.gcr must be a finite number within (0, 1], not 1.5");
  EXPECT_EQ(refusal_of(std::vector<Direction>{}, {}, 0), "(aimed)");
}

}  // namespace
}  // namespace meridane::tracking
