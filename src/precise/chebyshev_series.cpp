/*
 * Evaluates a piecewise Chebyshev series and its time derivative at one date. The date picks a
 * granule and a position x in it, the recurrences fill the basis once, and each component then
 * sums its own coefficients over that shared basis.
 */
#include "precise/chebyshev_series.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace meridane::precise {

SeriesValue evaluate(const ChebyshevSeries& series, const JulianDate& date) {
  // Days since the first granule's start: both Julian dates end in .5, so their difference is
  // exact and the fraction keeps its microseconds.
  const double days = (date.day_start - series.first_day) + date.fraction;
  // With 16-day granules, day 40 gives granule 2 and x = 0; day -1 is clamped to granule 0 with x
  // = -1.125.
  const int granule =
      std::clamp(static_cast<int>(std::floor(days / series.granule_days)), 0, series.granules - 1);
  const double x = 2 * (days - granule * series.granule_days) / series.granule_days - 1;

  // T_n(x) and its derivative T_n'(x), by the three-term recurrences.
  const int terms = series.degree + 1;
  // A degree above kHighestDegree would overrun these arrays.
  double basis[kHighestDegree + 1];
  double slope[kHighestDegree + 1];
  basis[0] = 1;
  slope[0] = 0;
  basis[1] = x;
  slope[1] = 1;
  for (int n = 2; n < terms; ++n) {
    basis[n] = 2 * x * basis[n - 1] - basis[n - 2];
    slope[n] = 2 * basis[n - 1] + 2 * x * slope[n - 1] - slope[n - 2];
  }

  // d/dt = d/dx * dx/dt, with dx/dt = 2 / granule_days.
  const double per_day = 2 / series.granule_days;
  const int tail = terms - series.leading;
  SeriesValue result{};
  for (int component = 0; component < series.components; ++component) {
    // Components lie together within a granule: granule 2, component 1 of 3 is block 7.
    const auto block = static_cast<std::size_t>(granule * series.components + component);
    const double* leading =
        series.leading_coefficients.data() + block * static_cast<std::size_t>(series.leading);
    const std::int32_t* small =
        series.tail_coefficients.data() + block * static_cast<std::size_t>(tail);
    double value = 0;
    double rate = 0;
    for (int n = 0; n < series.leading; ++n) {
      value += leading[n] * basis[n];
      rate += leading[n] * slope[n];
    }
    // Summed in units of tail_unit and scaled once below; small[0] pairs with basis[leading].
    double small_value = 0;
    double small_rate = 0;
    for (int n = 0; n < tail; ++n) {
      const auto coefficient = static_cast<double>(small[n]);
      small_value += coefficient * basis[series.leading + n];
      small_rate += coefficient * slope[series.leading + n];
    }
    result.value[component] = value + series.tail_unit * small_value;
    result.rate[component] = (rate + series.tail_unit * small_rate) * per_day;
  }
  return result;
}

// evaluate() clamps this date itself into the last granule, at x = 1.
double last_day(const ChebyshevSeries& series) {
  return series.first_day + series.granules * series.granule_days;
}

}  // namespace meridane::precise
