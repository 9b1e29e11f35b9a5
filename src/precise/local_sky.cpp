// The daily nodes of the slowly changing sky, interpolated between them.
#include "precise/local_sky.h"

#include <erfam.h>

#include <cmath>
#include <cstddef>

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

const LocalSky::Node& LocalSky::node(double day_start) {
  // Julian dates of 0h end in .5: the day's number is the whole part.
  const auto day = static_cast<long long>(std::floor(day_start));
  std::optional<Node>& slot = nodes_[static_cast<std::size_t>(day & 3)];
  if (!slot || slot->day_start != day_start) {
    slot = Node{day_start, earth_motion({day_start, 0}), {}};
    celestial_to_intermediate({day_start, 0}, slot->matrix);
  }
  return *slot;
}

SkyState LocalSky::sky_at(const JulianDate& tt) {
  const double whole_days = std::floor(tt.fraction);
  const double u = tt.fraction - whole_days;
  const Node& early = node(tt.day_start + whole_days);
  const Node& late = node(tt.day_start + whole_days + 1);

  EarthMotion earth{};
  interpolate(early.earth.heliocentric, late.earth.heliocentric, u, earth.heliocentric);
  interpolate(early.earth.barycentric, late.earth.barycentric, u, earth.barycentric);
  double matrix[3][3];
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      matrix[row][column] = (1 - u) * early.matrix[row][column] + u * late.matrix[row][column];
    }
  }
  return sky_state(earth, matrix);
}

namespace {

// The hour angle on the observer's meridian, within half a turn, so that a longitude of any size
// keeps the rotation's fraction of a turn.
SolarHourAngle hour_angle_of(const IntermediatePlace& place, double rotation_angle,
                             const Observer& observer) {
  const double angle = rotation_angle + observer.longitude - place.right_ascension;
  return {std::remainder(angle, ERFA_D2PI), place.declination};
}

}  // namespace

Direction LocalSky::sun(Instant instant) {
  const TimeScales scales = time_scales(instant, conditions_.dut1);
  const SkyState sky = sky_at(scales.tt);
  const double rotation_angle = earth_rotation_angle(scales.ut1);
  return observed_sun(sky, rotation_angle, pole_tilt(scales.pole, rotation_angle), observer_,
                      conditions_);
}

SolarHourAngle LocalSky::hour_angle(Instant instant) {
  const TimeScales scales = time_scales(instant, conditions_.dut1);
  return hour_angle_of(geocentric_sun(sky_at(scales.tt)), earth_rotation_angle(scales.ut1),
                       observer_);
}

LocalSky::Both LocalSky::sun_and_hour_angle(Instant instant) {
  const TimeScales scales = time_scales(instant, conditions_.dut1);
  const SkyState sky = sky_at(scales.tt);
  const double rotation_angle = earth_rotation_angle(scales.ut1);
  return {observed_sun(sky, rotation_angle, pole_tilt(scales.pole, rotation_angle), observer_,
                       conditions_),
          hour_angle_of(geocentric_sun(sky), rotation_angle, observer_)};
}

}  // namespace meridane::precise
