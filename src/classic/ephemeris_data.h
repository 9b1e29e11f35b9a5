// The calendar and the ephemeris table in the order date entry reads them: the calendar line, then
// the ten lines of the declination and equation of time, one pair every ten days.
#pragma once

#include <string>
#include <vector>

#include "classic/data_stream.h"

namespace meridane {

// The data lines, in item syntax.
std::vector<std::string> ephemeris_data_lines();

// A stream over them, its read position still unset.
DataStream ephemeris_data_stream();

}  // namespace meridane
