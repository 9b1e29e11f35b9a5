// MERIDANE_PLACE: the place of every command given no --place, in each of --place's forms; --place
// wins over it; a value that is no place is refused naming the variable, only by a command that
// needs it; an empty one is as none. The calculator does not read it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_output.h"

namespace meridane::cli {
namespace {

const std::string kAt = "2026-06-21T12:00Z";

// Each command that takes a place, without it.
const std::vector<std::vector<std::string>> kPlaceCommands = {
    {"sun", "--at", kAt},
    {"mirror", "--at", kAt, "--target", "10,180"},
    {"surface", "--at", kAt, "--surface", "30,180"},
    {"sunrise", "--date", "2026-06-21"},
    {"table", "--from", kAt, "--to", "2026-06-21T13:00Z", "--step", "30m"},
    {"tracker", "--at", kAt},
    {"chart", "--year", "2026"},
    {"wait", "--until", "noon", "--dry-run", "--print"},
    {"poll", "--at", kAt},
};

std::vector<std::string> with(std::vector<std::string> arguments,
                              std::initializer_list<std::string> more) {
  arguments.insert(arguments.end(), more);
  return arguments;
}

TEST(DefaultPlace, EveryCommandThatTakesAPlaceReadsItWhenNoPlaceIsGiven) {
  for (const std::vector<std::string>& command : kPlaceCommands) {
    SCOPED_TRACE(command[0]);
    const ProcessResult given = meridane_run(with(command, {"--place", "43.6N,79.3W"}));
    ASSERT_EQ(given.status, 0) << given.errors;
    // Each form of --place, in the variable.
    for (const char* form : {"43.6N,79.3W", "43:36N 79:18W", "43.6 -79.3"}) {
      const ProcessResult defaulted =
          meridane_run(command, {std::string("MERIDANE_PLACE=") + form});
      EXPECT_EQ(defaulted.status, 0) << defaulted.errors;
      EXPECT_EQ(defaulted.output, given.output) << form;
      EXPECT_EQ(defaulted.errors, "");
    }
    // --place wins, and a variable that is no place does not matter beside it.
    const ProcessResult over =
        meridane_run(with(command, {"--place", "43.6N,79.3W"}), {"MERIDANE_PLACE=33.9S,151.2E"});
    EXPECT_EQ(over.output, given.output);
    const ProcessResult beside =
        meridane_run(with(command, {"--place", "43.6N,79.3W"}), {"MERIDANE_PLACE=nowhere"});
    EXPECT_EQ(beside.status, 0) << beside.errors;
    EXPECT_EQ(beside.output, given.output);
  }
}

TEST(DefaultPlace, TheFeedReadsItToo) {
  // Its rows are of the time now, so only whether it runs is compared.
  const ProcessResult run =
      meridane_run({"track", "--count", "1", "--format", "csv"}, {"MERIDANE_PLACE=43.6N 79.3W"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.output.starts_with("time,apparent_elevation,bearing\n")) << run.output;
}

TEST(DefaultPlace, AValueThatIsNoPlaceIsRefusedNamingTheVariable) {
  struct Case {
    std::string value;
    std::string line;
  };
  const Case cases[] = {
      {"nowhere",
       "meridane sun: MERIDANE_PLACE: 'nowhere' is not a place: give latitude,longitude as "
       "43.6N,79.3W or 43.6,-79.3 (or give --place)"},
      {"95N,10E", "meridane sun: MERIDANE_PLACE: latitude 95N is beyond 90 (or give --place)"},
      {"43.6N,-79.3",
       "meridane sun: MERIDANE_PLACE: use hemisphere letters on both numbers or on neither (or "
       "give --place)"},
  };
  for (const Case& each : cases) {
    const ProcessResult run = meridane_run({"sun", "--at", kAt}, {"MERIDANE_PLACE=" + each.value});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, each.line + "\n");
  }
  // Unset or empty: the place is missing.
  for (const std::vector<std::string>& environment :
       {std::vector<std::string>{}, std::vector<std::string>{"MERIDANE_PLACE="}}) {
    const ProcessResult run = meridane_run({"sun", "--at", kAt}, environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "meridane sun: --place: missing (or set MERIDANE_PLACE)\n");
  }
  // A command without a place never reads it.
  const ProcessResult day =
      meridane_run({"day", "--date", "2026-06-21"}, {"MERIDANE_PLACE=nowhere"});
  EXPECT_EQ(day.status, 0) << day.errors;
}

TEST(DefaultPlace, TheCalculatorKeepsItsOwnPlace) {
  // Line mode: the documentation declined, the place typed, the date, the offset, quit.
  const std::string keys = "n43.6,79.3\n6,21\n-5\n7";
  const ProcessResult plain = run_process_in_environment(MERIDANE_BINARY, {}, keys, {"TZ=UTC"});
  const ProcessResult with_variable =
      run_process_in_environment(MERIDANE_BINARY, {}, keys, {"TZ=UTC", "MERIDANE_PLACE=nowhere"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(with_variable.status, 0);
  EXPECT_EQ(with_variable.output, plain.output);
  EXPECT_EQ(with_variable.errors, "");
}

}  // namespace
}  // namespace meridane::cli
