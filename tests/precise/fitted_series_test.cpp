// The series compiled into the library against the ERFA routines they were fitted to, at instants
// the fit never saw: random ones across the whole span, and either side of granule ends, where a
// piecewise fit is weakest and a wrong granule would show at once.
#include "precise/fitted_series.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "precise/apparent_place.h"
#include "precise/precise_cases.h"
#include "precise/sky_state.h"

namespace meridane::precise {
namespace {

// The bounds stated in precise/fitted_series.h (the fit's own worst, rounded up).
constexpr double kPositionMetres = 1;
constexpr double kVelocityMillimetresPerSecond = 0.25;
constexpr double kPoleMilliarcseconds = 0.4;
// Together they move the sun by well under a milliarcsecond.
constexpr double kSunMilliarcseconds = 0.5;

constexpr double kMillimetresPerSecondPerAuPerDay = ERFA_DAU * 1000 / ERFA_DAYSEC;
constexpr double kMilliarcsecondsPerRadian = ERFA_DR2AS * 1000;

// TT dates across the engine's span and a little beyond it, as the sunrise search reaches:
// random ones, and a microsecond either side of every 37th granule end of each series.
std::vector<JulianDate> check_dates() {
  std::mt19937 generator(28);
  std::uniform_real_distribution<double> day(2415020.5 - 2, 2488434.5 + 2);
  std::uniform_real_distribution<double> fraction(0, 1);
  std::vector<JulianDate> dates;
  for (int i = 0; i < 3000; ++i)
    dates.push_back({std::floor(day(generator)) + 0.5, fraction(generator)});
  const double microsecond = 1e-6 / ERFA_DAYSEC;
  for (const ChebyshevSeries* series : {&kEarthHeliocentric, &kSunBarycentric, &kPoleXY}) {
    for (int granule = 1; granule < series->granules; granule += 37) {
      const double end = series->first_day + granule * series->granule_days;
      dates.push_back({end, -microsecond});
      dates.push_back({end, microsecond});
    }
  }
  return dates;
}

// ERFA's own Earth at a TT date, as the series were fitted to it.
EarthMotion erfa_earth_motion(const JulianDate& date) {
  EarthMotion motion{};
  eraEpv00(date.day_start, date.fraction, motion.heliocentric, motion.barycentric);
  return motion;
}

double distance(const double (&a)[3], const double (&b)[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(FittedSeries, FollowsErfasEarthEphemeris) {
  double worst_position = 0;
  double worst_velocity = 0;
  for (const JulianDate& date : check_dates()) {
    const EarthMotion erfa = erfa_earth_motion(date);
    const EarthMotion fitted = earth_motion(date);
    const double metres[] = {distance(fitted.heliocentric[0], erfa.heliocentric[0]) * ERFA_DAU,
                             distance(fitted.barycentric[0], erfa.barycentric[0]) * ERFA_DAU};
    const double millimetres_per_second[] = {
        distance(fitted.heliocentric[1], erfa.heliocentric[1]) * kMillimetresPerSecondPerAuPerDay,
        distance(fitted.barycentric[1], erfa.barycentric[1]) * kMillimetresPerSecondPerAuPerDay};
    for (int frame = 0; frame < 2; ++frame) {
      const char* frame_name = frame == 0 ? "heliocentric" : "barycentric";
      EXPECT_LT(metres[frame], kPositionMetres)
          << frame_name << " at JD " << date.day_start << " + " << date.fraction;
      EXPECT_LT(millimetres_per_second[frame], kVelocityMillimetresPerSecond)
          << frame_name << " at JD " << date.day_start << " + " << date.fraction;
      worst_position = std::max(worst_position, metres[frame]);
      worst_velocity = std::max(worst_velocity, millimetres_per_second[frame]);
    }
  }
  RecordProperty("worst_metres", std::to_string(worst_position));
  RecordProperty("worst_millimetres_per_second", std::to_string(worst_velocity));
}

// ERFA's own celestial-to-intermediate matrix: IAU 2000B, then X, Y and s from it.
void erfa_matrix(const JulianDate& tt, double matrix[3][3]) {
  double bias_precession_nutation[3][3];
  eraPnm00b(tt.day_start, tt.fraction, bias_precession_nutation);
  double x = 0;
  double y = 0;
  eraBpn2xy(bias_precession_nutation, &x, &y);
  eraC2ixys(x, y, eraS00(tt.day_start, tt.fraction, x, y), matrix);
}

TEST(FittedSeries, FollowsErfasCelestialPole) {
  for (const JulianDate& date : check_dates()) {
    double want[3][3];
    double got[3][3];
    erfa_matrix(date, want);
    celestial_to_intermediate(date, got);
    // The matrices' elements differ by the small rotation between them, radians.
    double largest = 0;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        largest = std::max(largest, std::abs(got[row][column] - want[row][column]));
      }
    }
    EXPECT_LT(largest * kMilliarcsecondsPerRadian, kPoleMilliarcseconds)
        << "at JD " << date.day_start << " + " << date.fraction;
  }
}

// The sun through the fitted sky against the sun through ERFA's own routines: the same apparent
// place from either, at places of both hemispheres.
TEST(FittedSeries, MovesTheSunByUnderAMilliarcsecond) {
  const Observer observers[] = {observer_at({43.6, -79.3}, 100), observer_at({-33.9, 151.2}, 0),
                                observer_at({78.2, 15.6}, 2000), observer_at({0.1, 179.9}, 0)};
  double worst = 0;
  int index = 0;
  for (const JulianDate& date : check_dates()) {
    double matrix[3][3];
    erfa_matrix(date, matrix);
    const SkyState reference = sky_state(erfa_earth_motion(date), matrix);
    const SkyState fitted = sky_state(date);
    const Observer& observer = observers[index++ % 4];
    const double rotation = earth_rotation_angle(date);
    const PoleTilt tilt = pole_tilt({1e-6, 2e-6, 0}, rotation);
    const double apart = cases::degrees_apart(topocentric_sun(fitted, observer, rotation, tilt),
                                              topocentric_sun(reference, observer, rotation, tilt));
    worst = std::max(worst, apart);
    EXPECT_LT(apart * 3.6e6, kSunMilliarcseconds)
        << "at JD " << date.day_start << " + " << date.fraction;
  }
  RecordProperty("worst_milliarcseconds", std::to_string(worst * 3.6e6));
}

}  // namespace
}  // namespace meridane::precise
