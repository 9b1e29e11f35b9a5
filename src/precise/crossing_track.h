// The sun's crossings of a threshold at one place, found half a day at a time between its
// culminations and kept, so that a search over the next dates takes up the ones it shares.
//
// Between an upper and a lower culmination (the sun's hour angle 0 and 180 degrees) the sun's
// elevation falls, and rises again to the next upper one: monotonically, but for the change of
// declination, which moves each extremum off its culmination by up to half a minute at 70
// degrees of latitude and lifts (or lowers) it by under an arcsecond (0.00004 degrees / cos
// latitude; half a degree from the pole it moves by half an hour). So a half day holds one
// crossing where the elevations at its two culminations lie either side of the threshold, and
// none where they lie on one side, unless one of them stands within a small margin of it (a
// graze): those half days, joined at such culminations, are searched by sampling
// (find_crossings), as are places within half a degree of a pole, whose sun hardly follows the
// hour angle. A crossing is found by Newton's steps from the half day's spherical triangle,
// whose slope is good to a part in a thousand.
//
// Each half day's crossings depend on its culminations alone, which depend on the place and the
// half day's number alone: whichever date asks, they come out to the same bit.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "meridane/precise.hpp"
#include "precise/local_sky.h"

namespace meridane::precise {

// What a day's search follows: the sun centre's geometric elevation against a threshold.
struct Threshold {
  double elevation;         // degrees: the centre's (or, with upper_limb, the limb's) to cross
  bool upper_limb = false;  // whether the sun's semidiameter is added to the centre
};

// A crossing of the threshold: its instant and whether the sun rises through it.
struct TimedCrossing {
  Instant instant;
  bool upward;
  friend bool operator==(const TimedCrossing&, const TimedCrossing&) = default;
};

class CrossingTrack {
 public:
  // Given the place and conditions (checked by the caller; the refraction is not used: the
  // threshold stands for it) and the threshold.
  CrossingTrack(const Place& place, const Conditions& conditions, const Threshold& threshold);

  // Given an interval of instants within a day of the supported span and what to do with each
  // crossing. Hands `take` every crossing within [from, to), in time order, each to within a
  // tenth of a millisecond, until it returns false; what lies beyond is not looked for.
  void crossings(Instant from, Instant to, const std::function<bool(const TimedCrossing&)>& take);

  // Whether the sun stands above the threshold at an instant.
  bool above(Instant instant);

  // The sun's upper transit (its geocentric hour angle 0) nearest an instant, to a microsecond.
  Instant transit_near(Instant instant);

  // The observer at the place and the conditions' height.
  [[nodiscard]] const Observer& observer() const noexcept { return sky_.observer(); }

 private:
  struct Culmination {
    Instant instant;
    double declination;  // radians, geocentric
    double height;       // degrees above the threshold
    double residual_s;   // seconds: Newton's next step, to the culmination to a microsecond
  };
  // The crossings of the half day from culmination k to culmination k + 1, once known.
  struct HalfDay {
    bool known = false;
    std::vector<TimedCrossing> crossings;
  };

  // The threshold's height of the sun, degrees: positive above it; from the geometric direction
  // at the instant.
  double height(Instant instant);
  double height(const Direction& geometric, Instant instant) const;
  // Culmination number k: the upper ones even, the lower odd, 0 the upper transit nearest
  // 2000-01-01 12:00 UTC on the mean sun.
  const Culmination& culmination(long long k);
  // The number of the last culmination at or before an instant.
  long long culmination_before(Instant instant);
  // Whether culmination k stands too near the threshold for the half days about it to be taken
  // as monotonic.
  bool grazes(long long k);
  // The crossings of half day k, found and kept.
  const std::vector<TimedCrossing>& half_day(long long k);
  // The one crossing of half day k, by Newton's steps.
  TimedCrossing solve_half_day(long long k, bool upward);
  // Samples the half days from culmination `first` to culmination `last` and keeps what each holds.
  void sample_half_days(long long first, long long last);
  // The slots kept for culmination k and half day k, made on first use: the few days about the
  // last ones asked for.
  std::size_t slot(long long k);

  LocalSky sky_;
  Threshold threshold_;
  bool by_half_days_;        // false within half a degree of a pole: sampled throughout
  double graze_margin_;      // degrees
  double transit_offset_s_;  // the mean sun's transit after 12:00 UTC, seconds (the longitude's)
  long long first_kept_ = 0;
  std::deque<std::optional<Culmination>> culminations_;
  std::deque<HalfDay> half_days_;
};

}  // namespace meridane::precise
