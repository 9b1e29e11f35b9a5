#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace meridane {
namespace {

struct KeyCase {
  std::string_view bytes;
  Key key;
  std::size_t length;
};

std::string describe(std::string_view bytes) {
  std::string text;
  for (char byte : bytes) {
    if (byte == '\x1b') {
      text += "ESC ";
    } else if (byte >= ' ' && byte <= '~') {
      text += byte;
      text += ' ';
    } else {
      text += "\\" + std::to_string(static_cast<unsigned char>(byte)) + ' ';
    }
  }
  return text;
}

// Complete input: each case is the whole of what the terminal sent, or more.
TEST(DecodeKey, TurnsTerminalSequencesIntoKeys) {
  static const KeyCase kCases[] = {
      // xterm normal and application cursor keys, the VT220 editing keypad
      {"\x1b[A", extended_key(kScanUp), 3},
      {"\x1bOA", extended_key(kScanUp), 3},
      {"\x1b[B", extended_key(kScanDown), 3},
      {"\x1bOB", extended_key(kScanDown), 3},
      {"\x1b[C", extended_key(kScanRight), 3},
      {"\x1bOC", extended_key(kScanRight), 3},
      {"\x1b[D", extended_key(kScanLeft), 3},
      {"\x1bOD", extended_key(kScanLeft), 3},
      {"\x1b[H", extended_key(kScanHome), 3},
      {"\x1bOH", extended_key(kScanHome), 3},
      {"\x1b[1~", extended_key(kScanHome), 4},
      {"\x1b[7~", extended_key(kScanHome), 4},
      {"\x1b[F", extended_key(kScanEnd), 3},
      {"\x1bOF", extended_key(kScanEnd), 3},
      {"\x1b[4~", extended_key(kScanEnd), 4},
      {"\x1b[8~", extended_key(kScanEnd), 4},
      {"\x1b[2~", extended_key(kScanInsert), 4},
      {"\x1b[3~", extended_key(kScanDelete), 4},
      {"\x1b[5~", extended_key(kScanPageUp), 4},
      {"\x1b[6~", extended_key(kScanPageDown), 4},
      // function keys: PF1-PF4, the older numbered form, the Linux console
      {"\x1bOP", extended_key(kScanF1), 3},
      {"\x1b[11~", extended_key(kScanF1), 5},
      {"\x1b[[A", extended_key(kScanF1), 4},
      {"\x1bOQ", extended_key(kScanF2), 3},
      {"\x1b[12~", extended_key(kScanF2), 5},
      {"\x1b[[B", extended_key(kScanF2), 4},
      {"\x1bOR", extended_key(kScanF3), 3},
      {"\x1b[13~", extended_key(kScanF3), 5},
      {"\x1b[[C", extended_key(kScanF3), 4},
      {"\x1bOS", extended_key(kScanF4), 3},
      {"\x1b[14~", extended_key(kScanF4), 5},
      {"\x1b[[D", extended_key(kScanF4), 4},
      {"\x1b[15~", extended_key(kScanF5), 5},
      {"\x1b[[E", extended_key(kScanF5), 4},
      {"\x1b[17~", extended_key(kScanF6), 5},
      {"\x1b[18~", extended_key(kScanF7), 5},
      {"\x1b[19~", extended_key(kScanF8), 5},
      {"\x1b[20~", extended_key(kScanF9), 5},
      {"\x1b[21~", extended_key(kScanF10), 5},
      {"\x1b[23~", extended_key(kScanF11), 5},
      {"\x1b[24~", extended_key(kScanF12), 5},
      // a sequence takes only its own bytes, whatever follows
      {"\x1b[A7", extended_key(kScanUp), 3},
      {"\x1bOP\x1bOQ", extended_key(kScanF1), 3},
      // other control sequences are no key of the program and are dropped whole
      {"\x1b[1;5A", kNoKey, 6},
      {"\x1b[15;2~", kNoKey, 7},
      {"\x1bOM", kNoKey, 3},
      {"\x1b[200~x", kNoKey, 6},
      // Escape followed by something that starts no sequence
      {"\x1bx", kEscapeKey, 1},
      {"\x1b\x1b[A", kEscapeKey, 1},
      {"\x1b[\x03", kEscapeKey, 1},
      // single bytes
      {"\r", kEnterKey, 1},
      {"\n", kEnterKey, 1},
      {"\x7f", kBackspaceKey, 1},
      {"\x08", kBackspaceKey, 1},
      {"\x03", kBreakKey, 1},
      {std::string_view("\0", 1), kNoKey, 1},
      {"7", "7", 1},
      {"yN", "y", 1},
      {"\t", "\t", 1},
      {"\xc3\xa9", "\xc3", 1},
  };
  for (const KeyCase& test : kCases) {
    SCOPED_TRACE(describe(test.bytes));
    const std::optional<DecodedKey> decoded = decode_key(test.bytes, true);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->key, test.key);
    EXPECT_EQ(decoded->length, test.length);
  }
}

// The start of a sequence waits for its rest while more may come; once nothing more will come it
// is a lone Escape key, and its other bytes follow as keys of their own.
TEST(DecodeKey, UnfinishedSequenceWaitsThenIsEscape) {
  static const std::string_view kUnfinished[] = {"\x1b",   "\x1b[",   "\x1bO",
                                                 "\x1b[1", "\x1b[15", "\x1b[1;5"};
  for (std::string_view bytes : kUnfinished) {
    SCOPED_TRACE(describe(bytes));
    EXPECT_FALSE(decode_key(bytes, true).has_value());
    const std::optional<DecodedKey> decoded = decode_key(bytes, false);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->key, kEscapeKey);
    EXPECT_EQ(decoded->length, 1u);
  }
}

// ESC [ [ is a whole control sequence by itself, but also the start of the Linux console's F1 to
// F5.
TEST(DecodeKey, LinuxConsoleFunctionKeyPrefixWaits) {
  EXPECT_FALSE(decode_key("\x1b[[", true).has_value());
}

TEST(DecodeKey, NothingFromEmptyInput) {
  EXPECT_FALSE(decode_key("", true).has_value());
  EXPECT_FALSE(decode_key("", false).has_value());
}

}  // namespace
}  // namespace meridane
