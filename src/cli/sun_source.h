// The sun for one command: its place, engine and conditions, at any instant. The classic engine
// reads the instant as the calculator would have it typed: the date and clock time on the
// command's clock, with that clock's offset.
#pragma once

#include <optional>

#include "cli/request.h"
#include "library/classic_clock_sun.h"
#include "meridane/meridane.hpp"

namespace meridane::cli {

class SunSource {
 public:
  // Given the request; `many` when it asks for many instants (a table, the feed), which the
  // precise engine then answers through a Tracker.
  SunSource(const Request& request, bool many);

  Direction sun(Instant instant);

  // The mirror aim and the surface's strike by the same engine; empty as the library's are.
  std::optional<Direction> mirror_aim(const Direction& sun, const Direction& target) const;
  std::optional<Strike> surface_strike(const Direction& sun, const Orientation& surface) const;

 private:
  const Request& request_;
  std::optional<precise::Tracker> tracker_;
  library::ClassicClockSun classic_;
};

}  // namespace meridane::cli
