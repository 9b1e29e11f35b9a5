// What an argument reader refuses a text with, for the tests of the command line's arguments.
#pragma once

#include <string>

#include "cli/refusal.h"

namespace meridane::cli {

// Given a reader of one argument's text and the text. Returns the Refusal's message, or
// "(accepted)" when the reader takes the text.
inline std::string refusal_of(void (*parse)(const std::string&), const std::string& text) {
  try {
    parse(text);
  } catch (const Refusal& refusal) {
    return refusal.what();
  }
  return "(accepted)";
}

}  // namespace meridane::cli
