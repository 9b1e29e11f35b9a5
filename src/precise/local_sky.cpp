// The daily nodes of the slowly changing sky, interpolated between them.
#include "precise/local_sky.h"

#include <erfam.h>

#include <cmath>

#include "precise/observed_sun.h"

namespace meridane::precise {
namespace {

// The cubic Hermite fit through two nodes a day apart, of positions in au and velocities in au
// per day, at `u` days past the first: the position and, by the fit's derivative, the velocity.
void interpolate(const double (&early)[2][3], const double (&late)[2][3], double u,
                 double (&motion)[2][3]) {
  const double u2 = u * u;
  const double u3 = u2 * u;
  const double early_position = 2 * u3 - 3 * u2 + 1;
  const double early_velocity = u3 - 2 * u2 + u;
  const double late_position = -2 * u3 + 3 * u2;
  const double late_velocity = u3 - u2;
  const double early_position_rate = 6 * u2 - 6 * u;
  const double early_velocity_rate = 3 * u2 - 4 * u + 1;
  const double late_position_rate = -6 * u2 + 6 * u;
  const double late_velocity_rate = 3 * u2 - 2 * u;
  for (int axis = 0; axis < 3; ++axis) {
    motion[0][axis] = early_position * early[0][axis] + early_velocity * early[1][axis] +
                      late_position * late[0][axis] + late_velocity * late[1][axis];
    motion[1][axis] = early_position_rate * early[0][axis] + early_velocity_rate * early[1][axis] +
                      late_position_rate * late[0][axis] + late_velocity_rate * late[1][axis];
  }
}

}  // namespace

LocalSky::Node LocalSky::node_at(double day_start) {
  Node node{day_start, earth_motion({day_start, 0}), {}};
  celestial_to_intermediate({day_start, 0}, node.matrix);
  return node;
}

void LocalSky::cover(double day_start) {
  if (early_ && early_->day_start == day_start) return;
  if (late_ && late_->day_start == day_start) {
    early_ = late_;
    late_ = node_at(day_start + 1);
  } else if (early_ && early_->day_start == day_start + 1) {
    late_ = early_;
    early_ = node_at(day_start);
  } else {
    early_ = node_at(day_start);
    late_ = node_at(day_start + 1);
  }
}

SkyState LocalSky::sky_at(const JulianDate& tt) {
  const double whole_days = std::floor(tt.fraction);
  const double u = tt.fraction - whole_days;
  cover(tt.day_start + whole_days);

  EarthMotion earth{};
  interpolate(early_->earth.heliocentric, late_->earth.heliocentric, u, earth.heliocentric);
  interpolate(early_->earth.barycentric, late_->earth.barycentric, u, earth.barycentric);
  double matrix[3][3];
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      matrix[row][column] = (1 - u) * early_->matrix[row][column] + u * late_->matrix[row][column];
    }
  }
  return sky_state(earth, matrix);
}

Direction LocalSky::sun(Instant instant) {
  const TimeScales scales = time_scales(instant, conditions_.dut1);
  const SkyState sky = sky_at(scales.tt);
  const double rotation_angle = earth_rotation_angle(scales.ut1);
  return observed_sun(sky, rotation_angle, pole_tilt(scales.pole, rotation_angle), observer_,
                      conditions_);
}

SolarHourAngle LocalSky::hour_angle(Instant instant) {
  const TimeScales scales = time_scales(instant, conditions_.dut1);
  const IntermediatePlace place = geocentric_sun(sky_at(scales.tt));
  // The observer's meridian within half a turn, so that a longitude of any size keeps the
  // rotation's fraction of a turn.
  const double angle =
      earth_rotation_angle(scales.ut1) + observer_.longitude - place.right_ascension;
  return {std::remainder(angle, ERFA_D2PI), place.declination};
}

}  // namespace meridane::precise
