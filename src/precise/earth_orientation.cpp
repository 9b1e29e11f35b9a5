#include "precise/earth_orientation.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "precise/earth_orientation_table.h"

namespace meridane::precise {
namespace {

// Modified Julian Dates count from JD 2400000.5.
constexpr double kModifiedJulianDateZero = 2400000.5;
// J2000.0 and the Julian year, for the secular pole's years.
constexpr double kJ2000 = 2451545.0;
constexpr double kJulianYearDays = 365.25;

// After the table the prediction runs for a year: UT1 - UTC at the last year's rate, the pole
// from its last place to the secular pole.
constexpr double kPredictionDays = 365.25;
// The last year of the table, whose mean rate of UT1 the prediction carries on.
constexpr int kRateDays = 365;

constexpr double kArcsecondsToRadians = ERFA_DAS2R;

// The IERS's secular pole (IERS Conventions 2010, section 7.1.4 as updated in 2018), radians.
void secular_pole(double julian_date, double& x, double& y) {
  const double years = (julian_date - kJ2000) / kJulianYearDays;
  x = (55.0 + 1.677 * years) * 1e-3 * kArcsecondsToRadians;
  y = (320.5 + 3.460 * years) * 1e-3 * kArcsecondsToRadians;
}

double ut1_minus_tai(const EarthOrientationDay& day) { return day.ut1_minus_tai * kTableSeconds; }

// The prediction's starting point: the table's last day, the rate of its last year.
struct TableEnd {
  double julian_date;
  double ut1_minus_utc;  // seconds
  double ut1_rate;       // seconds a day
  double pole_x;         // radians
  double pole_y;
};

const TableEnd& table_end() {
  static const TableEnd end = [] {
    const auto& days = kEarthOrientationTable.days;
    const EarthOrientationDay& last = days.back();
    const EarthOrientationDay& year_before = days[days.size() - 1 - kRateDays];
    const double julian_date = kModifiedJulianDateZero + kEarthOrientationTable.first_day +
                               static_cast<double>(days.size() - 1);
    double tai_minus_utc = 0;
    int year = 0, month = 0, day = 0;
    double fraction = 0;
    eraJd2cal(julian_date, 0, &year, &month, &day, &fraction);
    eraDat(year, month, day, 0, &tai_minus_utc);
    return TableEnd{julian_date, ut1_minus_tai(last) + tai_minus_utc,
                    (ut1_minus_tai(last) - ut1_minus_tai(year_before)) / kRateDays,
                    last.pole_x * kTableArcseconds * kArcsecondsToRadians,
                    last.pole_y * kTableArcseconds * kArcsecondsToRadians};
  }();
  return end;
}

}  // namespace

int first_table_day() { return kEarthOrientationTable.first_day; }

int last_table_day() {
  return kEarthOrientationTable.first_day + static_cast<int>(kEarthOrientationTable.days.size()) -
         1;
}

EarthOrientation earth_orientation(const JulianDate& utc, std::optional<double> tai_minus_utc) {
  EarthOrientation orientation{};
  orientation.pole.s_prime = eraSp00(utc.day_start, utc.fraction);
  // Days since the table's first row; the day's start ends in .5, so the difference is exact.
  const double days = (utc.day_start - kModifiedJulianDateZero - first_table_day()) + utc.fraction;
  const double julian_date = utc.day_start + utc.fraction;
  const auto& table = kEarthOrientationTable.days;

  if (days >= 0 && days <= static_cast<double>(table.size() - 1) && tai_minus_utc) {
    // Between two rows (the last row's own instant is the end of the table).
    const auto row = std::min(static_cast<std::size_t>(days), table.size() - 2);
    const double share = days - static_cast<double>(row);
    const EarthOrientationDay& early = table[row];
    const EarthOrientationDay& late = table[row + 1];
    const auto between = [share](double a, double b) { return a + share * (b - a); };
    orientation.ut1_minus_utc = between(ut1_minus_tai(early), ut1_minus_tai(late)) + *tai_minus_utc;
    orientation.pole.x =
        between(early.pole_x, late.pole_x) * kTableArcseconds * kArcsecondsToRadians;
    orientation.pole.y =
        between(early.pole_y, late.pole_y) * kTableArcseconds * kArcsecondsToRadians;
    return orientation;
  }

  double secular_x = 0;
  double secular_y = 0;
  secular_pole(julian_date, secular_x, secular_y);
  if (days < 0) {
    orientation.pole.x = secular_x;
    orientation.pole.y = secular_y;
    return orientation;
  }
  const TableEnd& end = table_end();
  const double predicted_days = std::clamp(julian_date - end.julian_date, 0.0, kPredictionDays);
  const double share = predicted_days / kPredictionDays;
  orientation.ut1_minus_utc = end.ut1_minus_utc + end.ut1_rate * predicted_days;
  orientation.pole.x = end.pole_x + share * (secular_x - end.pole_x);
  orientation.pole.y = end.pole_y + share * (secular_y - end.pole_y);
  return orientation;
}

}  // namespace meridane::precise
