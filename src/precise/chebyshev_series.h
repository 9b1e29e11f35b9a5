// Piecewise Chebyshev series over fixed granules of time, as the JPL ephemerides store theirs: the
// form in which the fitted Earth ephemeris and celestial pole are compiled into the library.
#pragma once

#include <cstdint>
#include <span>

#include "precise/time_scales.h"

namespace meridane::precise {

// One quantity of a few components (x, y, z), each a Chebyshev series in every granule.
//   Granule g covers the Julian dates [first_day + g granule_days, first_day + (g + 1)
//   granule_days); within it the series run over x in [-1, 1]. Each component of each granule
//   has degree + 1 coefficients, c_0 first: the lowest `leading` as doubles, the rest (small, as
//   a Chebyshev series' coefficients fall off) as integers in units of tail_unit, which halves the
//   storage at no cost in accuracy (the unit is far below the fit's error).
//   Layout: leading_coefficients[(g * components + c) * leading + n] and
//   tail_coefficients[(g * components + c) * (degree + 1 - leading) + n - leading].
struct ChebyshevSeries {
  double first_day;  // Julian date (TT) where the first granule starts; it ends in .5 (0h)
  double granule_days;
  int granules;
  int components;
  int degree;
  int leading;
  double tail_unit;
  std::span<const double> leading_coefficients;
  std::span<const std::int32_t> tail_coefficients;
};

// The most components and the highest degree a series may have.
inline constexpr int kMostComponents = 3;
inline constexpr int kHighestDegree = 32;

// The values of a series' components and their rates.
struct SeriesValue {
  double value[kMostComponents];
  double rate[kMostComponents];  // per day
};

// Given a series and a Julian date in ERFA's two parts, within the series' span (a date outside
// is taken in the nearest granule, its series extended). Returns each component and its rate.
SeriesValue evaluate(const ChebyshevSeries& series, const JulianDate& date);

// The Julian date just after the series' last granule.
double last_day(const ChebyshevSeries& series);

}  // namespace meridane::precise
