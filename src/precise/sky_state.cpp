/*
 * Evaluates fitted series for the motion of the Earth and sun and for the celestial pole, then
 * turns the motion onto the pole's axes to make a SkyState. The two stages are separate so that
 * LocalSky can interpolate motion and matrix between daily nodes and still share the final turn;
 * the overload taking only TT runs both stages at that date.
 */
#include "precise/sky_state.h"

#include <erfa.h>
#include <erfam.h>

#include "precise/fitted_series.h"

namespace meridane::precise {
namespace {

// The matrix times the vector.
void rotate(const double matrix[3][3], const double (&vector)[3], double (&rotated)[3]) {
  // The output must not be the input vector, since each row reads all three components after
  // earlier rows are written.
  for (int row = 0; row < 3; ++row) {
    rotated[row] =
        matrix[row][0] * vector[0] + matrix[row][1] * vector[1] + matrix[row][2] * vector[2];
  }
}

}  // namespace

EarthMotion earth_motion(const JulianDate& tt) {
  const SeriesValue earth = evaluate(kEarthHeliocentric, tt);
  const SeriesValue sun = evaluate(kSunBarycentric, tt);
  EarthMotion motion{};
  for (int axis = 0; axis < 3; ++axis) {
    motion.heliocentric[0][axis] = earth.value[axis];
    motion.heliocentric[1][axis] = earth.rate[axis];
    // The barycentre's Earth is the sun's Earth moved by the sun's own place about the barycentre.
    motion.barycentric[0][axis] = earth.value[axis] + sun.value[axis];
    motion.barycentric[1][axis] = earth.rate[axis] + sun.rate[axis];
  }
  return motion;
}

void celestial_to_intermediate(const JulianDate& tt, double matrix[3][3]) {
  const SeriesValue pole = evaluate(kPoleXY, tt);
  const SeriesValue locator = evaluate(kCioLocator, tt);
  eraC2ixys(pole.value[0], pole.value[1], locator.value[0], matrix);
}

SkyState sky_state(const EarthMotion& earth, const double matrix[3][3]) {
  // Recovered by subtraction because EarthMotion does not carry it: (earth rate + sun rate) -
  // earth rate leaves the sun's rate.
  double sun_velocity[3];
  for (int axis = 0; axis < 3; ++axis) {
    // The sun's barycentric velocity: the Earth's barycentric less its heliocentric velocity.
    sun_velocity[axis] = earth.barycentric[1][axis] - earth.heliocentric[1][axis];
  }
  SkyState sky{};
  rotate(matrix, earth.heliocentric[0], sky.earth_from_sun);
  rotate(matrix, earth.barycentric[1], sky.earth_velocity);
  rotate(matrix, sun_velocity, sky.sun_velocity);
  return sky;
}

SkyState sky_state(const JulianDate& tt) {
  double matrix[3][3];
  celestial_to_intermediate(tt, matrix);
  return sky_state(earth_motion(tt), matrix);
}

}  // namespace meridane::precise
