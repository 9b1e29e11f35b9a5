// The text of a number as the program shows it: a sign position (a blank or "-") followed by at
// most seven significant digits, no zero before the point and no point after a whole number, and
// an exponent form ("1.234568E+07", "1E-08") for very large or very small values.
#pragma once

#include <string>

#include "arithmetic/real.h"

namespace meridane {

std::string format_number(Real value);

}  // namespace meridane
