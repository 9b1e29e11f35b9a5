// The built program in line mode through pipes: whole transcripts, exit statuses, the arguments.
#include <gtest/gtest.h>

#include <string>

#include "calculator/program.h"
#include "calculator/session_texts.h"
#include "meridane/version.hpp"
#include "support/dialogue.h"
#include "support/process.h"

namespace meridane {
namespace {

using namespace session;

ProcessResult run_meridane(const std::string& input,
                           const std::vector<std::string>& arguments = {}) {
  return run_process(MERIDANE_BINARY, arguments, input);
}

const std::string kStartUp = kTitleAndOffer + kDeclined + location_prompt() + "43.6,79.3\n" +
                             kDateEntry + offset_prompt() + "-5\n\f" +
                             status_block(" 43.6", " 79.3", "-5") + kMenu;

TEST(Binary, RunsAScriptedSessionInLineMode) {
  // Key answers are single bytes; "\n", "\r\n" and a lone "\r" each end a line or answer a pause.
  const ProcessResult result = run_meridane("n43.6,79.3\r\n6,21\n-5\r410,20\n\n50\r\n\r7");
  EXPECT_EQ(result.output, kStartUp + "4\n" + location_prompt() + "10,20\n" + kPause +
                               status_block(" 10", " 20", "-5") + kMenu + "5\n" + offset_prompt() +
                               "0\n" + kPause + status_block(" 10", " 20", " 0") + kMenu + "7\n\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);

  // The same keys in memory, with lines echoed whole, give the same transcript.
  TestConsole in_memory("n43.6,79.3<cr>6,21<cr>-5<cr>410,20<cr><cr>50<cr><cr>7",
                        KeyEcho::whole_lines);
  in_memory.run(on_built_in_data(run_program));
  EXPECT_EQ(in_memory.transcript(), result.output);
}

TEST(Binary, EndsWithStatus3WhenTheInputRunsOut) {
  const struct {
    const char* input;
    std::string output;
  } cases[] = {
      {"", kTitleAndOffer},
      {"n43.6,79.3\n",
       kTitleAndOffer + kDeclined + location_prompt() + "43.6,79.3\n" + "Date: (month#, day)? "},
      {"n43.6,79.3\n6,21\n", kTitleAndOffer + kDeclined + location_prompt() + "43.6,79.3\n" +
                                 kDateEntry + offset_prompt()},
      // A last line without its newline is still taken.
      {"n43.6,79.3\n6,21\n-5", kStartUp},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.input);
    const ProcessResult result = run_meridane(test.input);
    EXPECT_EQ(result.output, test.output);
    EXPECT_EQ(result.errors, "meridane: end of input\n");
    EXPECT_EQ(result.status, 3);
  }
}

TEST(Binary, TheBreakByteEndsALineWithStatus130) {
  const ProcessResult result = run_meridane(
      "\x03n43.6,\x03"
      "7");
  EXPECT_EQ(result.output, kTitleAndOffer + kDeclined + location_prompt() + "43.6,\n*Break*\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 130);
}

TEST(Binary, StrayBytesInALineAreRefusedAndShownAsStandIns) {
  static const char kInput[] =
      "n\0\xff\x01\t,5\n1\x1b"
      "43.6,79.3\n6,21\n-5\n7";
  const ProcessResult result = run_meridane(std::string(kInput, sizeof kInput - 1));
  EXPECT_EQ(result.output, kTitleAndOffer + kDeclined + location_prompt() +
                               "??? ,5\n?Redo from start\n" + location_prompt() + "43.6,79.3\n" +
                               kDateEntry + offset_prompt() + "-5\n\f" +
                               status_block(" 43.6", " 79.3", "-5") + kMenu + "7\n\n");
  EXPECT_EQ(result.status, 0);
}

TEST(Binary, AnswersHelpVersionAndBadArguments) {
  const ProcessResult help = run_meridane("", {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output.rfind("Meridane: the sun's position", 0), 0U);
  EXPECT_NE(help.output.find("Exit status: 0 after key 7"), std::string::npos);
  EXPECT_NE(help.output.find("A command ends with 0"), std::string::npos);
  EXPECT_EQ(help.errors, "");
  std::size_t line_start = 0;
  for (std::size_t end; (end = help.output.find('\n', line_start)) != std::string::npos;
       line_start = end + 1) {
    EXPECT_LE(end - line_start, 80U) << help.output.substr(line_start, end - line_start);
  }
  const ProcessResult short_help = run_meridane("", {"-h"});
  EXPECT_EQ(short_help.status, 0);
  EXPECT_EQ(short_help.output, help.output);
  EXPECT_EQ(short_help.errors, "");

  const ProcessResult version = run_meridane("", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, std::string("meridane ") + meridane::version + "\n");

  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-x"}, {"--help", "extra"}, {"-h", "extra"}}) {
    const ProcessResult bad = run_meridane("7", arguments);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output, "");
    EXPECT_EQ(bad.errors,
              "meridane: unexpected argument '" + arguments.back() + "' (see meridane --help)\n");
  }
  const ProcessResult no_command = run_meridane("7", {"run"});
  EXPECT_EQ(no_command.status, 2);
  EXPECT_EQ(no_command.errors, "meridane: 'run' is not a command (see meridane --help)\n");
}

}  // namespace
}  // namespace meridane
