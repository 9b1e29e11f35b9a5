// The classic engine: the calculator's own method and 24-bit arithmetic, so that every result is
// the very number the interactive calculator computes. Each double argument is taken as the
// 24-bit value nearest to it; each result is that value as a double. Nothing here prints or ends
// the process.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "meridane/types.hpp"

namespace meridane::classic {

// A step of the calculation without a result (an overflow of a huge clock time, say): what() is
// the calculator's message, e.g. "Overflow in line 840", and step() that step's number.
class StepError : public std::domain_error {
 public:
  StepError(const std::string& message, int step);
  int step() const { return step_; }

 private:
  int step_;
};

struct RiseSet {
  double sunrise;  // clock hours at the given offset, [0, 24), e.g. 4.6 for 4:36
  double sunset;
};

SolarDay solar_day(double month, double day);
Direction sun(const Place& place, const SolarDay& day, double utc_offset_hours, double hours,
              double minutes);
std::optional<RiseSet> sunrise_sunset(const Place& place, const SolarDay& day,
                                      double utc_offset_hours, double elevation);
std::optional<Direction> mirror_aim(const Direction& sun, const Direction& target);
std::optional<Strike> surface_strike(const Direction& sun, double tilt, double slope);

}  // namespace meridane::classic
