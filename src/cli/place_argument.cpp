#include "cli/place_argument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/text_cursor.h"
#include "cli/argument_text.h"
#include "cli/number_text.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

constexpr std::string_view kForms =
    " is not a place: give latitude,longitude as 43.6N,79.3W or 43.6,-79.3";
constexpr double kMinutesPerDegree = 60;
constexpr double kSecondsPerDegree = 3600;

struct Coordinate {
  double degrees;
  char hemisphere;        // 'N', 'S', 'E', 'W' in capitals, or 0 for a signed number
  std::string_view text;  // as given, for the messages
};

char capital(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool is_hemisphere(char letter) {
  const char upper = capital(letter);
  return upper == 'N' || upper == 'S' || upper == 'E' || upper == 'W';
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, checks::is_digit);
}

// "43:36", "79:18:30", "43:36.5": whole degrees, whole minutes before seconds, and the last part
// digits with at most one point; minutes and seconds below 60. Nothing for other text.
std::optional<double> sexagesimal(std::string_view text) {
  std::array<std::string_view, 3> parts{};
  std::size_t count = 0;
  for (;;) {
    if (count == parts.size()) return std::nullopt;
    const std::size_t colon = text.find(':');
    parts[count++] = text.substr(0, colon);
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  if (count < 2) return std::nullopt;
  double value = 0;
  double unit = 1;  // degrees per unit of the part
  for (std::size_t index = 0; index < count; ++index) {
    const std::string_view part = parts[index];
    const bool last = index + 1 == count;
    // The last part may have a point, but no sign or exponent.
    const bool plain =
        last ? !part.empty() && part.find_first_not_of("0123456789.") == std::string_view::npos
             : all_digits(part);
    if (!plain) return std::nullopt;
    const std::optional<double> number = decimal_number(part);
    if (!number || (index > 0 && *number >= kMinutesPerDegree)) return std::nullopt;
    value += *number * unit;
    unit = index == 0 ? 1 / kMinutesPerDegree : 1 / kSecondsPerDegree;
  }
  return value;
}

// Degrees as a decimal number or as degrees:minutes[:seconds], either with a sign.
std::optional<double> degrees_of(std::string_view text) {
  if (text.find(':') == std::string_view::npos) return decimal_number(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::optional<double> degrees = sexagesimal(text);
  if (!degrees) return std::nullopt;
  return negative ? -*degrees : *degrees;
}

std::optional<Coordinate> coordinate(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  if (is_hemisphere(text.back())) {
    const std::string_view number = trimmed(text.substr(0, text.size() - 1));
    // A hemisphere letter takes the place of the sign.
    if (number.empty() || number.front() == '-' || number.front() == '+') return std::nullopt;
    const std::optional<double> degrees = degrees_of(number);
    if (!degrees) return std::nullopt;
    return Coordinate{*degrees, capital(text.back()), text};
  }
  const std::optional<double> degrees = degrees_of(text);
  if (!degrees) return std::nullopt;
  return Coordinate{*degrees, 0, text};
}

// The latitude's text and the longitude's: on either side of the comma, or, without one, the two
// words the blanks leave (a hemisphere letter standing alone belongs to the number before it).
std::optional<std::array<std::string_view, 2>> halves(std::string_view text) {
  if (const std::size_t comma = text.find(','); comma != std::string_view::npos) {
    return std::array{text.substr(0, comma), text.substr(comma + 1)};
  }
  std::vector<std::string_view> words;
  const char* word_start = nullptr;
  for (const char* at = text.data(); at <= text.data() + text.size(); ++at) {
    const bool blank = at == text.data() + text.size() || *at == ' ' || *at == '\t';
    if (blank && word_start != nullptr) {
      const std::string_view word(word_start, static_cast<std::size_t>(at - word_start));
      if (word.size() == 1 && is_hemisphere(word.front()) && !words.empty()) {
        // "43.6 N": the letter's word runs from its number's start.
        words.back() = std::string_view(words.back().data(),
                                        static_cast<std::size_t>(at - words.back().data()));
      } else {
        words.push_back(word);
      }
      word_start = nullptr;
    } else if (!blank && word_start == nullptr) {
      word_start = at;
    }
  }
  if (words.size() != 2) return std::nullopt;
  return std::array{words[0], words[1]};
}

}  // namespace

Place place_argument(std::string_view text, std::string_view argument) {
  const std::optional<std::array<std::string_view, 2>> parts = halves(text);
  if (!parts) throw Refusal(argument, echoed(text) + std::string(kForms));
  const std::optional<Coordinate> latitude = coordinate((*parts)[0]);
  const std::optional<Coordinate> longitude = coordinate((*parts)[1]);
  if (!latitude || !longitude) throw Refusal(argument, echoed(text) + std::string(kForms));
  const bool lettered = latitude->hemisphere != 0;
  if (lettered != (longitude->hemisphere != 0)) {
    throw Refusal(argument, "use hemisphere letters on both numbers or on neither");
  }
  if (lettered && (latitude->hemisphere == 'E' || latitude->hemisphere == 'W' ||
                   longitude->hemisphere == 'N' || longitude->hemisphere == 'S')) {
    throw Refusal(argument, "the latitude (N or S) comes first, then the longitude (E or W)");
  }
  Place place{latitude->degrees, longitude->degrees};
  if (latitude->hemisphere == 'S') place.latitude = -place.latitude;
  if (longitude->hemisphere == 'W') place.longitude = -place.longitude;
  if (std::fabs(place.latitude) > 90) {
    throw Refusal(argument, "latitude " + cut(latitude->text) + " is beyond 90");
  }
  if (std::fabs(place.longitude) > 180) {
    throw Refusal(argument, "longitude " + cut(longitude->text) + " is beyond 180");
  }
  // No negative zero: it would print as "-0".
  place.latitude += 0.0;
  place.longitude += 0.0;
  return place;
}

}  // namespace meridane::cli
