#include "precise/refraction.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace meridane::precise {
namespace {

// The lowest elevation at which the formula is used as it stands (degrees).
constexpr double kLowestFormulaElevation = -1.0;

// The standard atmosphere the formula was fitted to: 1010 hPa and 10 degrees Celsius.
constexpr double kStandardPressure = 1010.0;
constexpr double kStandardTemperatureKelvin = 283.0;
constexpr double kCelsiusToKelvin = 273.0;

// Saemundsson's refraction in the standard atmosphere, arcminutes, for an elevation in degrees;
// the constant makes it vanish at the zenith.
double standard_refraction_arcminutes(double elevation) {
  const double argument = elevation + 10.3 / (elevation + 5.11);
  return 1.02 / std::tan(argument * ERFA_DD2R) + 0.0019279;
}

}  // namespace

double refraction(double geometric_elevation, double pressure, double temperature) {
  const double formula_elevation = std::max(geometric_elevation, kLowestFormulaElevation);
  double arcminutes = standard_refraction_arcminutes(formula_elevation);
  if (geometric_elevation < kLowestFormulaElevation) {
    arcminutes *= (geometric_elevation + 90) / (kLowestFormulaElevation + 90);
  }
  const double air = (pressure / kStandardPressure) *
                     (kStandardTemperatureKelvin / (kCelsiusToKelvin + temperature));
  return arcminutes * air / 60;
}

}  // namespace meridane::precise
