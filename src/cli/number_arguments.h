// The numeric arguments of the commands: single numbers within a range, and the pairs of a
// target's direction and a surface's orientation.
#pragma once

#include <string>
#include <string_view>

#include "meridane/types.hpp"

namespace meridane::cli {

// The bearings the options take, degrees clockwise from true north: a whole turn, both ends
// included (360 is north, as 0 is).
inline constexpr Range kBearings{0, 360};

// The reason given for a value outside a range: "<value> is outside <low> to <high>", or, when
// both bounds are excluded, "<value> is not strictly between <low> and <high>", when one is,
// "<value> is not above <low> and at most <high>" or "is not at least <low> and below <high>".
std::string outside_range(std::string_view value, Range range);

// Throws Refusal naming the argument unless one of its numbers, named `part` ("tilt"), lies within
// the range: "<part> <value> is outside <low> to <high>" (or as outside_range says it).
void require_part(std::string_view argument, std::string_view part, double value, Range range);

// Given the argument's name (for the message), its text and the accepted range.
// Returns the number. Throws Refusal naming the argument when the text is not a plain decimal
// number or the number lies outside the range.
double number_argument(std::string_view argument, std::string_view text, Range range);

// Given the text of --target: "E,B", the target's elevation [-90, 90] and bearing [0, 360] seen
// from the mirror, degrees. Returns the direction, a bearing of 360 taken as 0.
Direction target_argument(std::string_view text);

// Given the text of --surface: "T,S", the tilt from the horizontal [0, 180] (0 flat, 90 vertical)
// and the bearing of the downward slope [0, 360], degrees. Returns the surface, its azimuth that
// bearing.
Surface surface_argument(std::string_view text);

// Given the text of --count: a whole number of rows, at least 1.
long long count_argument(std::string_view text);

}  // namespace meridane::cli
