#include "calculator/program.h"

#include <string>

#include "arithmetic/fault.h"
#include "calculator/built_in_data.h"
#include "calculator/date_entry_dialogue.h"
#include "calculator/documentation_reader.h"
#include "calculator/key_prompts.h"
#include "calculator/sun_position_dialogue.h"
#include "calculator/sunrise_sunset_dialogue.h"
#include "console/error_stop.h"
#include "console/program_end.h"
#include "meridane/classic.hpp"

namespace meridane {
namespace {

constexpr double kDegreesInHalfTurn = 180;

constexpr const char* kMenuLines[] = {
    "1. Calculate elevation and bearing of sun, mirror orientation, insolation",
    "2. Calculate times of sunrise and sunset",
    "3. Reset date, calculate solar declination, equation of time",
    "4. Reset latitude and longitude",
    "5. Reset local time offset from GMT",
    "6. Read documentation",
    "7. Quit",
};
constexpr const char* kMenuKeys = "1234567";
constexpr char kQuitKey = '7';

void show_status_block(const ProgramState& state, Console& console) {
  console.end_line();
  console.print_text("date:  Month: ");
  console.print_number(state.month);
  console.print_text(", Day: ");
  console.print_number(state.day);
  console.end_line();
  console.print_text("latitude: ");
  console.print_number(state.latitude);
  console.print_text(" (north),  longitude: ");
  console.print_number(state.longitude);
  console.print_text(" (west)");
  console.end_line();
  console.print_text("local time = gmt +(");
  console.print_number(state.gmt_offset);
  console.print_text(") hours");
  console.end_line();
  // The calculator on the precise engine says so, and in which year it takes the dates typed.
  if (state.precise_year != 0) {
    console.print_text("precise engine, year " + std::to_string(state.precise_year));
    console.end_line();
  }
  console.end_line();
}

void show_menu(Console& console) {
  for (const char* line : kMenuLines) {
    console.print_text(line);
    console.end_line();
  }
  console.end_line();
}

void run_action(char key, ProgramState& state, Console& console, DataStream& data) {
  switch (key) {
    case '1': sun_position(state, console); break;
    case '2': sunrise_sunset(state, console); break;
    case '3': enter_date(state, console, data); break;
    case '4': enter_location(state, console); break;
    case '5': enter_offset(state, console); break;
    case '6': read_documentation(state, console, data); break;
    default: break;
  }
}

}  // namespace

ExitStatus run(Display& display, Keyboard& keyboard, Printer& printer, int precise_year) {
  Console console(display, keyboard, printer);
  ProgramState state;
  state.precise_year = precise_year;
  DataStream data = built_in_data_stream();
  try {
    run_program(state, console, data);
  } catch (const ProgramEnd& end) {
    return end.status();
  }
}

void run_program(ProgramState& state, Console& console, DataStream& data) {
  try {
    start_up(state, console, data);
    main_menu(state, console, data);
  } catch (const RunTimeError& error) {
    stop_with_error(console, error.what(), error.step());
  }
}

void start_up(ProgramState& state, Console& console, DataStream& data) {
  console.prepare_screen();
  state.pi = Real(4) * atan(Real(1));
  state.deg_to_rad = state.pi / kDegreesInHalfTurn;
  state.preset_elevation = classic::kPresetElevation;
  console.clear_screen();
  console.print_text("Meridane");
  console.end_line();
  console.end_line();
  console.end_line();
  console.print_text("Read documentation? ");
  ask_yes_no(state, console);
  if (state.yes_no == 1) {
    read_documentation(state, console, data);
    pause_for_return(state, console);
  } else {
    console.clear_screen();
  }
  console.end_line();  // the first prompt stands on the second line
  enter_location(state, console);
  enter_date(state, console, data);
  enter_offset(state, console);
  console.clear_screen();
}

void main_menu(ProgramState& state, Console& console, DataStream& data) {
  for (;;) {
    show_status_block(state, console);
    show_menu(console);
    console.print_text("Which? (by number) ");
    state.allowed_keys = kMenuKeys;
    choose_key(state, console);
    const char key = state.last_key.front();
    if (key == kQuitKey) {
      console.restore_screen();
      throw ProgramEnd(ExitStatus::quit);
    }
    run_action(key, state, console, data);
    pause_for_return(state, console);
  }
}

}  // namespace meridane
