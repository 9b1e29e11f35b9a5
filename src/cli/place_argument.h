// The place of a command: latitude and longitude as a map, a chart or another sun program gives
// them.
#pragma once

#include <string_view>

#include "meridane/types.hpp"

namespace meridane::cli {

// The variable that gives the place of every command run without --place.
inline constexpr std::string_view kPlaceVariable = "MERIDANE_PLACE";

// Given the text of --place (or of kPlaceVariable, the name to give in a refusal): the latitude,
// then the longitude, separated by a comma (blanks may stand around it) or by blanks alone
// ("43.6N 79.3W"). Each is either a decimal number of degrees with a hemisphere letter after it,
// in any case ("43.6N", a blank allowed before the letter), or with a sign, north and east
// positive ("-79.3"); or degrees:minutes or degrees:minutes:seconds in the same two ways
// ("43:36N", "79:18:30W", "-79:18"), whole degrees and minutes, the last part with decimals if
// need be, minutes and seconds below 60.
// Returns the place, longitude east positive.
// Throws Refusal naming the argument for other text, a mixture of letters and signs, a latitude
// beyond 90 or a longitude beyond 180.
Place place_argument(std::string_view text, std::string_view argument = "--place");

}  // namespace meridane::cli
