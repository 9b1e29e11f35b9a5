#include "calculator/documentation_reader.h"

#include <string>

#include "arithmetic/fault.h"
#include "calculator/built_in_data.h"
#include "calculator/key_prompts.h"

namespace meridane {

void read_documentation(ProgramState& state, Console& console, DataStream& stream) {
  console.print_text("Output to printer? ");
  ask_yes_no(state, console);
  const bool to_printer = !state.yes_no.is_zero();
  stream.rewind();
  if (to_printer) {
    console.end_line();
    console.print_text("Make sure your printer is ready, THEN");
    console.end_line();
    wait_for_return(state, console);
  }
  // The calendar and ephemeris numbers come first; read as text they are passed over.
  while (stream.read_text() != kStartOfDocumentItem) {
  }

  int lines_shown = 0;
  console.clear_screen();
  for (;;) {
    const std::string doc_line = stream.read_text();
    if (doc_line == kEndOfDocumentItem) {
      return;
    }
    console.print_text(doc_line);
    console.end_line();
    if (to_printer) {
      at_step(kPrintDocumentationLineStep, [&] { console.print_to_printer(doc_line); });
    }
    if (++lines_shown == kDocumentPageLines) {
      lines_shown = 0;
      if (!to_printer) {
        pause_for_return(state, console);
      }
    }
  }
}

}  // namespace meridane
