// The checks every public function makes, in the very words a caller reads, and the text scanner
// the time-zone rules and the command line's dates are read with.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks/arguments.h"
#include "checks/text_cursor.h"

namespace meridane::checks {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr Range kOpenHigh{0, 1, false, true};
constexpr Range kOpenLow{0, 1, true, false};

std::string message_of(const std::function<void()>& check) {
  try {
    check();
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "(taken)";
}

TEST(Checks, RefuseInOneFormNamingTheFunctionTheArgumentAndTheRange) {
  const struct {
    std::function<void()> check;
    const char* message;
  } cases[] = {
      {[] { require_finite("f", "x", kNaN); }, "f: x must be a finite number, not nan"},
      {[] { require_finite("f", "x", -kInfinity); }, "f: x must be a finite number, not -inf"},
      {[] { require_within("f", "x", 1, kOpenHigh); },
       "f: x must be a finite number within [0, 1), not 1"},
      {[] { require_within("f", "x", 0, kOpenLow); },
       "f: x must be a finite number within (0, 1], not 0"},
      {[] {
         require_within("f", "x", kInfinity, {-kInfinity, kInfinity});
       },
       "f: x must be a finite number within [-inf, inf], not inf"},
      {[] {
         require_place("f", {90.5, 0});
       },
       "f: place.latitude must be a finite number within [-90, 90], not 90.5"},
      {[] {
         require_place("f", {0, kNaN});
       },
       "f: place.longitude must be a finite number, not nan"},
      {[] {
         require_direction("f", kTargetNames, {1e300, kNaN});
       },
       "f: target.bearing must be a finite number, not nan"},
      {[] { require_within("f", "x", 0, kOpenHigh); }, "(taken)"},
      {[] { require_within("f", "x", 1, kOpenLow); }, "(taken)"},
      {[] {
         require_place("f", {-90, 1e300});
       },
       "(taken)"},
  };
  for (const auto& each : cases) EXPECT_EQ(message_of(each.check), each.message);
}

TEST(TextCursor, ReadsFieldsAndPassesOverNothingItDoesNotTake) {
  TextCursor cursor("2026-06x");
  EXPECT_EQ(cursor.digit_run(), 4U);
  EXPECT_EQ(cursor.digits(5), std::nullopt);  // a fifth character that is no digit
  EXPECT_EQ(cursor.digits(4), 2026);
  EXPECT_FALSE(cursor.take(':'));
  EXPECT_TRUE(cursor.take('-'));
  EXPECT_EQ(cursor.digits(3), std::nullopt);  // "06x"
  EXPECT_EQ(cursor.digits(2), 6);
  EXPECT_EQ(cursor.digits(1), std::nullopt);
  EXPECT_EQ(cursor.next(), 'x');
  EXPECT_TRUE(cursor.at_end());
  EXPECT_EQ(cursor.peek(), '\0');
  EXPECT_EQ(cursor.next(), '\0');
  EXPECT_EQ(cursor.digits(1), std::nullopt);  // beyond the end
}

}  // namespace
}  // namespace meridane::checks
