#include "cli/civil_time.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "checks/text_cursor.h"
#include "cli/argument_text.h"
#include "cli/number_text.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

using checks::TextCursor;

using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr auto kLargestOffsetHours = Zone::kWidestFixedOffset.count();
constexpr std::string_view kDateForm = " is not a date: give one such as 2026-06-21";

std::string quoted(std::string_view text) { return echoed(text); }

void check_offset_range(std::string_view argument, std::string_view text, seconds offset) {
  if (std::chrono::abs(offset) > hours(kLargestOffsetHours)) {
    throw Refusal(argument, "offset " + quoted(text) + " is beyond 18 hours");
  }
}

}  // namespace

TimeText time_argument(std::string_view argument, std::string_view text) {
  try {
    return library::read_time_text(text);
  } catch (const std::invalid_argument& refusal) {
    throw Refusal(argument, reason_of(refusal));
  }
}

std::chrono::year_month_day date_argument(std::string_view argument, std::string_view text) {
  TextCursor cursor(text);
  const std::optional<std::chrono::year_month_day> date = library::read_date(cursor);
  if (!date || !cursor.at_end()) throw Refusal(argument, echoed(text) + std::string(kDateForm));
  if (!date->ok()) throw Refusal(argument, "no such date: " + quoted(text));
  return *date;
}

seconds offset_argument(std::string_view text) {
  constexpr std::string_view kArgument = "--offset";
  const std::string form =
      echoed(text) +
      " is not an offset: give hours from UTC, east positive, such as -5, 5.5 or 5:45";
  const std::string_view written = trimmed(text);
  seconds offset{0};
  if (const std::size_t colon = written.find(':'); colon != std::string_view::npos) {
    const std::string_view hour_text = written.substr(0, colon);
    TextCursor cursor(written.substr(colon + 1));
    const std::optional<int> minute = cursor.digits(2);
    const std::optional<double> hour = decimal_number(hour_text);
    if (!minute || !cursor.at_end() || !hour || *hour != static_cast<int>(*hour) ||
        hour_text.find_first_of(".eE") != std::string_view::npos || *minute > 59) {
      throw Refusal(kArgument, form);
    }
    if (std::abs(*hour) > kLargestOffsetHours) {
      throw Refusal(kArgument, "offset " + quoted(text) + " is beyond 18 hours");
    }
    const seconds magnitude = hours(std::abs(static_cast<int>(*hour))) + minutes(*minute);
    offset = hour_text.front() == '-' ? -magnitude : magnitude;
  } else {
    const std::optional<double> hour = decimal_number(written);
    if (!hour) throw Refusal(kArgument, form);
    if (*hour > kLargestOffsetHours || *hour < -kLargestOffsetHours) {
      throw Refusal(kArgument, "offset " + quoted(text) + " is beyond 18 hours");
    }
    const double total_minutes = *hour * 60;
    const double whole_minutes = std::round(total_minutes);
    if (std::abs(total_minutes - whole_minutes) > 1e-9 * 60) {
      throw Refusal(kArgument, "offset " + quoted(text) + " is not a whole number of minutes");
    }
    offset = minutes(static_cast<long>(whole_minutes));
  }
  check_offset_range(kArgument, text, offset);
  return offset;
}

TimeString clock_duration(microseconds length) {
  TimeString result{};
  const std::int64_t total = std::chrono::round<seconds>(length).count();
  char* out = result.characters.data();
  out = library::put_number(out, total / 3600, 2);
  *out++ = ':';
  out = library::put_number(out, std::abs(total) / 60 % 60, 2);
  *out++ = ':';
  out = library::put_number(out, std::abs(total) % 60, 2);
  result.length = static_cast<std::size_t>(out - result.characters.data());
  return result;
}

}  // namespace meridane::cli
