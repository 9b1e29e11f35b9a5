// A caller's text as a message echoes it: quoted, printable and cut by characters.
#include "checks/text_echo.h"

#include <gtest/gtest.h>

#include <string>

namespace meridane::checks {
namespace {

TEST(Echoed, PrintableQuotedAndCutByCharacters) {
  EXPECT_EQ(echoed("fast"), "'fast'");
  EXPECT_EQ(echoed("a\nb\x1b[2J\xff\xc2\x9b"
                   "c\td"),
            "'a?b?[2J??c?d'");
  EXPECT_EQ(echoed(std::string(40, 'x')), "'" + std::string(40, 'x') + "'");
  EXPECT_EQ(echoed(std::string(41, 'x')), "'" + std::string(40, 'x') + "...'");
  // Forty characters of two bytes each: cut after the fortieth character, never inside one.
  std::string accents;
  for (int count = 0; count < 45; ++count) accents += "\xc3\xa9";
  EXPECT_EQ(echoed(accents), "'" + accents.substr(0, 80) + "...'");
}

}  // namespace
}  // namespace meridane::checks
