#include "precise/time_scales.h"

#include <erfa.h>
#include <erfam.h>

#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "precise/earth_orientation.h"

namespace meridane::precise {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr Instant kFirstSupported = sys_days{std::chrono::year{kFirstYear} / 1 / 1};
constexpr Instant kEndOfSupported = sys_days{std::chrono::year{kLastYear + 1} / 1 / 1};

// From the first day of the IERS's values of UT1 on, ERFA's table gives TAI - UTC (exactly from
// 1972, with the rates of the 1960s before): TT and UT1 then come from the same UTC.
constexpr int kFirstTabulatedYear = 1962;

// The Julian date of the Unix epoch, 1970-01-01T00:00 UTC.
constexpr double kUnixEpochJulianDate = 2440587.5;

// TT - TAI, fixed by definition.
constexpr double kTtMinusTai = 32.184;

// The Julian date of 2000 January 1.0 and the days of a mean Gregorian year: the decimal year
// the delta T polynomials take.
constexpr double kYear2000JulianDate = 2451544.5;
constexpr double kGregorianYearDays = 365.2425;

// TAI - UTC in seconds from 1962, or nothing before it and where ERFA's table no longer vouches
// for the date (more than five years after the library's release).
std::optional<double> tai_minus_utc_at(int year, unsigned month, unsigned day,
                                       double day_fraction) {
  if (year < kFirstTabulatedYear) return std::nullopt;
  double tai_minus_utc = 0;
  const int status =
      eraDat(year, static_cast<int>(month), static_cast<int>(day), day_fraction, &tai_minus_utc);
  if (status != 0) return std::nullopt;
  return tai_minus_utc;
}

double decimal_year(double julian_date) {
  return 2000 + (julian_date - kYear2000JulianDate) / kGregorianYearDays;
}

// Where ERFA's leap-second table ends: the first year it does not vouch for, as a Julian date,
// and TT - UT1 there by the table and the IERS's prediction of UT1.
struct LeapSecondsEnd {
  double julian_date;
  double tt_minus_ut1;
};

const LeapSecondsEnd& leap_seconds_end() {
  static const LeapSecondsEnd end = [] {
    int year = kFirstTabulatedYear;
    double tai_minus_utc = 0;
    while (year <= kLastYear + 1 && eraDat(year, 1, 1, 0, &tai_minus_utc) == 0) ++year;
    double last_tai_minus_utc = 0;
    eraDat(year - 1, 12, 31, 0, &last_tai_minus_utc);
    double start = 0;
    double julian_date = 0;
    eraCal2jd(year, 1, 1, &start, &julian_date);
    julian_date += start;
    const double ut1_minus_utc =
        earth_orientation({julian_date, 0}, last_tai_minus_utc).ut1_minus_utc;
    return LeapSecondsEnd{julian_date, last_tai_minus_utc + kTtMinusTai - ut1_minus_utc};
  }();
  return end;
}

// TT - UT1 in seconds where the leap-second table does not give TT: the model before 1962, and
// after the table the model's change since the table's end added to TT - UT1 there, so that TT
// runs on without a step.
double delta_t(double julian_date) {
  const LeapSecondsEnd& end = leap_seconds_end();
  const double year = decimal_year(julian_date);
  if (julian_date < end.julian_date) return delta_t_model(year);
  return end.tt_minus_ut1 + delta_t_model(year) - delta_t_model(decimal_year(end.julian_date));
}

}  // namespace

bool is_supported(Instant instant) {
  return instant >= kFirstSupported && instant < kEndOfSupported;
}

void require_supported(Instant instant) {
  if (is_supported(instant)) return;
  constexpr sys_days kFirstCalendarDay = std::chrono::year::min() / 1 / 1;
  constexpr sys_days kLastCalendarDay = std::chrono::year::max() / 12 / 31;
  const sys_days day = floor<days>(instant);
  std::ostringstream message;
  message << "meridane::precise: ";
  if (day >= kFirstCalendarDay && day <= kLastCalendarDay) {
    const year_month_day date{day};
    message << "the date " << static_cast<int>(date.year()) << "-" << std::setfill('0')
            << std::setw(2) << static_cast<unsigned>(date.month()) << "-" << std::setw(2)
            << static_cast<unsigned>(date.day());
  } else {
    // Beyond std::chrono's calendar a date would be a wrapped year: the instant as counted.
    message << "the instant " << instant.time_since_epoch().count() << " microseconds from 1970";
  }
  message << " lies outside " << kFirstYear << "-01-01 to " << kLastYear
          << "-12-31, the span of the Earth ephemeris";
  throw OutOfSpan(message.str(), kFirstYear, kLastYear);
}

TimeScales time_scales(Instant instant, std::optional<double> dut1) {
  const sys_days day = floor<days>(instant);
  const double day_fraction = std::chrono::duration<double, days::period>(instant - day).count();
  const double day_start =
      kUnixEpochJulianDate + static_cast<double>(day.time_since_epoch().count());
  const year_month_day date{day};
  const std::optional<double> tai_minus_utc =
      tai_minus_utc_at(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), day_fraction);

  const JulianDate utc{day_start, day_fraction};
  const EarthOrientation orientation = earth_orientation(utc, tai_minus_utc);
  const double ut1_minus_utc = dut1.value_or(orientation.ut1_minus_utc);
  const JulianDate ut1{day_start, day_fraction + ut1_minus_utc / ERFA_DAYSEC};
  if (tai_minus_utc) {
    return {utc,
            {day_start, day_fraction + (*tai_minus_utc + kTtMinusTai) / ERFA_DAYSEC},
            ut1,
            orientation.pole};
  }
  return {utc,
          {day_start, ut1.fraction + delta_t(day_start + day_fraction) / ERFA_DAYSEC},
          ut1,
          orientation.pole};
}

double delta_t_model(double year) {
  if (year < 1920) {
    const double t = year - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
           0.000197 * t * t * t * t;
  }
  if (year < 1941) {
    const double t = year - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (year < 1961) {
    const double t = year - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (year < 1986) {
    const double t = year - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (year < 2005) {
    const double t = year - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
           0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
  }
  if (year < 2050) {
    const double t = year - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

}  // namespace meridane::precise
