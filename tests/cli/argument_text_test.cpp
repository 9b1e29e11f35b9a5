// The bytes of an argument: what a terminal, a CSV file or an SVG picture can show.
#include "cli/argument_text.h"

#include <gtest/gtest.h>

#include <string>

namespace meridane::cli {
namespace {

TEST(ByteFault, UnicodeTextWithoutControlCharactersPasses) {
  struct Case {
    std::string text;
    std::optional<ByteFault> fault;
    std::size_t offset;  // of the fault
  };
  const Case cases[] = {
      {"43.6N,79.3W", std::nullopt, 0},
      {"Europe/Z\xc3\xbcrich \xe2\x82\xac \xf0\x9f\x8c\x9e", std::nullopt, 0},  // 2, 3, 4 bytes
      {"43.6,\t79.3", std::nullopt, 0},                                         // a tab is a blank
      {"\xf4\x8f\xbf\xbf", std::nullopt, 0},  // U+10FFFF, the last code point
      {"a\nb", ByteFault::control_character, 1},
      {"\x1b[31m", ByteFault::control_character, 0},
      {std::string("a\0b", 3), ByteFault::control_character, 1},
      {"a\x7f", ByteFault::control_character, 1},
      {"a\xc2\x9b"
       "31m",
       ByteFault::control_character, 1},  // CSI, a C1 control in UTF-8
      {"ab\xff", ByteFault::not_utf8, 2},
      {"\x80", ByteFault::not_utf8, 0},               // a continuation byte alone
      {"\xc0\xaf", ByteFault::not_utf8, 0},           // '/' in two bytes: not the shortest form
      {"\xe0\x80\xaf", ByteFault::not_utf8, 0},       // the same in three
      {"\xc2\x80", ByteFault::control_character, 0},  // U+0080 in its shortest form, two bytes
      {"\xe0\x82\x80", ByteFault::not_utf8, 0},       // U+0080 in three
      {"\xe0\xa0\x80", std::nullopt, 0},              // U+0800, the first of three bytes
      {"\xf0\x80\xa0\x80", ByteFault::not_utf8, 0},   // U+0800 in four
      {"\xef\xbf\xbf", std::nullopt, 0},              // U+FFFF, the last of three bytes
      {"\xf0\x8f\xbf\xbf", ByteFault::not_utf8, 0},   // U+FFFF in four
      {"\xf0\x90\x80\x80", std::nullopt, 0},          // U+10000, the first of four bytes
      {"\xed\xa0\x80", ByteFault::not_utf8, 0},       // a surrogate
      {"\xf4\x90\x80\x80", ByteFault::not_utf8, 0},   // beyond U+10FFFF
      {"abc\xe2\x82", ByteFault::not_utf8, 3},        // cut short
      {"\xe2(\xa1", ByteFault::not_utf8, 0},          // a lead byte without its continuation
  };
  for (const Case& each : cases) {
    const std::optional<FoundFault> found = byte_fault(each.text);
    EXPECT_EQ(found.has_value(), each.fault.has_value()) << printable(each.text);
    if (found && each.fault) {
      EXPECT_EQ(found->fault, *each.fault) << printable(each.text);
      EXPECT_EQ(found->offset, each.offset) << printable(each.text);
    }
  }
}

}  // namespace
}  // namespace meridane::cli
