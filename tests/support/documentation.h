// The documentation reader on a document of the test's own.
#pragma once

#include <string>
#include <vector>

#include "calculator/program_state.h"
#include "classic/data_stream.h"
#include "console/console.h"

namespace meridane {

// A small stream in the shape of the built-in one: numbers, the start marker, the document as
// quoted items, the end marker.
DataStream stream_with_document(const std::vector<std::string>& document);

// Runs the reader as the program does: a run-time error ends in the error stop.
void read_documentation_or_stop(ProgramState& state, Console& console, DataStream& stream);

}  // namespace meridane
