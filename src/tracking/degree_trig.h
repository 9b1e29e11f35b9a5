// Sines and cosines of angles in degrees, exact at every multiple of 90 degrees, and the angle and
// bearing arithmetic of the tracking geometry: a sun due south of an axis heading south lies
// exactly in its plane, and a panel level across its axis is exactly level, so that the degenerate
// cases are met as such rather than missed by a rounding of pi. Inline: the tracking calls them
// a dozen times an aim.
#pragma once

#include <cmath>
#include <numbers>

namespace meridane::tracking {

inline constexpr double kDegreesPerTurn = 360.0;

struct SineCosine {
  double sine;
  double cosine;
};

[[nodiscard]] inline double degrees_of(double radians) {
  return radians * (180.0 / std::numbers::pi);
}

// Any finite angle in degrees.
[[nodiscard]] inline SineCosine sine_cosine(double degrees) {
  constexpr double kQuarterTurn = 90.0;
  // Below this size an angle less its nearest multiple of 90 is exact as it stands (the multiple
  // is an integer, the angle a multiple of its own last place, which divides every integer);
  // beyond it the whole turns are removed first, exactly, by the remainder.
  constexpr double kDirectReduction = 1e15;
  const double angle =
      std::fabs(degrees) < kDirectReduction ? degrees : std::remainder(degrees, kDegreesPerTurn);
  // The nearest multiple of 90, rounded by a conversion (|angle| / 90 fits a long long). A
  // product in place of the quotient may round a half-way angle (45) either way, and either
  // multiple leaves a remainder exact and within the quarter either side; a multiple of 90
  // itself lies far from a half way.
  const double half = angle < 0.0 ? -0.5 : 0.5;
  const long long quarters = static_cast<long long>(angle * (1.0 / kQuarterTurn) + half);
  const double radians =
      (angle - static_cast<double>(quarters) * kQuarterTurn) * (std::numbers::pi / 180.0);
  const SineCosine rest{std::sin(radians), std::cos(radians)};  // of about [-45, 45] degrees
  switch (quarters & 3) {  // the quarter turn, 0 to 3, of negatives too
    case 1: return {rest.cosine, -rest.sine};
    case 2: return {-rest.sine, -rest.cosine};
    case 3: return {-rest.cosine, rest.sine};
    default: return rest;
  }
}

// The angle in degrees, (-180, 180], of a sine and cosine whose squares sum to 1 (to rounding):
// as atan2 would give it, to a unit or two in the last place, for half its cost. Within the
// quadrant the angle comes from the smaller part: asin near 0, acos near 90, each where it is
// accurate.
[[nodiscard]] inline double angle_of(double sine, double cosine) {
  const double acute = std::fabs(sine) <= std::fabs(cosine) ? std::asin(std::fabs(sine))
                                                            : std::acos(std::fabs(cosine));
  const double radians = cosine < 0.0 ? std::numbers::pi - acute : acute;
  return degrees_of(sine < 0.0 ? -radians : radians) + 0.0;  // never -0
}

// The bearing of an angle: reduced into [0, 360), never -0.
[[nodiscard]] inline double bearing_of(double degrees) {
  double bearing =
      std::fabs(degrees) < kDegreesPerTurn ? degrees : std::fmod(degrees, kDegreesPerTurn);
  if (bearing < 0.0) bearing += kDegreesPerTurn;
  // A hair below 0 rounds up to a whole turn, and -0 is 0.
  return bearing >= kDegreesPerTurn ? 0.0 : bearing + 0.0;
}

// bearing - reference, for any finite bearings: each is first reduced exactly into one turn
// when it lies beyond two, so that a huge reference does not swallow the other.
[[nodiscard]] inline double bearing_difference(double bearing, double reference) {
  const auto within_two_turns = [](double angle) {
    return std::fabs(angle) <= 2.0 * kDegreesPerTurn ? angle : std::fmod(angle, kDegreesPerTurn);
  };
  return within_two_turns(bearing) - within_two_turns(reference);
}

}  // namespace meridane::tracking
