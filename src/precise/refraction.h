// Atmospheric refraction: how much higher the air shows the sun than it stands.
#pragma once

#include "meridane/precise.hpp"

namespace meridane::precise {

// Given the geometric (airless) elevation in degrees [-90, 90], the pressure in hPa (> 0) and the
// temperature in degrees Celsius.
// Returns the refraction in degrees, to add to the elevation: Saemundsson's formula, Sky and
// Telescope 72 (1986) p. 70, the inverse of Bennett's fit to the Pulkovo tables (Journal of
// Navigation 35, 1982), good to about 0.1 arcminute from the zenith down to the horizon (ERFA's
// A tan z + B tan^3 z holds only above about 15 degrees), with the correction that makes it 0 at
// the zenith and the factor P / 1010 x 283 / (273 + T) (Meeus, Astronomical Algorithms, ch. 16).
// Notes: from -1 degree down the value at -1 degree shrinks linearly to nothing at
// kUnrefractedBelow, and stays 0 below it. The refracted elevation is thus continuous and
// increasing everywhere (for every pressure and temperature the arguments allow), equal to the
// geometric one from kUnrefractedBelow down, and a twilight threshold is crossed once.
double refraction(double geometric_elevation, double pressure, double temperature);

// Given an apparent (refracted) elevation in degrees, the pressure and the temperature, as
// refraction() takes them.
// Returns the geometric elevation that refraction() lifts to it, to about 1e-12 degrees.
double unrefracted(double apparent_elevation, double pressure, double temperature);

}  // namespace meridane::precise
