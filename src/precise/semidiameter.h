// The sun's angular semidiameter, for the sunrise rule's upper limb: the public semidiameter()
// within the engine's span, and the same formula at the instants just outside it that a search
// near 1900 or 2100 reaches.
#pragma once

#include "meridane/precise.hpp"

namespace meridane::precise {

// Given any instant within a few days of the engine's span. Returns the semidiameter in degrees,
// as semidiameter() gives it within the span; unchecked.
[[nodiscard]] double semidiameter_near_span(Instant instant);

}  // namespace meridane::precise
