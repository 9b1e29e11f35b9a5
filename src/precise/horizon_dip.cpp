// The dip of the horizon seen from a height: the Nautical Almanac's with air, the geometric one
// without.
#include <erfam.h>

#include <cmath>

#include "meridane/precise.hpp"
#include "precise/arguments.h"

namespace meridane::precise {
namespace {

// The heights a dip is worked for, metres: the surface itself to the top of kHeights.
constexpr Range kDipHeights{0, 100000};
// The Nautical Almanac's dip: arcminutes per square root of a metre, with the line of sight
// refracted by a standard atmosphere.
constexpr double kAlmanacDipArcminutes = 1.76;
constexpr double kArcminutesPerDegree = 60;
// The Earth's mean radius, metres (IUGG).
constexpr double kEarthRadius = 6371000;

}  // namespace

double horizon_dip(double height, const Conditions& conditions) {
  require_within("height", height, kDipHeights);
  if (refracts(conditions)) return kAlmanacDipArcminutes * std::sqrt(height) / kArcminutesPerDegree;
  return std::acos(kEarthRadius / (kEarthRadius + height)) * ERFA_DR2D;
}

}  // namespace meridane::precise
