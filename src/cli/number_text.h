// Numbers as a command line gives them: plain decimal text, nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meridane::cli {

// Given text such as "43.6", "-79.3", "+5", "1e3" (no blanks, no "nan", "inf" or hexadecimal).
// Returns the finite number it spells, or nothing when it spells none.
std::optional<double> decimal_number(std::string_view text);

// Given text of decimal digits alone ("3", "525600").
// Returns its value, or nothing for other text or a value beyond the long long range.
std::optional<long long> whole_number(std::string_view text);

// Given a number, the shortest text that reads back as it ("95", "-0.5", "1e+300").
std::string shown_number(double value);

// The text with the blanks (spaces and tabs) at both ends removed.
std::string_view trimmed(std::string_view text);

}  // namespace meridane::cli
