#include "checks/arguments.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

namespace meridane::checks {
namespace {

[[noreturn]] void refuse(std::string_view function, std::string_view argument, double value,
                         const std::string& range) {
  std::ostringstream message;
  message << function << ": " << argument << " must be a finite number" << range << ", not "
          << value;
  throw std::invalid_argument(message.str());
}

std::string range_text(Range range) {
  std::ostringstream text;
  text << " within " << (range.low_open ? '(' : '[') << range.low << ", " << range.high
       << (range.high_open ? ')' : ']');
  return text.str();
}

}  // namespace

void refuse_number(std::string_view function, std::string_view argument, double value) {
  refuse(function, argument, value, "");
}

void refuse_number(std::string_view function, std::string_view argument, double value,
                   Range range) {
  refuse(function, argument, value, range_text(range));
}

void require_offset(std::string_view function, std::string_view argument,
                    std::chrono::seconds offset, std::chrono::hours widest) {
  if (offset >= -widest && offset <= widest) [[likely]] {
    return;
  }
  const std::chrono::seconds bound = widest;
  std::ostringstream message;
  message << function << ": " << argument << " must be within [" << -bound.count() << " s, "
          << bound.count() << " s] (" << widest.count() << " hours either side of UTC), not "
          << offset.count() << " s";
  throw std::invalid_argument(message.str());
}

void require_one_each(std::string_view function, std::string_view name, std::size_t length,
                      std::size_t count, std::string_view each, std::string_view counted) {
  if (length == count) [[likely]] {
    return;
  }
  std::ostringstream message;
  message << function << ": " << name << " must hold one " << each << " for each of the " << count
          << " " << counted << ", not " << length;
  throw std::invalid_argument(message.str());
}

std::string element_field(std::string_view span, std::size_t index, std::string_view field) {
  return std::string(span) + "[" + std::to_string(index) + "]." + std::string(field);
}

std::string date_text(std::chrono::year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

void require_direction(std::string_view function, const DirectionNames& names,
                       const Direction& direction) {
  require_finite(function, names.elevation, direction.elevation);
  require_finite(function, names.bearing, direction.bearing);
}

void require_place(std::string_view function, const Place& place) {
  require_within(function, "place.latitude", place.latitude, kLatitudes);
  require_finite(function, "place.longitude", place.longitude);
}

}  // namespace meridane::checks
