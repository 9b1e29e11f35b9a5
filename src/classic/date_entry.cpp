#include "classic/date_entry.h"

namespace meridane {
namespace {

constexpr int kLastMonth = 12;
constexpr int kLongestMonth = 31;

// The table's rows are ten days apart; the parabola's divisors are twice the step squared and
// twice the step.
constexpr double kRowStepDays = 10.0;
constexpr double kTwiceRowStepSquared = 200.0;
constexpr double kTwiceRowStep = 20.0;
constexpr double kHalf = 0.5;

// The calendar items: -1, the month lengths of January to November, then this closing item.
constexpr double kEndOfCalendar = 0.0;

// Sum of the first whole-part-of-month calendar items, then the rest of the calendar skipped up
// to its closing item, and the day added.
Real day_number_of_date(DataStream& data, Real month, Real day) {
  Real day_number = 0;
  for (Real counter = 1; counter <= month; counter += 1) day_number += data.read_number();
  while (data.read_number() != Real(kEndOfCalendar)) {
  }
  return day_number + day;
}

}  // namespace

bool is_accepted_date(Real month, Real day) {
  return !(day < 1 || day > kLongestMonth || month < 1 || month > kLastMonth);
}

Real three_point_interpolation(Real v0, Real v1, Real v2, Real t, Real n) {
  const Real a = ((v2 - Real(2) * v1) + v0) / Real(kTwiceRowStepSquared);
  const Real b = (v2 - v0) / Real(kTwiceRowStep) - (Real(2) * a) * t;
  const Real c = v1 - ((a * t) + b) * t;
  return (((a * n) * n) + (b * n)) + c;
}

SolarEphemeris solar_ephemeris(DataStream& data, Real month, Real day) {
  data.rewind();
  const Real day_number = day_number_of_date(data, month, day);

  // The row nearest to the date is the middle one of the three read; the rows before the first
  // of them are passed over.
  const Real index = floor(day_number / Real(kRowStepDays) + Real(kHalf));
  for (Real row = 1; row <= index; row += 1) {
    data.read_number();
    data.read_number();
  }
  const Real d0 = data.read_number();
  const Real e0 = data.read_number();
  const Real d1 = data.read_number();
  const Real e1 = data.read_number();
  const Real d2 = data.read_number();
  const Real e2 = data.read_number();

  const Real middle_day_number = Real(kRowStepDays) * index;
  if (day_number == middle_day_number) return {day_number, d1, e1};
  return {day_number, three_point_interpolation(d0, d1, d2, middle_day_number, day_number),
          three_point_interpolation(e0, e1, e2, middle_day_number, day_number)};
}

}  // namespace meridane
