// The whole program in line mode on arbitrary bytes, on the precise engine, with the dialogue's
// rules (see dialogue.cpp). Dates in 2100, the last year the engine takes, so that clock times
// and offsets past the year's end meet the engine's limit.
#include "fuzz_cases.h"

namespace meridane::fuzz {
namespace {

constexpr int kLastPreciseYear = 2100;

}  // namespace

void precise_dialogue_case(std::string_view input) { check_dialogue(input, kLastPreciseYear); }

}  // namespace meridane::fuzz
