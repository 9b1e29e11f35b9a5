// The sun a chart is drawn with, from either engine of the library, as the one function of an
// instant that the chart's data asks for.
#pragma once

#include <chrono>

#include "chart/sun_paths.h"
#include "meridane/engine.hpp"

namespace meridane::chart {

// Given the engine, the chart's place and its clock's offset from UTC.
// Returns the sun's direction at an instant from that engine, through meridane::Sun: the precise
// engine's geometric direction (no refraction) from a Site of the place, which a chart's
// thousands of instants within one year suit; the classic engine's with the instant read as its
// local date and clock time at the offset.
// Notes: the function is not for use from several threads at once.
SunDirection engine_sun(Engine engine, const Place& place, std::chrono::minutes utc_offset);

}  // namespace meridane::chart
