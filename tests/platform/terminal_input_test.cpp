// The terminal's key reading on a pseudo-terminal of its own, with the bytes written by the test
// at the moments it chooses, as a slow link delivers them.
#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "platform/terminal.h"
#include "support/pseudo_terminal.h"

namespace meridane {
namespace {

using namespace std::chrono_literals;

// The bytes of one key that arrive in two reads, the second well within the wait after an ESC,
// still make one key, with nothing of it left over for the key typed next; a lone ESC followed by
// nothing is Escape.
TEST(TerminalInput, AKeySplitAcrossTwoReadsIsOneKey) {
  static const struct {
    std::string_view first;
    std::string_view rest;
    Key key;
  } kCases[] = {
      {"\x1b", "[A", extended_key(kScanUp)},
      {"\x1b[", "D", extended_key(kScanLeft)},
      {"\x1b[1", "5~", extended_key(kScanF5)},
      {"\x1bO", "P", extended_key(kScanF1)},
      {"\xc2", "\xb0", "\xc2"},  // a UTF-8 character is one key too
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rest);
    PseudoTerminal pty;
    ASSERT_TRUE(pty.opened());
    Terminal terminal(pty.program_side(), pty.program_side());
    pty.type(c.first);
    std::thread slow_link([&] {
      std::this_thread::sleep_for(30ms);
      pty.type(c.rest);
    });
    EXPECT_EQ(terminal.wait(), c.key);
    slow_link.join();
    pty.type("7");
    EXPECT_EQ(terminal.wait(), "7");
  }
  PseudoTerminal pty;
  ASSERT_TRUE(pty.opened());
  Terminal terminal(pty.program_side(), pty.program_side());
  pty.type("\x1b");
  EXPECT_EQ(terminal.wait(), kEscapeKey);
}

}  // namespace
}  // namespace meridane
