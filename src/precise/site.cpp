// The Site: ERFA's slowly changing quantities at daily nodes, interpolated between them.
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "meridane/precise.hpp"
#include "precise/arguments.h"
#include "precise/observed_sun.h"

namespace meridane::precise {
namespace {

// What is evaluated in full at a node, 0h TT of a day.
struct Node {
  double day_start;  // the Julian date (TT) of the node
  EarthMotion earth;
  double matrix[3][3];  // GCRS to CIRS
};

Node node_at(double day_start) {
  Node node{day_start, earth_motion({day_start, 0}), {}};
  celestial_to_intermediate({day_start, 0}, node.matrix);
  return node;
}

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

[[noreturn]] void reject_moved_from() {
  throw std::logic_error("meridane::precise: a moved-from Site has no place");
}

}  // namespace

struct Site::Cache {
  Observer observer;
  Conditions conditions;
  std::optional<Node> early;  // the node at or before the last instant
  std::optional<Node> late;   // a day after it

  // Makes the nodes those of the day starting at `day_start` (TT), keeping what it can.
  void cover(double day_start) {
    if (early && early->day_start == day_start) return;
    if (late && late->day_start == day_start) {
      early = late;
      late = node_at(day_start + 1);
    } else if (early && early->day_start == day_start + 1) {
      late = early;
      early = node_at(day_start);
    } else {
      early = node_at(day_start);
      late = node_at(day_start + 1);
    }
  }

  // The direction at a supported instant.
  Direction sun(Instant instant);
};

Site::Site(const Place& place, const Conditions& conditions) {
  require_place(place);
  require_conditions(conditions);
  cache_ =
      std::make_unique<Cache>(Cache{observer_at(place, conditions.height), conditions, {}, {}});
}

Site::~Site() = default;
Site::Site(Site&&) noexcept = default;
Site& Site::operator=(Site&&) noexcept = default;

Direction Site::Cache::sun(Instant instant) {
  const TimeScales scales = time_scales(instant, conditions.dut1);
  const double whole_days = std::floor(scales.tt.fraction);
  const double u = scales.tt.fraction - whole_days;
  cover(scales.tt.day_start + whole_days);

  EarthMotion earth{};
  interpolate(early->earth.heliocentric, late->earth.heliocentric, u, earth.heliocentric);
  interpolate(early->earth.barycentric, late->earth.barycentric, u, earth.barycentric);
  double matrix[3][3];
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      matrix[row][column] = (1 - u) * early->matrix[row][column] + u * late->matrix[row][column];
    }
  }
  const double rotation_angle = earth_rotation_angle(scales.ut1);
  return observed_sun(sky_state(earth, matrix), rotation_angle,
                      pole_tilt(scales.pole, rotation_angle), observer, conditions);
}

Direction Site::sun(Instant instant) {
  if (!cache_) reject_moved_from();
  require_supported(instant);
  return cache_->sun(instant);
}

void Site::sun(std::span<const Instant> instants, std::span<Direction> out) {
  if (!cache_) reject_moved_from();
  require_one_direction_each("out", out.size(), instants.size(), "instants");
  for (const Instant instant : instants) require_supported(instant);
  for (std::size_t i = 0; i < instants.size(); ++i) out[i] = cache_->sun(instants[i]);
}

}  // namespace meridane::precise
