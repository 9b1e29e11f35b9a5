#include "arithmetic/number_syntax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace meridane {
namespace {

struct ScanCase {
  std::string text;
  std::size_t start;
  double value;
  std::size_t end;
  bool overflow = false;
};

void check(const std::vector<ScanCase>& cases) {
  for (const ScanCase& c : cases) {
    const ScannedNumber scanned = scan_number(c.text, c.start);
    EXPECT_EQ(scanned.overflow, c.overflow) << '"' << c.text << '"';
    if (!c.overflow) {
      EXPECT_EQ(scanned.value.to_double(), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(scanned.end, c.end) << '"' << c.text << '"';
    if (scanned.value.is_zero()) {
      EXPECT_FALSE(std::signbit(scanned.value.to_double())) << '"' << c.text << '"';
    }
  }
}

// Every case: the text, where the scan starts, the Real read and where the scan ends.
std::vector<ScanCase> scan_cases() {
  const std::string zeros_to_digit_255(240, '0');
  const std::string ones_and_zeros = std::string(1, '1') + std::string(254, '0');  // 10^254
  const std::string leading_zeros = std::string(254, '0') + "7";
  const std::string thirds = "." + std::string(254, '3');
  const std::string tiny_times_huge = "." + std::string(299, '0') + "1E300";
  // 2^-128 (1 - 2^-25), halfway down to the 24-bit number below 2^-128, but its last digit (5).
  const std::string halfway_below_smallest =
      "0.0000000000000000000000000000000000000029387357894745647496207744103225152389269056869"
      "1384743648964353087927540552487526426261865708511322736740112304687";
  return {
      // The fields of typed lines: where a number starts and ends.
      {"1,2", 0, 1, 1},
      {"1,2", 2, 2, 3},
      {"1 2", 0, 12, 3},
      {"1,", 2, 0, 2},
      {"", 0, 0, 0},
      {",5", 0, 0, 0},
      {"1e39,0", 0, 0, 4, true},
      {"1E-50,2", 0, 0, 5},
      {"&H10,-.5", 0, 16, 4},
      {"&H10,-.5", 5, -0.5, 8},
      {"-5", 0, -5, 2},
      {"- 5", 0, -5, 3},
      {"5 hours", 0, 5, 2},
      {" 12 ,34 ", 0, 12, 4},
      {" 12 ,34 ", 5, 34, 8},
      {"12a", 0, 12, 2},
      {"1.2.3", 0, 1.2000000476837158, 3},
      {"--5", 0, 0, 1},
      {"3 . 5", 0, 3.5, 5},
      {"1\t2\n3", 0, 123, 5},
      // Decimal forms, with exponent letters and type marks.
      {".5", 0, 0.5, 2},
      {"5.", 0, 5, 2},
      {"+7", 0, 7, 2},
      {"-", 0, 0, 1},
      {".", 0, 0, 1},
      {"e5", 0, 0, 2},
      {"-e5", 0, 0, 3},
      {"1e", 0, 1, 2},
      {"1e+", 0, 1, 3},
      {"1e+,", 0, 1, 3},
      {"1E2", 0, 100, 3},
      {"1d2", 0, 100, 3},
      {"2.5D-1", 0, 0.25, 6},
      {"1 E - 2", 0, 0.00999999977648258209228515625, 7},
      {"1e2e3", 0, 100, 3},
      {"1.5!", 0, 1.5, 4},
      {"2#", 0, 2, 2},
      {"1e2%", 0, 100, 4},
      {"1%2", 0, 1, 2},
      {"1!!", 0, 1, 2},
      {"-0", 0, 0, 2},
      {"-0.0e-7", 0, 0, 7},
      {"0E99999", 0, 0, 7},
      {"12.008333", 0, 12.008333206176758, 9},
      {"309.939148", 0, 309.93914794921875, 10},
      {"0.1", 0, 0.100000001490116119384765625, 3},
      // Whole numbers in hexadecimal and octal, 16 bits, signed.
      {"&H1F", 0, 31, 4},
      {"&h1f", 0, 31, 4},
      {"& H 1 F", 0, 31, 7},
      {"&17", 0, 15, 3},
      {"&O17", 0, 15, 4},
      {"&o17", 0, 15, 4},
      {"&HFFFF", 0, -1, 6},
      {"&H8000", 0, -32768, 6},
      {"&H7FFF", 0, 32767, 6},
      {"&H0000001F", 0, 31, 10},
      {"&177777", 0, -1, 7},
      {"&H10000", 0, 0, 7, true},
      {"&200000", 0, 0, 7, true},
      {"&HFFFFFFFFFFFFFFFFFFFFFFFF", 0, 0, 26, true},
      {"&H", 0, 0, 2},
      {"&", 0, 0, 1},
      {"&HG", 0, 0, 2},
      {"&18", 0, 1, 2},
      {"&H1F.5", 0, 31, 4},
      {"-&H1", 0, 0, 1},
      // To the nearest Real, ties to even.
      {"16777217", 0, 16777216, 8},
      {"16777219", 0, 16777220, 8},
      {"16777217.0000001", 0, 16777218, 16},
      {"1.000000059604644775390625", 0, 1, 26},
      {"1.000000059604644775390626", 0, 1.00000011920928955078125, 26},
      {"1.000000178813934326171875", 0, 1.0000002384185791015625, 26},
      // Ties decided by a digit far beyond the first 200.
      {"16777217." + zeros_to_digit_255, 0, 16777216, 249},
      {"16777217." + zeros_to_digit_255 + "1", 0, 16777218, 250},
      {"1.7E38", 0, 1.6999999760721821e+38, 6},
      {"2E38", 0, 0, 4, true},
      {"1E39", 0, 0, 4, true},
      {"1E+99999", 0, 0, 8, true},
      {"1E-99999", 0, 0, 8},
      {"1E" + std::string(300, '9'), 0, 0, 302, true},
      {"1E-" + std::string(300, '9'), 0, 0, 303},
      // The largest Real, and the halfway point above it, which ties to 2^127: an overflow.
      {"170141173319264429905852091742258462720", 0, 1.7014117331926443e+38, 39},
      {"170141178389866830818769697729071284223", 0, 1.7014117331926443e+38, 39},
      {"170141178389866830818769697729071284224", 0, 0, 39, true},
      // 2^-128 keeps, 2^-129 becomes 0, and the halfway point below 2^-128 ties up to it.
      {"2.9387358770557188E-39", 0, 2.9387358770557188e-39, 22},
      {"1.4693679385278594E-39", 0, 0, 22},
      {halfway_below_smallest + "5", 0, 2.9387358770557188e-39, 155},
      {halfway_below_smallest + "4", 0, 0, 155},
      {"1E-50", 0, 0, 5},
      // Short numbers take one Real product or quotient; the boundaries of that way, and just
      // past them, where the exact arithmetic takes over.
      {"16777215", 0, 16777215, 8},
      {"1677721.5", 0, 1677721.5, 9},
      {"1e10", 0, 1e10, 4},
      {"1e11", 0, 99999997952, 4},
      {"16777215e10", 0, 1.6777214282013082e+17, 11},
      {"16777215e11", 0, 1.6777215656402616e+18, 11},
      {"1e-10", 0, 1.000000013351432e-10, 5},
      {"1e-11", 0, 9.999999960041972e-12, 5},
      {"9999999e-10", 0, 0.00099999993108212948, 11},
      {"3e-11", 0, 2.9999999012764178e-11, 5},
      // Long digit strings.
      {ones_and_zeros, 0, 0, 255, true},
      {leading_zeros, 0, 7, 255},
      {thirds, 0, 0.3333333432674407958984375, 255},
      {tiny_times_huge, 0, 1, 305},
      {std::string(255, '9') + "E-254", 0, 10, 260},
      // Bytes that are no part of a number end it.
      {std::string("\0", 1), 0, 0, 0},
      {std::string("5\0006", 3), 0, 5, 1},
      {"\xff", 0, 0, 0},
      {"7\x80", 0, 7, 1},
      {"-\xe9", 0, 0, 1},
      {"\0013", 0, 0, 0},
      {"3\r", 0, 3, 1},
      {"1e\x7f", 0, 1, 2},
      {"&H\xc3\xa9", 0, 0, 2},
      {"12", 2, 0, 2},
  };
}

TEST(NumberSyntaxTest, EachTextScansToItsRealAndItsEnd) { check(scan_cases()); }

// Every short decimal is the nearest Real, which in this range is the nearest float.
TEST(NumberSyntaxTest, ShortNumbersRoundLikeTheLongerWay) {
  std::mt19937 generator(20241222);
  std::uniform_int_distribution<int> digit_count(1, 9);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-13, 13);
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text = generator() % 2 == 0 ? "-" : "";
    const int digits = digit_count(generator);
    const auto point = static_cast<int>(generator() % static_cast<unsigned>(digits + 1));
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      text += static_cast<char>('0' + (i == 0 ? 1 + digit(generator) % 9 : digit(generator)));
    }
    if (generator() % 2 == 0) text += "E" + std::to_string(exponent(generator));
    const ScannedNumber scanned = scan_number(text, 0);
    ASSERT_FALSE(scanned.overflow) << text;
    ASSERT_EQ(scanned.end, text.size()) << text;
    ASSERT_EQ(scanned.value.to_double(), static_cast<double>(std::strtof(text.c_str(), nullptr)))
        << text;
  }
}

}  // namespace
}  // namespace meridane
