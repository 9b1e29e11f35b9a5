// The tracking functions on arbitrary doubles (the numbers read as fuzz_numbers.h reads them).
// Rules checked for every call:
// - it returns, or throws std::invalid_argument exactly when an argument is NaN, infinite or
//   beyond its range (tracking.hpp states the ranges);
// - a single-axis aim exists exactly when the sun is up (its direction above the horizon, or the
//   sunrise rule's answer given with it); its rotation lies within the limits, its
//   tilt within [0, 180], its azimuth within [0, 360), its incidence within [0, 180], and
//   backtracking never brings the sun's incidence below true tracking's;
// - the other results lie within their documented ranges;
// - a span of suns, or a field of heliostats, gives each one's own answer, or is refused whole
//   exactly when one of its calls would be.
#include "meridane/tracking.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "fuzz_cases.h"
#include "fuzz_numbers.h"

namespace meridane::fuzz {
namespace {

// Whether the call refused its arguments (it throws nothing else).
bool refused(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::invalid_argument&) {
    return true;
  }
  return false;
}

void check_refusal(const std::string& call, bool was_refused, bool arguments_fine) {
  if (arguments_fine) require(!was_refused, call + ": fine arguments refused");
  if (!arguments_fine) require(was_refused, call + ": bad arguments taken");
}

bool finite(double value) { return std::isfinite(value); }

// The sine of an elevation, its whole turns taken off exactly first.
double sine_of(double elevation) {
  return std::sin(std::remainder(elevation, 360.0) * std::numbers::pi / 180);
}

void check_direction(const std::string& call, const Direction& d) {
  require(d.elevation >= -90 && d.elevation <= 90, call + ": an elevation within [-90, 90]");
  require(d.bearing >= 0 && d.bearing < 360, call + ": a bearing within [0, 360)");
}

void check_single_axis(const Direction& sun, tracking::SingleAxis mount) {
  const bool fine = finite(sun.elevation) && finite(sun.bearing) &&
                    tracking::kAxisTilts.contains(mount.axis_tilt) && finite(mount.axis_azimuth) &&
                    tracking::kRotationLimits.contains(mount.min_angle) &&
                    tracking::kRotationLimits.contains(mount.max_angle) &&
                    mount.min_angle <= mount.max_angle &&
                    tracking::kGroundCoverageRatios.contains(mount.gcr) &&
                    tracking::kCrossAxisTilts.contains(mount.cross_axis_tilt);
  std::optional<tracking::SingleAxisAim> aim;
  std::optional<tracking::SingleAxisAim> true_aim;
  check_refusal("single_axis", refused([&] {
                  aim = tracking::single_axis(sun, mount);
                  mount.backtrack = false;
                  true_aim = tracking::single_axis(sun, mount);
                }),
                fine);
  if (!fine) return;
  // The sunrise rule's form: an aim exactly when it says the sun is up, whatever the direction,
  // and then the direction's own aim where that form gives one.
  mount.backtrack = true;
  for (const bool up : {false, true}) {
    const std::optional<tracking::SingleAxisAim> ruled =
        tracking::single_axis(SunPosition{sun, up}, mount);
    require(ruled.has_value() == up,
            "single_axis: an aim exactly when the rule says the sun is up");
    if (up && aim)
      require(*ruled == *aim, "single_axis: the sunrise rule's aim is the direction's");
  }
  // Within a hair of the horizon the sine's rounding may tell it either way.
  const double sine = sine_of(sun.elevation);
  if (std::fabs(sine) > 1e-12) {
    require(aim.has_value() == (sine > 0), "single_axis: an aim exactly when the sun is up");
  }
  if (!aim || !true_aim) return;
  for (const tracking::SingleAxisAim& each : {*aim, *true_aim}) {
    require(each.rotation >= mount.min_angle && each.rotation <= mount.max_angle,
            "single_axis: the rotation within its limits");
    require(each.surface_tilt >= 0 && each.surface_tilt <= 180,
            "single_axis: a tilt within [0, 180]");
    require(each.surface_azimuth >= 0 && each.surface_azimuth < 360,
            "single_axis: an azimuth within [0, 360)");
    require(each.incidence >= 0 && each.incidence <= 180,
            "single_axis: an incidence within [0, 180]");
  }
  require(aim->incidence >= true_aim->incidence - 1e-9,
          "single_axis: backtracking never meets the sun better than true tracking");
}

}  // namespace

