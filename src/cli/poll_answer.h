// meridane poll's answers: for each light of the sky, the word it prints and the exit status that
// says it. Day is 0, success, so that `if meridane poll ...; then` holds by day; the others stand
// clear of the program's statuses (1 to 4), of the shell's own (126, 127) and of those of a
// signal (above 128), one each for a shell's case.
#pragma once

#include <string_view>

#include "meridane/engine.hpp"

namespace meridane::cli {

struct PollAnswer {
  SkyLight light;
  std::string_view word;
  int status;
};

inline constexpr PollAnswer kPollAnswers[] = {
    {SkyLight::day, "day", 0},
    {SkyLight::civil_twilight, "civil-twilight", 10},
    {SkyLight::nautical_twilight, "nautical-twilight", 11},
    {SkyLight::astronomical_twilight, "astronomical-twilight", 12},
    {SkyLight::night, "night", 13},
};

// The answer for the light.
constexpr const PollAnswer& poll_answer(SkyLight light) {
  for (const PollAnswer& answer : kPollAnswers) {
    if (answer.light == light) return answer;
  }
  return kPollAnswers[0];  // every light has its answer above
}

}  // namespace meridane::cli
