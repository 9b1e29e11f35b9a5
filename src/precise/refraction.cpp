#include "precise/refraction.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace meridane::precise {
namespace {

// The lowest elevation at which the formula is used as it stands (degrees).
constexpr double kLowestFormulaElevation = -1.0;

constexpr double kCelsiusToKelvin = 273.0;

// The inverse's steps: Newton's square the error, so a handful do; halvings, where a step
// would leave the bracket, take some forty at most.
constexpr int kMostInverseSteps = 60;
constexpr double kInverseTolerance = 1e-12;
// The step of the inverse's numerical derivative, degrees.
constexpr double kDerivativeStep = 1e-6;

// Saemundsson's refraction in the standard atmosphere, arcminutes, for an elevation in degrees;
// the constant makes it vanish at the zenith.
double standard_refraction_arcminutes(double elevation) {
  const double argument = elevation + 10.3 / (elevation + 5.11);
  return 1.02 / std::tan(argument * ERFA_DD2R) + 0.0019279;
}

}  // namespace

double refraction(double geometric_elevation, double pressure, double temperature) {
  if (geometric_elevation <= kUnrefractedBelow) return 0;
  double arcminutes = 0;
  if (geometric_elevation >= kLowestFormulaElevation) {
    arcminutes = standard_refraction_arcminutes(geometric_elevation);
  } else {
    arcminutes = standard_refraction_arcminutes(kLowestFormulaElevation) *
                 (geometric_elevation - kUnrefractedBelow) /
                 (kLowestFormulaElevation - kUnrefractedBelow);
  }
  // The formula was fitted to the standard atmosphere (kStandardPressure, kStandardTemperature).
  const double air = (pressure / kStandardPressure) *
                     ((kCelsiusToKelvin + kStandardTemperature) / (kCelsiusToKelvin + temperature));
  return arcminutes * air / 60;
}

double unrefracted(double apparent_elevation, double pressure, double temperature) {
  if (apparent_elevation <= kUnrefractedBelow) return apparent_elevation;
  const auto lifted = [&](double geometric) {
    return geometric + refraction(geometric, pressure, temperature);
  };
  // The geometric elevation lies between kUnrefractedBelow (lifted to itself, below the
  // apparent one) and the apparent one (the refraction is never negative). Newton's steps on the
  // lifted elevation, an increasing function, kept within that bracket, which halves instead
  // wherever a step would leave it (at the formula's joins).
  double low = kUnrefractedBelow;
  double high = apparent_elevation;
  double geometric = apparent_elevation - refraction(apparent_elevation, pressure, temperature);
  for (int step = 0; step < kMostInverseSteps; ++step) {
    const double excess = lifted(geometric) - apparent_elevation;
    if (excess == 0) break;
    (excess > 0 ? high : low) = geometric;
    const double slope =
        (lifted(geometric + kDerivativeStep) - lifted(geometric)) / kDerivativeStep;
    const double newton = geometric - excess / slope;
    const double next = newton > low && newton < high ? newton : (low + high) / 2;
    const bool converged = std::abs(next - geometric) < kInverseTolerance;
    geometric = next;
    if (converged) break;
  }
  return geometric;
}

}  // namespace meridane::precise
