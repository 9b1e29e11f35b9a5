// Directions in the sky as unit vectors (east, north, up), in double precision, for the classic
// engine's cosine efficiency, the heliostat field and the library's mirror and surface geometry.
#pragma once

#include "meridane/types.hpp"

namespace meridane::vectors {

struct SkyVector {
  double east;
  double north;
  double up;
};

// The unit vector toward the direction. Any finite angles are taken, reduced exactly into one
// turn first, so that an elevation of 100 degrees is 80 degrees on the opposite bearing.
SkyVector unit_vector(double elevation_degrees, double bearing_degrees);

double dot(const SkyVector& a, const SkyVector& b);
// The length of the cross product: the sine of the angle between two unit vectors.
double cross_length(const SkyVector& a, const SkyVector& b);
double length(const SkyVector& v);
// The sum of two vectors: for two unit vectors, along the bisector of their angle.
SkyVector sum(const SkyVector& a, const SkyVector& b);
// The cosine of half the angle between two unit vectors, [0, 1]: half the length of their sum.
double half_angle_cosine(const SkyVector& a, const SkyVector& b);

// A flat mirror's cosine efficiency, [0, 1], for both engines and the tracking: its perpendicular
// bisects the directions of the sun and the target, so that the sun meets it at half their angle.
double cosine_efficiency(const Direction& sun, const Direction& target);

// The direction of a non-zero vector: elevation in [-90, 90], bearing in [0, 360). A vector
// straight up or down (to within about 1e-10 degrees) has no bearing: it is elevation 90 or -90
// with bearing 0 (north).
Direction direction_of(const SkyVector& v);

}  // namespace meridane::vectors
