// The manual page renders without a warning, and describes every command, format, exit status
// and environment variable that the program has.
#include <gtest/gtest.h>

#include <string>

#include "support/process.h"

namespace meridane {
namespace {

const std::string kPage = std::string(MERIDANE_SOURCE_DIR) + "/man/meridane.1";

TEST(ManualPage, RendersWithoutWarnings) {
  // -ww: every warning; -z: no output, only the checks.
  const ProcessResult checked = run_process("/usr/bin/groff", {"-ww", "-z", "-man", kPage}, "");
  EXPECT_EQ(checked.status, 0);
  EXPECT_EQ(checked.errors, "");
}

TEST(ManualPage, NamesEachCommandFormatStatusAndVariable) {
  const ProcessResult page =
      run_process("/usr/bin/groff", {"-ww", "-man", "-Tascii", "-P", "-cbou", kPage}, "");
  ASSERT_EQ(page.status, 0) << page.errors;
  for (const char* word :
       {"meridane sun", "meridane mirror", "meridane surface", "meridane sunrise", "meridane day",
        "meridane table", "meridane track", "meridane --precise", "--format", "JSON Lines", "CSV",
        "EXIT STATUS", "MERIDANE_PRINTER", "TZDIR", "EXAMPLES", "polar day", "SIGTERM"}) {
    EXPECT_NE(page.output.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace meridane
