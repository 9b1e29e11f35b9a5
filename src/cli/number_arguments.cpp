#include "cli/number_arguments.h"

#include <optional>
#include <string>
#include <utility>

#include "cli/argument_text.h"
#include "cli/number_text.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

constexpr Range kTilts{0, 180};

// The two numbers of "A,B", each within its range; `names` say what each one is.
std::pair<double, double> number_pair(std::string_view argument, std::string_view text,
                                      std::pair<std::string_view, std::string_view> names,
                                      Range first_range, Range second_range) {
  const std::size_t comma = text.find(',');
  const std::string form = echoed(text) + " is not " + std::string(names.first) + "," +
                           std::string(names.second) + " in degrees";
  if (comma == std::string_view::npos) throw Refusal(argument, form);
  const std::optional<double> first = decimal_number(trimmed(text.substr(0, comma)));
  const std::optional<double> second = decimal_number(trimmed(text.substr(comma + 1)));
  if (!first || !second) throw Refusal(argument, form);
  require_part(argument, names.first, *first, first_range);
  require_part(argument, names.second, *second, second_range);
  return {*first + 0.0, *second + 0.0};
}

}  // namespace

std::string outside_range(std::string_view value, Range range) {
  const std::string low = shown_number(range.low);
  const std::string high = shown_number(range.high);
  if (range.low_open && range.high_open) {
    return std::string(value) + " is not strictly between " + low + " and " + high;
  }
  if (range.low_open) return std::string(value) + " is not above " + low + " and at most " + high;
  if (range.high_open) return std::string(value) + " is not at least " + low + " and below " + high;
  return std::string(value) + " is outside " + low + " to " + high;
}

void require_part(std::string_view argument, std::string_view part, double value, Range range) {
  if (!range.contains(value)) {
    throw Refusal(argument, std::string(part) + " " + outside_range(shown_number(value), range));
  }
}

double number_argument(std::string_view argument, std::string_view text, Range range) {
  const std::optional<double> value = decimal_number(trimmed(text));
  if (!value) throw Refusal(argument, echoed(text) + " is not a number");
  if (!range.contains(*value)) throw Refusal(argument, outside_range(cut(trimmed(text)), range));
  return *value + 0.0;
}

Direction target_argument(std::string_view text) {
  const auto [elevation, bearing] =
      number_pair("--target", text, {"elevation", "bearing"}, kElevations, kBearings);
  return {elevation, bearing == 360 ? 0.0 : bearing};
}

Surface surface_argument(std::string_view text) {
  const auto [tilt, slope] =
      number_pair("--surface", text, {"tilt", "slope bearing"}, kTilts, kBearings);
  return {tilt, slope};
}

long long count_argument(std::string_view text) {
  const std::optional<long long> count = whole_number(trimmed(text));
  if (!count || *count < 1) {
    throw Refusal("--count", echoed(text) + " is not a count of rows: give 1 or more");
  }
  return *count;
}

}  // namespace meridane::cli
