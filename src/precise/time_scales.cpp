#include "precise/time_scales.h"

#include <erfa.h>
#include <erfam.h>

#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace meridane::precise {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr Instant kFirstSupported = sys_days{std::chrono::year{kFirstYear} / 1 / 1};
constexpr Instant kEndOfSupported = sys_days{std::chrono::year{kLastYear + 1} / 1 / 1};

// The leap-second era: from its start ERFA's table gives TAI - UTC exactly.
constexpr int kFirstLeapSecondYear = 1972;

// The Julian date of the Unix epoch, 1970-01-01T00:00 UTC.
constexpr double kUnixEpochJulianDate = 2440587.5;

// TT - TAI, fixed by definition.
constexpr double kTtMinusTai = 32.184;

// The Julian date of 2000 January 1.0 and the days of a mean Gregorian year: the decimal year
// the delta T polynomials take.
constexpr double kYear2000JulianDate = 2451544.5;
constexpr double kGregorianYearDays = 365.2425;

// TT - UTC in seconds for a day of the leap-second era, or nothing where ERFA's table no longer
// vouches for the date (more than five years after the library's release).
std::optional<double> leap_second_offset(const year_month_day& date, double day_fraction) {
  const int year = static_cast<int>(date.year());
  if (year < kFirstLeapSecondYear) return std::nullopt;
  double tai_minus_utc = 0;
  const int status =
      eraDat(year, static_cast<int>(static_cast<unsigned>(date.month())),
             static_cast<int>(static_cast<unsigned>(date.day())), day_fraction, &tai_minus_utc);
  if (status != 0) return std::nullopt;
  return tai_minus_utc + kTtMinusTai;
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
  message << " lies outside 1900-01-01 to 2100-12-31, the span of the Earth ephemeris";
  throw OutOfSpan(message.str(), kFirstYear, kLastYear);
}

TimeScales time_scales(Instant instant, double dut1) {
  const sys_days day = floor<days>(instant);
  const double day_fraction = std::chrono::duration<double, days::period>(instant - day).count();
  const double day_start =
      kUnixEpochJulianDate + static_cast<double>(day.time_since_epoch().count());

  const JulianDate utc{day_start, day_fraction};
  const JulianDate ut1{day_start, day_fraction + dut1 / ERFA_DAYSEC};
  if (const auto tt_minus_utc = leap_second_offset(year_month_day{day}, day_fraction)) {
    return {utc, {day_start, day_fraction + *tt_minus_utc / ERFA_DAYSEC}, ut1};
  }
  const double year = 2000 + (day_start + day_fraction - kYear2000JulianDate) / kGregorianYearDays;
  return {utc, {day_start, ut1.fraction + delta_t_model(year) / ERFA_DAYSEC}, ut1};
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
