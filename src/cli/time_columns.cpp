#include "cli/time_columns.h"

#include <algorithm>
#include <charconv>

#include "cli/clock_zone.h"

namespace meridane::cli {
namespace {

constexpr long long kMicrosecondsPerSecond = 1000000;

}  // namespace

TimeString epoch_text(Instant instant) {
  TimeString result{};
  char* out = result.characters.data();
  char* const end = out + result.characters.size();
  const long long count = instant.time_since_epoch().count();
  // The digits of the magnitude, the sign before them: -0.5 s is "-0.500000", not "-1.500000".
  const unsigned long long magnitude = count < 0 ? 0ULL - static_cast<unsigned long long>(count)
                                                 : static_cast<unsigned long long>(count);
  if (count < 0) *out++ = '-';
  out = std::to_chars(out, end, magnitude / kMicrosecondsPerSecond).ptr;
  if (const unsigned long long fraction = magnitude % kMicrosecondsPerSecond; fraction != 0) {
    *out++ = '.';
    char digits[8];
    const char* const digits_end = std::to_chars(digits, digits + sizeof digits, fraction).ptr;
    const std::size_t written = static_cast<std::size_t>(digits_end - digits);
    out = std::fill_n(out, kFractionWidth - 1 - written, '0');
    out = std::copy(static_cast<const char*>(digits), digits_end, out);
  }
  result.length = static_cast<std::size_t>(out - result.characters.data());
  return result;
}

TimeString time_text(const Zone& clock, Instant instant, TimeFormat format) {
  return format == TimeFormat::epoch ? epoch_text(instant) : shown_time(clock, instant);
}

ColumnKind time_kind(TimeFormat format) {
  return format == TimeFormat::epoch ? ColumnKind::epoch : ColumnKind::time;
}

std::size_t time_width(const Zone& clock, TimeFormat format, Instant first, Instant last,
                       bool with_fraction) {
  if (format == TimeFormat::iso) return shown_time_width(clock, first, with_fraction);
  // Every count between the two is no longer than the longer of them.
  const std::size_t whole =
      std::max(epoch_text(std::chrono::floor<std::chrono::seconds>(first)).length,
               epoch_text(std::chrono::floor<std::chrono::seconds>(last)).length);
  return whole + (with_fraction ? kFractionWidth : 0);
}

}  // namespace meridane::cli
