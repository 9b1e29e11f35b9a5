// The number syntax shared by typed input and the built-in data: blanks skipped before every
// character, an optional sign, digits with at most one point, an optional E or D exponent, an
// optional type mark (! # %), or the &H / &O / & forms of 16-bit whole numbers. The value is the
// Real nearest to the written decimal number, ties to even.
#pragma once

#include <cstddef>
#include <string_view>

#include "arithmetic/real.h"

namespace meridane {

struct ScannedNumber {
  Real value;  // 0 when no digit was written; meaningless when overflow is set
  // Index of the first character that cannot continue the number. Blanks can always continue
  // it, so this is the first non-blank character after it, or the end of the text.
  std::size_t end = 0;
  bool overflow = false;  // the value lies beyond the largest Real
};

// Reads one number from text, starting at index start.
ScannedNumber scan_number(std::string_view text, std::size_t start);

}  // namespace meridane
