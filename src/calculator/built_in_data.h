// The calculator's built-in data, in the order it is read: the calendar line, the ten lines of the
// ephemeris table (classic/ephemeris_data.h), the "startdocument" marker, the document (one quoted
// item per line) and the "enddocument" marker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "classic/data_stream.h"

namespace meridane {

// The items that open and close the document section.
inline constexpr std::string_view kStartOfDocumentItem = "startdocument";
inline constexpr std::string_view kEndOfDocumentItem = "enddocument";

// The data lines of the built-in stream, in item syntax.
std::vector<std::string> built_in_data_lines();

// A stream over the built-in data lines, its read position still unset.
DataStream built_in_data_stream();

}  // namespace meridane
