// TT and UT1 from UTC: the leap-second table where it holds, the delta T model before it and
// carried on after it.
#include "precise/time_scales.h"

#include <gtest/gtest.h>

#include "precise/precise_cases.h"

namespace meridane::precise {
namespace {

using namespace std::chrono_literals;
using cases::utc;

constexpr double kDaySeconds = 86400;

double tt_minus_utc(Instant instant) {
  const TimeScales scales = time_scales(instant, std::nullopt);
  return (scales.tt.day_start - scales.utc.day_start + scales.tt.fraction - scales.utc.fraction) *
         kDaySeconds;
}

// TAI - UTC steps at the midnight after a leap second: 36 s through 2016, 37 s from 2017.
TEST(TimeScales, FollowsTheLeapSecondTable) {
  EXPECT_NEAR(tt_minus_utc(utc(2016y / 12 / 31, 23h + 59min + 59s)), 36 + 32.184, 1e-6);
  EXPECT_NEAR(tt_minus_utc(utc(2017y / 1 / 1)), 37 + 32.184, 1e-6);
  EXPECT_NEAR(tt_minus_utc(utc(1972y / 1 / 1)), 10 + 32.184, 1e-6);
  EXPECT_NEAR(tt_minus_utc(utc(2026y / 6 / 21)), 37 + 32.184, 1e-6);
}

// Before 1962 the model gives TT - UT1, which the observed values of the time followed to about
// a second: 1900 about -2.8 s, 1950 about 29 s. From 1962 ERFA's table gives TAI - UTC with the
// rates of the 1960s: 1.845858 s on 1962-01-01, 9.890946 s at noon of 1971-12-31.
TEST(TimeScales, UsesTheDeltaTModelBefore1962) {
  EXPECT_NEAR(tt_minus_utc(utc(1900y / 1 / 1)), -2.8, 1);
  EXPECT_NEAR(tt_minus_utc(utc(1950y / 1 / 1)), 29.1, 1);
  EXPECT_NEAR(tt_minus_utc(utc(1961y / 12 / 31)), 34.0, 0.5);
  EXPECT_NEAR(tt_minus_utc(utc(1962y / 1 / 1)), 1.845858 + 32.184, 1e-6);
  EXPECT_NEAR(tt_minus_utc(utc(1971y / 12 / 31, 12h)), 9.890946 + 32.184, 1e-6);
  // UT1 = UTC + dut1 holds throughout, and TT follows UT1 where the model counts from it.
  const TimeScales scales = time_scales(utc(1950y / 1 / 1), 0.5);
  EXPECT_NEAR((scales.ut1.fraction - scales.utc.fraction) * kDaySeconds, 0.5, 1e-6);
  EXPECT_NEAR((scales.tt.fraction - scales.utc.fraction) * kDaySeconds, 0.5 + 29.1, 1);
}

// After ERFA's table (through 2026 for ERFA 2.0) TT - UT1 goes on from its value there without a
// step, growing as the model does: the model itself runs a few seconds above the observed values.
TEST(TimeScales, CarriesTtOnPastTheTable) {
  const double last_tabulated = tt_minus_utc(utc(2026y / 12 / 31, 23h + 59min + 59s));
  EXPECT_NEAR(last_tabulated, 37 + 32.184, 1e-6);
  EXPECT_NEAR(tt_minus_utc(utc(2027y / 1 / 1)), last_tabulated, 0.001);
  // UT1 - UTC is held from 2023-11 on, so TT - UTC grows as the model does.
  EXPECT_NEAR(tt_minus_utc(utc(2100y / 12 / 31)) - tt_minus_utc(utc(2027y / 1 / 1)),
              delta_t_model(2101) - delta_t_model(2027), 0.01);
  EXPECT_GT(tt_minus_utc(utc(2100y / 12 / 31)), 150);
}

// The model's pieces meet at their ends to within a second or two and grow steadily.
TEST(TimeScales, TheDeltaTModelsPiecesMeet) {
  for (const double boundary : {1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0}) {
    EXPECT_NEAR(delta_t_model(boundary - 1e-9), delta_t_model(boundary), 2.0) << boundary;
  }
  EXPECT_NEAR(delta_t_model(2000), 63.86, 1e-9);
  EXPECT_NEAR(delta_t_model(1975), 45.45, 1e-9);
}

}  // namespace
}  // namespace meridane::precise
