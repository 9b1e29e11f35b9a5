// The documentation pager: shows the built-in document on the screen, fifteen lines to a page,
// and can echo every line to the printer as it goes.
#pragma once

#include "arithmetic/step_numbers.h"
#include "calculator/program_state.h"
#include "classic/data_stream.h"
#include "console/console.h"

namespace meridane {

inline constexpr int kDocumentPageLines = 15;

// Asks "Output to printer? ". For the printer, asks to make it ready and waits for Enter; then
// shows the lines between the document markers of the stream from a cleared screen. On the screen
// alone every fifteenth line is followed by the pause for Enter; with the printer each line also
// goes to the printer right after the screen, without pauses, and a printer failure stops the
// program at the kPrintDocumentationLineStep. Every call rewinds the stream and counts afresh;
// the caller pauses after the last line.
void read_documentation(ProgramState& state, Console& console, DataStream& stream);

}  // namespace meridane
