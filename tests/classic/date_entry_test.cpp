// The day number, declination and equation of time of a date, from the built-in calendar and
// ephemeris table.
#include "classic/date_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "classic/angle_helpers.h"
#include "classic/ephemeris_data.h"

namespace meridane {
namespace {

struct DateCase {
  float month;
  float day;
  float day_number;
  float shown_declination;       // degrees, to a tenth
  float shown_equation_of_time;  // minutes, to a tenth
  const char* next_item;         // the stream's next item after the calculation ("": none)
};

TEST(SolarEphemeris, DatesGiveTheirDayNumberAndShownValues) {
  const DateCase cases[] = {
      {1, 1, 0, -23.1f, -3.7f, "-19.94"},  // on row 1 itself: its values unchanged
      {1, 6, 5, -22.5f, -6.0f, "-17.4"},   // ends in 5: goes to the later row
      {6, 21, 171, 23.5f, -1.7f, "22.28"},
      {12, 31, 364, -23.1f, -3.2f, ""},   // the last three rows: nothing follows
      {2, 31, 61, -6.8f, -12.3f, ".68"},  // accepted, the day number of 3 March
      {3, 3, 61, -6.8f, -12.3f, ".68"},
      {2.5f, 1, 31, -17.1f, -13.9f, "-10.91"},  // the fraction of a month counts for nothing
      {1, 1.5f, 0.5f, -23.0f, -3.9f, "-19.94"},
  };
  DataStream data = ephemeris_data_stream();
  for (const DateCase& test : cases) {
    const SolarEphemeris result = solar_ephemeris(data, test.month, test.day);
    const std::string date = std::to_string(test.month) + "/" + std::to_string(test.day);
    EXPECT_EQ(result.day_number, Real(test.day_number)) << date;
    EXPECT_EQ(round_tenth(result.declination), Real(test.shown_declination)) << date;
    EXPECT_EQ(round_tenth(Real(4) * result.equation_of_time), Real(test.shown_equation_of_time))
        << date;
    if (std::string(test.next_item).empty()) {
      EXPECT_ANY_THROW(data.read_text()) << date;
    } else {
      EXPECT_EQ(data.read_text(), test.next_item) << date;
    }
  }
}

TEST(SolarEphemeris, ADateOnARowTakesTheRowUnchanged) {
  DataStream data = ephemeris_data_stream();
  const SolarEphemeris new_year = solar_ephemeris(data, 1, 1);
  EXPECT_EQ(new_year.declination, Real(-23.06f));
  EXPECT_EQ(new_year.equation_of_time, Real(-0.92f));
  const SolarEphemeris june = solar_ephemeris(data, 6, 20);  // day number 170, row 18
  EXPECT_EQ(june.declination, Real(23.5f));
  EXPECT_EQ(june.equation_of_time, Real(-0.37f));
}

TEST(SolarEphemeris, EachCalculationRewindsTheStreamFirst) {
  DataStream data = ephemeris_data_stream();
  const SolarEphemeris fresh = solar_ephemeris(data, 6, 21);
  data.rewind();
  for (int item = 0; item < 40; ++item) data.read_text();  // into the table, far from its start
  const SolarEphemeris again = solar_ephemeris(data, 6, 21);
  EXPECT_EQ(again.declination, fresh.declination);
  EXPECT_EQ(again.equation_of_time, fresh.equation_of_time);
}

TEST(SolarEphemeris, OnlyDatesWithinTheCalendarBoundsAreAccepted) {
  struct Entry {
    float month;
    float day;
    bool accepted;
  };
  const Entry entries[] = {
      {1, 1, true},     {12, 31, true},    {2, 31, true},  {2.5f, 1, true},    {1, 1.5f, true},
      {1, 0.5f, false}, {1, 31.5f, false}, {1, 0, false},  {0, 1, false},      {12.5f, 1, false},
      {13, 1, false},   {-1, 5, false},    {5, -1, false}, {0.99f, 10, false},
  };
  for (const Entry& entry : entries) {
    EXPECT_EQ(is_accepted_date(entry.month, entry.day), entry.accepted)
        << entry.month << "/" << entry.day;
  }
}

// The table as single-precision values, which round exactly as Real does in this range.
struct TableColumns {
  std::vector<float> declination;
  std::vector<float> equation_of_time;
};

TableColumns table_columns() {
  const std::vector<std::string> lines = ephemeris_data_lines();
  TableColumns columns;
  bool declination_next = true;
  for (std::size_t line = 1; line <= 10; ++line) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = lines[line].find(',', start);
      const float value = std::stof(lines[line].substr(start, comma - start));
      (declination_next ? columns.declination : columns.equation_of_time).push_back(value);
      declination_next = !declination_next;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return columns;
}

// The parabola through rows index, index + 1, index + 2, in single precision, step by step.
float reference_value(const std::vector<float>& column, float index, float n) {
  const auto row = static_cast<std::size_t>(index);
  const float v0 = column[row];
  const float v1 = column[row + 1];
  const float v2 = column[row + 2];
  const float t = 10.0f * index;
  if (n == t) return v1;
  const float a = ((v2 - 2.0f * v1) + v0) / 200.0f;
  const float b = (v2 - v0) / 20.0f - (2.0f * a) * t;
  const float c = v1 - ((a * t) + b) * t;
  return (((a * n) * n) + (b * n)) + c;
}

float largest_ten_day_step(const std::vector<float>& column) {
  float largest = 0;
  for (std::size_t row = 1; row < column.size(); ++row) {
    largest = std::max(largest, std::fabs(column[row] - column[row - 1]));
  }
  return largest;
}

TEST(SolarEphemeris, EveryDayOfTheYearIsInterpolatedSmoothlyWithinTheTable) {
  const TableColumns table = table_columns();
  ASSERT_EQ(table.declination.size(), 39u);
  ASSERT_EQ(table.equation_of_time.size(), 39u);
  const auto [lowest_declination, highest_declination] =
      std::minmax_element(table.declination.begin(), table.declination.end());
  const auto [lowest_equation, highest_equation] =
      std::minmax_element(table.equation_of_time.begin(), table.equation_of_time.end());
  // A day may change by a tenth of the table's steepest ten-day step, with a quarter of that
  // again for the curvature of the parabolas and the hand-over from one to the next at day
  // numbers ending in 5. A parabola through an extreme row bulges a few hundredths past it.
  const float declination_step = largest_ten_day_step(table.declination) / 10.0f * 1.25f;
  const float equation_step = largest_ten_day_step(table.equation_of_time) / 10.0f * 1.25f;
  constexpr float kBulge = 0.05f;

  const int month_lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  DataStream data = ephemeris_data_stream();
  float expected_day_number = 0;
  SolarEphemeris previous{};
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= month_lengths[month - 1]; ++day) {
      const SolarEphemeris today = solar_ephemeris(data, month, day);
      const std::string date = std::to_string(month) + "/" + std::to_string(day);
      ASSERT_EQ(today.day_number, Real(expected_day_number)) << date;

      const float n = expected_day_number;
      const float index = std::floor(n / 10.0f + 0.5f);
      EXPECT_EQ(today.declination, Real(reference_value(table.declination, index, n))) << date;
      EXPECT_EQ(today.equation_of_time, Real(reference_value(table.equation_of_time, index, n)))
          << date;

      const double declination = today.declination.to_double();
      const double equation = today.equation_of_time.to_double();
      EXPECT_GE(declination, *lowest_declination - kBulge) << date;
      EXPECT_LE(declination, *highest_declination + kBulge) << date;
      EXPECT_GE(equation, *lowest_equation - kBulge) << date;
      EXPECT_LE(equation, *highest_equation + kBulge) << date;
      if (expected_day_number > 0) {
        EXPECT_LE(std::fabs(declination - previous.declination.to_double()), declination_step)
            << date;
        EXPECT_LE(std::fabs(equation - previous.equation_of_time.to_double()), equation_step)
            << date;
      }
      previous = today;
      expected_day_number += 1;
    }
  }
  EXPECT_EQ(expected_day_number, 365);
}

}  // namespace
}  // namespace meridane