void tracking_case(std::string_view input) {
  Numbers numbers(input);
  const Direction sun{numbers.next(), numbers.next()};
  tracking::SingleAxis mount;
  mount.axis_tilt = numbers.next();
  mount.axis_azimuth = numbers.next();
  mount.min_angle = numbers.next();
  mount.max_angle = numbers.next();
  mount.gcr = numbers.next();
  mount.cross_axis_tilt = numbers.next();
  mount.backtrack = true;
  const double slope_tilt = numbers.next();
  const double slope_azimuth = numbers.next();
  const double latitude = numbers.next();
  const tracking::Enu heliostat{numbers.next(), numbers.next(), numbers.next()};
  const tracking::Enu receiver{numbers.next(), numbers.next(), numbers.next()};

  check_single_axis(sun, mount);

  const tracking::Ground ground{slope_tilt, slope_azimuth};
  const bool slope_fine = tracking::kSlopeTilts.contains(ground.tilt) && finite(ground.azimuth);
  double axis_tilt = 0;
  check_refusal("axis_tilt_on_slope", refused([&] {
                  axis_tilt = tracking::axis_tilt_on_slope(ground, mount.axis_azimuth);
                }),
                slope_fine && finite(mount.axis_azimuth));
  require(axis_tilt > -90 && axis_tilt < 90, "axis_tilt_on_slope: a tilt within (-90, 90)");
  double cross = 0;
  check_refusal("cross_axis_tilt", refused([&] {
                  cross = tracking::cross_axis_tilt(ground, mount.axis_azimuth, axis_tilt);
                }),
                slope_fine && finite(mount.axis_azimuth));
  // An axis laid on the ground crosses its slope at less than a right angle.
  require(std::fabs(cross) < 90, "cross_axis_tilt: an axis on the ground within (-90, 90)");
  double any_cross = 0;
  check_refusal(
      "cross_axis_tilt", refused([&] {
        any_cross = tracking::cross_axis_tilt(ground, mount.axis_azimuth, mount.axis_tilt);
      }),
      slope_fine && finite(mount.axis_azimuth) && tracking::kAxisTilts.contains(mount.axis_tilt));
  require(any_cross >= -90 && any_cross <= 90, "cross_axis_tilt: within [-90, 90]");

  tracking::PolarAim polar{};
  check_refusal("polar_mount", refused([&] { polar = tracking::polar_mount(sun, latitude); }),
                finite(sun.elevation) && finite(sun.bearing) && std::fabs(latitude) <= 90);
  require(polar.hour_angle > -180 && polar.hour_angle <= 180,
          "polar_mount: an hour angle within (-180, 180]");
  require(polar.declination >= -90 && polar.declination <= 90,
          "polar_mount: a declination within [-90, 90]");

  const bool points_fine = finite(heliostat.east) && finite(heliostat.north) &&
                           finite(heliostat.up) && finite(receiver.east) &&
                           finite(receiver.north) && finite(receiver.up) &&
                           !(heliostat == receiver);
  std::optional<Direction> target;
  check_refusal("target_direction",
                refused([&] { target = tracking::target_direction(heliostat, receiver); }),
                points_fine);
  if (target) check_direction("target_direction", *target);
  const Direction aimed_at = target.value_or(Direction{numbers.next(), numbers.next()});
  double efficiency = 0;
  std::optional<tracking::HeliostatAim> heliostat_aim;
  check_refusal("heliostat_aim", refused([&] {
                  efficiency = tracking::cosine_efficiency(sun, aimed_at);
                  heliostat_aim = tracking::heliostat_aim(sun, aimed_at);
                }),
                finite(sun.elevation) && finite(sun.bearing) && finite(aimed_at.elevation) &&
                    finite(aimed_at.bearing));
  require(efficiency >= 0 && efficiency <= 1, "cosine_efficiency: within [0, 1]");
  if (heliostat_aim) {
    check_direction("heliostat_aim", heliostat_aim->mirror);
    require(heliostat_aim->cosine_efficiency == efficiency,
            "heliostat_aim: the cosine efficiency of cosine_efficiency");
  }

  // The spans: the sun and the one read after it, the heliostat and the receiver's foot, each
  // answer the very one of its own call, or the whole call refused as the first bad one is.
  const Direction suns[] = {sun, {numbers.next(), numbers.next()}};
  std::optional<tracking::SingleAxisAim> aims[2];
  const bool suns_refused = refused([&] { tracking::single_axis(suns, mount, aims); });
  for (std::size_t i = 0; i < 2 && !suns_refused; ++i) {
    require(aims[i] == tracking::single_axis(suns[i], mount),
            "single_axis over a span: each sun's own aim");
  }
  const bool each_fine = !refused([&] {
    for (const Direction& each : suns) (void)tracking::single_axis(each, mount);
  });
  check_refusal("single_axis over a span", suns_refused, each_fine);

  const tracking::Enu field[] = {heliostat, {receiver.east, receiver.north, 0}};
  std::optional<tracking::HeliostatAim> field_aims[2];
  const bool field_refused =
      refused([&] { tracking::heliostat_aims(sun, receiver, field, field_aims); });
  const bool field_fine = !refused([&] {
    for (const tracking::Enu& each : field) {
      (void)tracking::heliostat_aim(sun, tracking::target_direction(each, receiver));
    }
  });
  check_refusal("heliostat_aims", field_refused, field_fine);
  for (std::size_t i = 0; i < 2 && !field_refused; ++i) {
    require(field_aims[i] ==
                tracking::heliostat_aim(sun, tracking::target_direction(field[i], receiver)),
            "heliostat_aims: each heliostat's own aim");
  }
}

}  // namespace meridane::fuzz
