// Reading a data stream: the item syntax, the text and number rules, rewinding, and the three
// ways a read can fail, each on a small stream of its own.
#include "classic/data_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arithmetic/fault.h"
#include "support/run_time_error.h"

namespace meridane {
namespace {

using Lines = std::vector<std::string>;

// Every item of the stream read as text, up to the end of the stream.
std::vector<std::string> all_items_as_text(const Lines& lines) {
  DataStream stream(lines);
  std::vector<std::string> items;
  // The loop needs no item count: running out of items is reported only by the exception, so the
  // catch block is the one way out.
  for (;;) {
    try {
      items.push_back(stream.read_text());
    } catch (const RunTimeError& error) {
      // A non-fatal check, so the items read before the failure are still returned. A stream that
      // stops on another run-time error then shows both the wrong message and the shortened list.
      EXPECT_EQ(std::string(error.what()), "Out of DATA");
      return items;
    }
  }
}

struct TextCase {
  const char* what;
  Lines lines;
  std::vector<std::string> items;
};

TEST(DataStreamText, ItemsReadAsTextFollowTheItemSyntax) {
  const TextCase cases[] = {
      {"commas separate items", {"a,b,c"}, {"a", "b", "c"}},
      {"blanks around an item are dropped", {"  a  ,\tb\t, c ,\n d\n"}, {"a", "b", "c", "d"}},
      {"blanks inside an unquoted item stay", {"two words  ,x"}, {"two words", "x"}},
      {"the end of a line ends an item", {"a", "b,c", "d"}, {"a", "b", "c", "d"}},
      {"a quoted item keeps its commas and blanks", {"\" x, y \",z"}, {" x, y ", "z"}},
      {"blanks before a quote and after the closing one are dropped", {"  \"q\"  , r"}, {"q", "r"}},
      {"an empty quoted item is an item", {"\"\",\"\""}, {"", ""}},
      {"nothing between two commas is an empty item", {"a,,b"}, {"a", "", "b"}},
      {"a comma at the end of a line leaves an empty item", {"a,", "b"}, {"a", "", "b"}},
      {"a comma at the start of a line leaves an empty item", {",a"}, {"", "a"}},
      {"an empty line is one empty item", {"a", "", "b"}, {"a", "", "b"}},
      {"a line of blanks is one empty item", {" \t "}, {""}},
      {"a missing closing quote runs to the end of the line",
       {"\"open, still open", "next"},
       {"open, still open", "next"}},
      {"quotes after the first character are ordinary", {"ab\"c\"d,e\""}, {"ab\"c\"d", "e\""}},
      {"number items read as their text", {"-1,.32, -23.06 ,1e5"}, {"-1", ".32", "-23.06", "1e5"}},
  };
  for (const TextCase& test : cases) {
    EXPECT_EQ(all_items_as_text(test.lines), test.items) << test.what;
  }
}

struct NumberCase {
  const char* item;
  float value;  // the nearest single-precision value is the nearest Real
};

TEST(DataStreamNumber, AnItemReadsByTheNumberSyntaxOfTypedInput) {
  // Blanks inside a number vanish, so "1 2" is 12. Digits after a bare & are octal: "&17" is 1 * 8
  // + 7 = 15. Four hexadecimal digits fill a signed 16-bit number, so "&HFFFF" is 65535 - 65536 =
  // -1. An exponent letter without digits counts as exponent zero, and a value too small for Real
  // becomes zero instead of failing.
  const NumberCase cases[] = {
      {".32", 0.32f},   {"-.92", -0.92f}, {"-23.06", -23.06f}, {"-1", -1.0f},   {"  12  ", 12.0f},
      {"1 2", 12.0f},   {"- 5", -5.0f},   {"3 . 5", 3.5f},     {"5.", 5.0f},    {"+7", 7.0f},
      {"2.5e1", 25.0f}, {"2D-1", 0.2f},   {"1e", 1.0f},        {"4!", 4.0f},    {"4#", 4.0f},
      {"&H1F", 31.0f},  {"&17", 15.0f},   {"&HFFFF", -1.0f},   {"", 0.0f},      {"-", 0.0f},
      {".", 0.0f},      {"1E-50", 0.0f},  {"1.7E38", 1.7e38f}, {"\t8\n", 8.0f},
  };
  for (const NumberCase& test : cases) {
    // The item becomes the stream's single line. The "" row is therefore one empty item that reads
    // as zero, not a stream without lines, which would run out of data.
    DataStream stream({test.item});
    EXPECT_EQ(stream.read_number(), Real(test.value)) << '"' << test.item << '"';
  }
}

TEST(DataStreamNumber, EmptyItemsReadAsZeroInTheirPlace) {
  // The first line holds three items: empty, 5 and empty. The quoted empty item on the second line
  // is the fourth.
  DataStream stream({",5,", "\"\""});
  EXPECT_EQ(stream.read_number(), Real(0));
  EXPECT_EQ(stream.read_number(), Real(5));
  EXPECT_EQ(stream.read_number(), Real(0));
  // Reaching the quoted item here shows that the trailing comma left exactly one empty item behind
  // it.
  EXPECT_EQ(stream.read_text(), "");
}

TEST(DataStream, TheFirstReadAndEveryRewindStartAtTheFirstItem) {
  DataStream stream({"7,8", "9"});
  EXPECT_EQ(stream.read_number(), Real(7));
  EXPECT_EQ(stream.read_text(), "8");
  EXPECT_EQ(stream.read_number(), Real(9));
  // This rewind comes after the last item was used; the second one comes while "9" is still
  // unread.
  stream.rewind();
  EXPECT_EQ(stream.read_text(), "7");
  stream.read_number();
  stream.rewind();
  EXPECT_EQ(stream.read_number(), Real(7));
}

// Selects both the method under test and the step its error must carry.
enum class Read { number, text };

struct FailureCase {
  const char* what;
  Lines lines;
  int good_reads;  // reads that succeed before the failing one
  // The good reads use this kind too, so in a number row the items before the failing one must
  // themselves read as numbers.
  Read read;
  const char* message;
};

TEST(DataStream, AFailedReadIsARunTimeErrorOfItsStep) {
  // A trailing comma adds a readable item: "1," gives 1, then 0, and only the third read fails.
  // 2E38 would fit an IEEE single but exceeds the largest Real, while 1.7E38 in the number table
  // still reads.
  const FailureCase cases[] = {
      {"a stream without lines", {}, 0, Read::text, "Out of DATA"},
      {"a read past the last item", {"a,b"}, 2, Read::text, "Out of DATA"},
      {"a read past the last item, as a number", {"1", "2"}, 2, Read::number, "Out of DATA"},
      {"a read past a trailing empty item", {"1,"}, 2, Read::number, "Out of DATA"},
      {"text behind a closing quote", {"\"ab\"c,d"}, 0, Read::text, "Syntax error"},
      {"text behind a closing quote after blanks", {"\"ab\" c"}, 0, Read::text, "Syntax error"},
      {"a word read as a number", {"startdocument"}, 0, Read::number, "Syntax error"},
      {"a quoted item read as a number", {"\"5\""}, 0, Read::number, "Syntax error"},
      {"a number followed by a letter", {"1,12a"}, 1, Read::number, "Syntax error"},
      {"a number with two points", {"1.2.3"}, 0, Read::number, "Syntax error"},
      {"two signs", {"--5"}, 0, Read::number, "Syntax error"},
      {"a number beyond the largest Real", {"2E38"}, 0, Read::number, "Overflow"},
      {"a larger one still", {"0,-1e39"}, 1, Read::number, "Overflow"},
      {"a 16-bit number of too many digits", {"&H10000"}, 0, Read::number, "Overflow"},
  };
  for (const FailureCase& test : cases) {
    DataStream stream(test.lines);
    // These reads stay outside the check below, so an error that comes too early fails the test
    // instead of passing as the expected one.
    for (int i = 0; i < test.good_reads; ++i) {
      // The two reads return different types; casting both to void lets them share one conditional
      // expression.
      test.read == Read::number ? static_cast<void>(stream.read_number())
                                : static_cast<void>(stream.read_text());
    }
    // The step depends on the kind of read alone: running out of data, bad syntax and overflow in
    // a number read all carry the same one.
    const int step = test.read == Read::number ? kReadNumberStep : kReadTextStep;
    // The stream is captured by reference, so the failing read continues where the good reads
    // stopped.
    EXPECT_TRUE(stops_with(test.message, step, [&] {
      test.read == Read::number ? static_cast<void>(stream.read_number())
                                : static_cast<void>(stream.read_text());
    })) << test.what;
  }
}

}  // namespace
}  // namespace meridane
