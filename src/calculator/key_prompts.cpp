#include "calculator/key_prompts.h"

namespace meridane {
namespace {

constexpr std::string_view kChoiceMarker = " > ";
constexpr std::string_view kYesNoQuestion = "(y/n) ";
constexpr std::string_view kYesNoKeys = "YyNn";
constexpr std::string_view kPausePrompt = "Press RETURN (or ENTER) to continue";
constexpr std::string_view kLocalOrGreenwichQuestion = "Local or Greenwich time? (L/G) ";
constexpr std::string_view kLocalOrGreenwichKeys = "LlGg";

// A key is accepted when it is one of the one-character keys of the set, case included; a key
// without a character code (two characters) never is.
bool is_allowed(const Key& key, const std::string& allowed_keys) {
  return key.size() == 1 && allowed_keys.find(key.front()) != std::string::npos;
}

}  // namespace

void wait_for_key(ProgramState& state, Console& console) {
  do {
    state.last_key = console.wait_key();
  } while (!is_allowed(state.last_key, state.allowed_keys));
  console.print_text(state.last_key);
  console.end_line();
}

void choose_key(ProgramState& state, Console& console) {
  console.print_text(kChoiceMarker);
  wait_for_key(state, console);
}

void ask_yes_no(ProgramState& state, Console& console) {
  console.print_text(kYesNoQuestion);
  state.allowed_keys = kYesNoKeys;
  choose_key(state, console);
  state.yes_no = (state.last_key == "y" || state.last_key == "Y") ? 1 : 0;
}

void pause_for_return(ProgramState& state, Console& console) {
  console.end_line();
  wait_for_return(state, console);
}

void wait_for_return(ProgramState& state, Console& console) {
  console.print_text(kPausePrompt);
  state.allowed_keys = kEnterKey;
  wait_for_key(state, console);
  console.clear_screen();
}

void ask_local_or_greenwich(ProgramState& state, Console& console) {
  state.offset_in_use = 0;
  if (state.gmt_offset == 0) return;
  console.print_text(kLocalOrGreenwichQuestion);
  state.allowed_keys = kLocalOrGreenwichKeys;
  choose_key(state, console);
  if (state.last_key == "L" || state.last_key == "l") state.offset_in_use = state.gmt_offset;
}

}  // namespace meridane
