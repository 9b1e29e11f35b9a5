// One observer's sky over time: the slowly changing sky state evaluated in full at daily nodes and
// interpolated between them, with the Earth's rotation exact at each instant. What the Site and
// the sunrise search share; the callers check the arguments.
#pragma once

#include <array>
#include <optional>

#include "meridane/precise.hpp"
#include "precise/apparent_place.h"
#include "precise/sky_state.h"

namespace meridane::precise {

// The sun's geocentric hour angle on an observer's meridian and its declination, radians.
struct SolarHourAngle {
  double hour_angle;  // (-pi, pi], positive west of the meridian
  double declination;
};

class LocalSky {
 public:
  LocalSky(const Observer& observer, const Conditions& conditions)
      : observer_(observer), conditions_(conditions) {}

  // Given an instant within a few days of the supported span. Returns the direction sun()
  // returns for the observer and conditions, to within 0.0001 degrees (some milliarcseconds).
  Direction sun(Instant instant);

  // Given an instant, as sun() takes it. Returns the sun's apparent geocentric hour angle (the
  // Earth rotation angle at the conditions' UT1 and the observer's meridian, less the right
  // ascension from the CIO) and declination on the true equator.
  SolarHourAngle hour_angle(Instant instant);

  // Both at once, for the price of little more than one.
  struct Both {
    Direction direction;
    SolarHourAngle place;
  };
  Both sun_and_hour_angle(Instant instant);

  [[nodiscard]] const Observer& observer() const noexcept { return observer_; }
  [[nodiscard]] const Conditions& conditions() const noexcept { return conditions_; }

 private:
  // What is evaluated in full at a node, 0h TT of a day.
  struct Node {
    double day_start;  // the Julian date (TT) of the node
    EarthMotion earth;
    double matrix[3][3];  // GCRS to CIRS
  };

  // The node at `day_start` (TT), evaluated on first use.
  const Node& node(double day_start);
  // The sky state at TT, from the nodes about it.
  SkyState sky_at(const JulianDate& tt);

  Observer observer_;
  Conditions conditions_;
  // The nodes of the last few days, each in the slot of its day's number: a search that goes back
  // and forth over three days, as a date's sunrise search does, evaluates each node once.
  std::array<std::optional<Node>, 4> nodes_;
};

}  // namespace meridane::precise
