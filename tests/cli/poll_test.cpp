// meridane poll: the word and the status of each light of the sky, on both engines, at places
// north and south, in a midnight sun, at the noon of a polar night and at the poles, against
// PyEphem's elevation of the sun's centre at each instant; and the status a shell tests.
#include <gtest/gtest.h>

#include <string>

#include "command_output.h"
#include "sky_light_reference.h"

namespace meridane::cli {
namespace {

struct Answer {
  const char* word;
  int status;
};

// The light by the sun centre's geometric elevation, for instants chosen well clear of every
// bound (the sunrise rule's included).
Answer expected(double elevation) {
  if (elevation > 0) return {"day", 0};
  if (elevation >= -6) return {"civil-twilight", 10};
  if (elevation >= -12) return {"nautical-twilight", 11};
  if (elevation >= -18) return {"astronomical-twilight", 12};
  return {"night", 13};
}

TEST(PollCommand, EachLightOfTheSkyInItsWordAndStatus) {
  for (const reference::SkyAt& sky : reference::kSkies) {
    for (const char* engine : {"precise", "classic"}) {
      const std::string at = "@" + std::to_string(static_cast<long long>(sky.instant));
      const ProcessResult run =
          meridane_run({"poll", "--place", sky.place, "--at", at, "--engine", engine});
      const Answer answer = expected(sky.elevation);
      EXPECT_EQ(run.output, std::string(answer.word) + "\n") << sky.place << " " << at << engine;
      EXPECT_EQ(run.status, answer.status) << sky.place << " " << at << engine;
      EXPECT_EQ(run.errors, "");
    }
  }
}

TEST(PollCommand, AShellTestsForDayAndCasesTheRest) {
  const std::string poll = std::string(MERIDANE_BINARY) + " poll --place 43.6N,79.3W --at ";
  const std::string script =
      "for at in 2026-06-21T13:00-04:00 2026-06-21T21:20-04:00 2026-06-22T00:30-04:00; do\n"
      "  if " +
      poll +
      "$at > /dev/null; then echo day; else\n"
      "    case $? in 10) echo civil;; 13) echo night;; *) echo other;; esac\n"
      "  fi\n"
      "done\n";
  const ProcessResult run = run_process("/bin/sh", {"-c", script}, "");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, "day\ncivil\nnight\n");
}

TEST(PollCommand, RefusesAsEveryCommandDoes) {
  const ProcessResult missing = meridane_run({"poll"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.errors, "meridane poll: --place: missing (or set MERIDANE_PLACE)\n");
  const ProcessResult beyond =
      meridane_run({"poll", "--place", "1,2", "--at", "2200-01-01T00:00Z"});
  EXPECT_EQ(beyond.status, 2);
  EXPECT_EQ(beyond.output, "");
  EXPECT_EQ(beyond.errors,
            "meridane poll: --at: 2200-01-01T00:00:00Z lies outside 1900-01-01 to 2100-12-31 in "
            "UTC, the precise engine's span\n");
  // No rows, so no format.
  EXPECT_EQ(meridane_run({"poll", "--place", "1,2", "--format", "csv"}).status, 2);
}

}  // namespace
}  // namespace meridane::cli
