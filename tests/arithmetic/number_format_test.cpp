#include "arithmetic/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace meridane {
namespace {

struct FormatCase {
  Real value;
  std::string text;
};

TEST(NumberFormatTest, LaysOutSevenSignificantDigits) {
  const std::vector<FormatCase> cases = {
      {0, " 0"},
      {1, " 1"},
      {-1, "-1"},
      {0.75, " .75"},
      {-0.75, "-.75"},
      {0.3, " .3"},
      {12.5, " 12.5"},
      {23.1, " 23.1"},
      {-23.1, "-23.1"},
      {100, " 100"},
      {360, " 360"},
      {3.14159265, " 3.141593"},
      {Real(2) / Real(3), " .6666667"},
      {12.008333, " 12.00833"},
      {999999.95, " 999999.9"},
      {1234567, " 1234567"},
      {9999999, " 9999999"},
      {12345678, " 1.234568E+07"},
      {10000000, " 1E+07"},
      {0.001, " .001"},
      {0.0001, " .0001"},
      {0.00005, " .00005"},
      {0.1234567, " .1234567"},
      {0.0000001, " .0000001"},
      {0.00000001, " 1E-08"},
      {0.00000015, " 1.5E-07"},
      {0.00012345, " 1.2345E-04"},
      {0.01234567, " 1.234567E-02"},
      {1E-10, " 1E-10"},
      {-2.5E-20, "-2.5E-20"},
      {1E38, " 1E+38"},
      // Rounded once to eight digits (30993915) and again to seven: up, although the value lies
      // below the halfway point.
      {309.939148, " 309.9392"},
      // 0.0099999998 scales to 99999998: the carry runs off the first digit.
      {0.01, " .01"},
      {1e11, " 1E+11"},
      {-0.5, "-.5"},
      {1e6, " 1000000"},
      {1.5e7, " 1.5E+07"},
      {Real::largest(), " 1.701412E+38"},
      {Real::smallest_positive(), " 2.938736E-39"},
      {-Real::smallest_positive(), "-2.938736E-39"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(format_number(c.value), c.text) << c.value.to_double();
  }
}

TEST(NumberFormatTest, ZeroFromAnyCalculationShowsNoSign) {
  const std::vector<Real> zeros = {Real(-1) * Real(0), Real(-2) - Real(-2), Real(0) / Real(-7),
                                   Real(-1e-30) * Real(1e-30), -Real(0)};
  for (const Real zero : zeros) EXPECT_EQ(format_number(zero), " 0");
}

}  // namespace
}  // namespace meridane
