// The checks of a caller's numbers, shared by both engines and the library: each throws
// std::invalid_argument naming the function and the argument, so that a bad number never becomes
// a made-up result. One message form for all of them:
//   "<function>: <argument> must be a finite number[ within <range>], not <value>".
// and one order of arguments: the function, the argument's name, its value, then its range.
// The test is made in line and the message built only for a bad value: a tracker's aim makes ten
// of them, and it is asked for every row of a year.
#pragma once

#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "meridane/types.hpp"

namespace meridane::checks {

// Throw the message above, without a range and with one.
[[noreturn]] void refuse_number(std::string_view function, std::string_view argument, double value);
[[noreturn]] void refuse_number(std::string_view function, std::string_view argument, double value,
                                Range range);

// Throws unless the value is finite.
inline void require_finite(std::string_view function, std::string_view argument, double value) {
  if (!std::isfinite(value)) [[unlikely]] {
    refuse_number(function, argument, value);
  }
}

// Throws unless the value is finite and within the range.
inline void require_within(std::string_view function, std::string_view argument, double value,
                           Range range) {
  if (!(std::isfinite(value) && range.contains(value))) [[unlikely]] {
    refuse_number(function, argument, value, range);
  }
}

// Throws unless the clock offset lies within `widest` of UTC either way, in the message form above
// with the unit: "<function>: <argument> must be within [-64800 s, 64800 s] (18 hours either side
// of UTC), not 64801 s".
void require_offset(std::string_view function, std::string_view argument,
                    std::chrono::seconds offset, std::chrono::hours widest);

// Throws unless a span of results holds one for each of the arguments it answers:
//   "<function>: <name> must hold one <each> for each of the <count> <counted>, not <length>".
void require_one_each(std::string_view function, std::string_view name, std::size_t length,
                      std::size_t count, std::string_view each, std::string_view counted);

// The name of a field of a span's element in the messages: "suns[3].elevation".
std::string element_field(std::string_view span, std::size_t index, std::string_view field);

// A date as the messages name it: "2011-12-30".
std::string date_text(std::chrono::year_month_day date);

// The names of a Direction argument's fields, as the messages give them.
struct DirectionNames {
  std::string_view elevation;
  std::string_view bearing;
};
inline constexpr DirectionNames kSunNames{"sun.elevation", "sun.bearing"};
inline constexpr DirectionNames kTargetNames{"target.elevation", "target.bearing"};

// Both fields finite.
void require_direction(std::string_view function, const DirectionNames& names,
                       const Direction& direction);

// Both fields finite and the latitude within kLatitudes; any finite longitude is a meridian.
void require_place(std::string_view function, const Place& place);

}  // namespace meridane::checks
