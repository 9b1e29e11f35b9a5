// The aim of a single-axis tracker: true tracking, slope-aware backtracking, then the limits.
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "checks/arguments.h"
#include "meridane/tracking.hpp"
#include "tracking/degree_trig.h"
#include "tracking/tracker_frame.h"

namespace meridane::tracking {
namespace {

constexpr const char* kFunction = "meridane::tracking::single_axis";
constexpr double kTurn = 360.0;
constexpr double kHalfTurn = 180.0;
constexpr double kRightAngle = 90.0;
// Below this length the sun's part square to the axis is rounding noise beside its unit vector:
// the sun lies along the axis to within about 1e-10 degrees and no rotation faces it better.
constexpr double kAlongTheAxis = 1e-12;
// A horizontal part this small beside the vertical one is rounding noise: the panel is level.
constexpr double kLevelRatio = 1e-12;

void require_mount(const SingleAxis& mount) {
  checks::require_within(kFunction, "mount.axis_tilt", mount.axis_tilt, kAxisTilts);
  checks::require_finite(kFunction, "mount.axis_azimuth", mount.axis_azimuth);
  checks::require_within(kFunction, "mount.min_angle", mount.min_angle, kRotationLimits);
  checks::require_within(kFunction, "mount.max_angle", mount.max_angle, kRotationLimits);
  if (mount.min_angle > mount.max_angle) [[unlikely]] {
    std::ostringstream message;
    message << kFunction << ": mount.min_angle must not exceed mount.max_angle (" << mount.max_angle
            << "), not " << mount.min_angle;
    throw std::invalid_argument(message.str());
  }
  checks::require_within(kFunction, "mount.gcr", mount.gcr, kGroundCoverageRatios);
  checks::require_within(kFunction, "mount.cross_axis_tilt", mount.cross_axis_tilt,
                         kCrossAxisTilts);
}

void require_arguments(const Direction& sun, const SingleAxis& mount) {
  checks::require_direction(kFunction, checks::kSunNames, sun);
  require_mount(mount);
}

// A sun of a span finite, named by its index when it is not ("suns[3].elevation", or
// "suns[3].direction.elevation" for a position).
void require_sun_at(const Direction& sun, std::size_t index, std::string_view prefix) {
  if (std::isfinite(sun.elevation) && std::isfinite(sun.bearing)) [[likely]] {
    return;
  }
  const std::string field(prefix);
  checks::require_finite(kFunction, checks::element_field("suns", index, field + "elevation"),
                         sun.elevation);
  checks::require_finite(kFunction, checks::element_field("suns", index, field + "bearing"),
                         sun.bearing);
}

// An angle within (-270, 270] reduced into (-180, 180].
double rotation_of(double degrees) {
  if (degrees > kHalfTurn) return degrees - kTurn;
  if (degrees <= -kHalfTurn) return degrees + kTurn;
  return degrees;
}

// The length of a vector of unit vectors' parts: no square can overflow, and one that underflows
// belongs to a part too small to matter beside the threshold it is held to.
double length_of(double a, double b) { return std::sqrt(a * a + b * b); }

// Whether the direction of this elevation points below the horizon: a negative sine, which for an
// elevation within [-90, 90] is a negative elevation.
bool below_the_horizon(double elevation) {
  if (std::fabs(elevation) <= kRightAngle) return elevation < 0.0;
  const double reduced = std::remainder(elevation, kTurn);  // exact, [-180, 180]
  return reduced < 0.0 && reduced > -kHalfTurn;
}

// A rotation in degrees, with its sine and cosine.
struct Turn {
  double rotation;
  SineCosine sine_cosine;
};

// Backtracking, worked in the plane square to the axis, to which long rows reduce the problem.
// There angles are measured about the axis from z toward x: the sun's rays come from the angle
// `ideal`; a panel at rotation r is a segment of width w along the angle r + 90; the next row's
// axis lies a distance D along the ground's line, at the angle c + 90 (c the cross-axis tilt),
// and D cos(c) is the pitch along x, so that gcr = w / (D cos(c)). Seen along the rays, a panel
// covers w |cos(r - ideal)| of the line square to them and the axes stand D |cos(ideal - c)| apart
// on it: the rows clear each other while |cos(r - ideal)| <= |cos(ideal - c)| / (gcr cos(c)).
// Where the ideal rotation breaks that, the panel turns from it toward the ground's slope (the
// shorter way round) until one row's shadow just ends at the next row's edge.
Turn backtracked(const Turn& ideal, const SingleAxis& mount) {
  const SineCosine slope = sine_cosine(mount.cross_axis_tilt);
  const SineCosine& sun = ideal.sine_cosine;
  // The sine and cosine of ideal - c.
  const double sine_from_slope = sun.sine * slope.cosine - sun.cosine * slope.sine;
  const double cosine_from_slope = sun.cosine * slope.cosine + sun.sine * slope.sine;
  const double clearance = std::fabs(cosine_from_slope) / (mount.gcr * slope.cosine);
  if (clearance >= 1.0) return ideal;  // no row's shadow reaches the next
  // Here ideal - c is neither 0 nor 180 (there the clearance is 1 / gcr at least), so the sine
  // tells the shorter way round to the slope: back by b, of cosine `clearance`, one way or the
  // other, and the rotation's sine and cosine follow from those of the sum.
  const double back = sine_from_slope > 0.0 ? 1.0 : -1.0;
  const double sine_back = back * std::sqrt((1.0 - clearance) * (1.0 + clearance));
  const double turn_back = degrees_of(std::acos(clearance));  // (0, 90]
  return Turn{rotation_of(ideal.rotation - back * turn_back),
              {sun.sine * clearance - sun.cosine * sine_back,
               sun.cosine * clearance + sun.sine * sine_back}};
}

// The rotation within [low, high] nearest round the circle to a rotation in (-180, 180]. The
// panel's perpendicular meets the sun at cos(incidence) = R cos(rotation - ideal), R fixed by
// the sun, so the nearer rotation either way round is the one of smaller incidence.
double within_limits(double rotation, double low, double high) {
  if (rotation >= low && rotation <= high) return rotation;
  const double up_to_low = std::fmod(low - rotation + 2.0 * kTurn, kTurn);
  const double down_to_high = std::fmod(rotation - high + 2.0 * kTurn, kTurn);
  return down_to_high <= up_to_low ? high : low;
}

// The aim at a sun the caller holds to be up (any finite direction).
SingleAxisAim aim_at(const Direction& sun, const SingleAxis& mount) {
  const TrackerFrame frame = tracker_frame(mount.axis_azimuth, mount.axis_tilt);
  const FrameParts to_sun = in_frame(frame, sun.elevation, sun.bearing);
  // True tracking turns the perpendicular into the plane of the axis and the sun: toward the
  // sun's part square to the axis, (x, z), of length R. Its part along the axis, y, meets every
  // rotation edge-on and chooses none.
  const double square_to_axis = length_of(to_sun.x, to_sun.z);  // R, [0, 1]
  Turn aim{0.0, {0.0, 1.0}};
  if (square_to_axis >= kAlongTheAxis) {
    const double scale = 1.0 / square_to_axis;
    const SineCosine toward_sun{to_sun.x * scale, to_sun.z * scale};
    aim = {angle_of(toward_sun.sine, toward_sun.cosine), toward_sun};
  }
  if (mount.backtrack) aim = backtracked(aim, mount);
  const double rotation = within_limits(aim.rotation, mount.min_angle, mount.max_angle);
  const SineCosine turn = rotation == aim.rotation ? aim.sine_cosine : sine_cosine(rotation);

  // The panel's perpendicular: z turned right-handed about the axis toward x, (sin r, 0, cos r).
  const HorizonParts facing = on_horizon(frame, {turn.sine, 0.0, turn.cosine});
  const double horizontal = length_of(facing.right, facing.ahead);
  const bool level = horizontal <= kLevelRatio * std::fabs(facing.up);
  const double off_axis =
      level ? -kRightAngle
            : angle_of(facing.right * (1.0 / horizontal), facing.ahead * (1.0 / horizontal));
  // Angles from their sines and cosines, accurate at 0 and 90 alike. The sun meets the
  // perpendicular at the cosine x sin r + z cos r; the length of their cross product is the sine.
  const double cosine = to_sun.x * turn.sine + to_sun.z * turn.cosine;
  const double sine = length_of(to_sun.y, to_sun.z * turn.sine - to_sun.x * turn.cosine);
  return SingleAxisAim{rotation, angle_of(horizontal, facing.up),
                       bearing_of(bearing_of(mount.axis_azimuth) + off_axis),
                       angle_of(sine, cosine)};
}

}  // namespace

std::optional<SingleAxisAim> single_axis(const Direction& sun, const SingleAxis& mount) {
  require_arguments(sun, mount);
  if (below_the_horizon(sun.elevation)) return std::nullopt;  // the geometric horizon
  return aim_at(sun, mount);
}

std::optional<SingleAxisAim> single_axis(const SunPosition& sun, const SingleAxis& mount) {
  require_arguments(sun.direction, mount);
  if (!sun.is_up) return std::nullopt;
  return aim_at(sun.direction, mount);
}

void single_axis(std::span<const Direction> suns, const SingleAxis& mount,
                 std::span<std::optional<SingleAxisAim>> out) {
  checks::require_one_each(kFunction, "out", out.size(), suns.size(), "aim", "suns");
  require_mount(mount);
  for (std::size_t index = 0; index < suns.size(); ++index) require_sun_at(suns[index], index, "");
  for (std::size_t i = 0; i < suns.size(); ++i) {
    out[i] =
        below_the_horizon(suns[i].elevation) ? std::nullopt : std::optional(aim_at(suns[i], mount));
  }
}

void single_axis(std::span<const SunPosition> suns, const SingleAxis& mount,
                 std::span<std::optional<SingleAxisAim>> out) {
  checks::require_one_each(kFunction, "out", out.size(), suns.size(), "aim", "suns");
  require_mount(mount);
  for (std::size_t index = 0; index < suns.size(); ++index) {
    require_sun_at(suns[index].direction, index, "direction.");
  }
  for (std::size_t i = 0; i < suns.size(); ++i) {
    out[i] = suns[i].is_up ? std::optional(aim_at(suns[i].direction, mount)) : std::nullopt;
  }
}

}  // namespace meridane::tracking
