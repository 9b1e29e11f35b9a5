// Meridane's start-up and its menu loop, with the two smallest entries: the place and the offset
// of local time from Greenwich.
#pragma once

#include "calculator/program_state.h"
#include "classic/data_stream.h"
#include "console/console.h"
#include "console/display.h"
#include "console/keyboard.h"
#include "console/printer.h"
#include "console/program_end.h"

namespace meridane {

// The program: one state, one console on the display, keyboard and printer given, and the built-in
// data, through run_program; returns the exit status it ends with. Only a display that cannot be
// written (DisplayFailure) and a fault of the program itself pass through. The one entry for main,
// the tests and the fuzzer. A precise year (1900 to 2100) runs the same dialogue on the precise
// engine, the dates typed being in that year; 0 keeps the calculator's own method.
ExitStatus run(Display& display, Keyboard& keyboard, Printer& printer, int precise_year = 0);

// The whole run: start_up, then main_menu. It ends only by ProgramEnd: key 7, the break, the end
// of the input, or a run-time error, which is answered here with the error stop. The data stream
// is the built-in data that date entry and the documentation read.
[[noreturn]] void run_program(ProgramState& state, Console& console, DataStream& data);

// Prepares the screen, sets the constants, offers the documentation, asks for the place, the date
// and the offset, and leaves a cleared screen for the menu.
void start_up(ProgramState& state, Console& console, DataStream& data);

// The status block and the seven-item menu, over and over; each action is followed by the pause
// for Enter. Key 7 hands the screen back and ends the program (ProgramEnd(quit)); never returns.
[[noreturn]] void main_menu(ProgramState& state, Console& console, DataStream& data);

// Asks for latitude (north positive) and longitude (west positive) in degrees; leaves latitude,
// longitude and latitude_rad. Any two numbers are taken as typed; on the precise engine, a
// latitude beyond a pole is refused with a line that says so and asked for again.
void enter_location(ProgramState& state, Console& console);

// Asks for the offset of local time from GMT in hours (local time = GMT + offset); leaves
// gmt_offset. Any number is taken as typed.
void enter_offset(ProgramState& state, Console& console);

}  // namespace meridane
