// Sweeps of the sun calculation over random places, dates and clock times: it always has an
// answer, and the shown elevation and bearing stay within their ranges.
#include <gtest/gtest.h>

#include <random>

#include "geometry/angle_helpers.h"
#include "geometry/solar_state.h"
#include "geometry/sun_direction.h"

namespace meridane {
namespace {

constexpr double kLargestDeclination = 23.44;
constexpr double kLargestEquationOfTime = 4.1;  // degrees of arc: about 16.4 minutes

void expect_shown_within_ranges(const Place& place, double hours, double minutes) {
  SunDirection sun;
  ASSERT_NO_THROW(sun = sun_direction(solar_state(place), hours, minutes))
      << "latitude " << place.latitude << " declination " << place.declination << " at "
      << hours << ":" << minutes;
  const Real elevation = round_tenth(sun.elevation_degrees);
  const Real bearing = round_tenth(sun.bearing_degrees);
  EXPECT_GE(elevation, Real(-90));
  EXPECT_LE(elevation, Real(90));
  EXPECT_GE(bearing, Real(0));
  EXPECT_LE(bearing, Real(360));
}

TEST(SunSweep, RandomPlacesDatesAndTimes) {
  std::mt19937 generator(4242);
  std::uniform_real_distribution<double> latitude(-90, 90);
  std::uniform_real_distribution<double> longitude(-180, 180);
  std::uniform_real_distribution<double> declination(-kLargestDeclination, kLargestDeclination);
  std::uniform_real_distribution<double> equation(-kLargestEquationOfTime, kLargestEquationOfTime);
  std::uniform_int_distribution<int> offset(-12, 12);
  std::uniform_int_distribution<int> hour(0, 23);
  std::uniform_int_distribution<int> minute(0, 59);
  for (int i = 0; i < 2000; ++i) {
    const Place place{latitude(generator), longitude(generator), declination(generator),
                      equation(generator), static_cast<double>(offset(generator))};
    expect_shown_within_ranges(place, hour(generator), minute(generator));
  }
}

// With the latitude within 0.05 degrees of the declination the sun passes close to the zenith,
// where the sines of elevation and bearing come out at or a hair beyond +-1.
TEST(SunSweep, NearTheZenithAroundApparentNoon) {
  std::mt19937 generator(2024);
  std::uniform_real_distribution<double> longitude(-180, 180);
  std::uniform_real_distribution<double> declination(-kLargestDeclination, kLargestDeclination);
  std::uniform_real_distribution<double> nearness(-0.05, 0.05);
  std::uniform_real_distribution<double> equation(-kLargestEquationOfTime, kLargestEquationOfTime);
  std::uniform_real_distribution<double> minutes_from_noon(-20, 20);
  for (int i = 0; i < 2000; ++i) {
    const double sun_declination = declination(generator);
    const Place place{sun_declination + nearness(generator), longitude(generator),
                      sun_declination, equation(generator), 0};
    // Greenwich apparent noon at this longitude, in minutes after midnight.
    const double noon = 720 + (place.longitude - place.equation_of_time) * 4;
    const double clock_minutes = noon + minutes_from_noon(generator);
    expect_shown_within_ranges(place, 0, clock_minutes);
  }
}

}  // namespace
}  // namespace meridane
