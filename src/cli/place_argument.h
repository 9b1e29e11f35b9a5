// The place of a command: latitude and longitude as a map or a chart gives them.
#pragma once

#include <string_view>

#include "meridane/types.hpp"

namespace meridane::cli {

// Given the text of --place: either hemisphere letters after each number, in any case, as
// "43.6N,79.3W" (a blank may follow the comma), or signed decimal degrees north and east
// positive, as "43.6,-79.3".
// Returns the place, longitude east positive.
// Throws Refusal naming --place for other text, a mixture of the two forms, a latitude beyond 90
// or a longitude beyond 180.
Place place_argument(std::string_view text);

}  // namespace meridane::cli
