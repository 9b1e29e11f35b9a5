// The precise engine: the sun's apparent topocentric position to about an arcsecond, from the
// IAU's standard routines (ERFA, the open edition of SOFA), for whole dates and instants in UTC.
//
// Time scales: from 1972 until the end of ERFA's leap-second table (the year the library calls
// dubious, five years after its release), TT = UTC + (TAI - UTC) + 32.184 s. Before 1972 and
// after the table, TT - UT1 comes from the polynomials of Espenak and Meeus (2006); a few seconds
// of error there move the sun by well under an arcsecond. UT1 = UTC + dut1 throughout.
//
// Nothing here prints or ends the process. Every function throws std::invalid_argument, naming
// the argument, for NaN, an infinity or a value outside its documented range, and
// std::domain_error for an instant or date outside 1900-01-01 to 2100-12-31 (UTC), the span over
// which ERFA's Earth ephemeris is fitted.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "meridane/types.hpp"

namespace meridane::precise {

// An instant in UTC, to the microsecond. Like the system clock, it counts 86400 seconds a day:
// a leap second itself cannot be named, and TAI - UTC steps at the following midnight.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// The observer's surroundings, all optional.
struct Conditions {
  double height = 0;        // metres above the WGS84 ellipsoid, [-1000, 100000]
  double pressure = 0;      // hPa, [0, 1200]; 0 means no refraction (geometric position)
  double temperature = 10;  // degrees Celsius, [-100, 100], for refraction
  double dut1 = 0;          // UT1 - UTC in seconds, (-0.9, 0.9), when the user knows it
};

// Given a place (latitude [-90, 90], longitude east positive [-180, 180]), an instant and the
// conditions.
// Returns the direction of the sun's centre: the apparent topocentric place (the Earth's
// position and velocity, light time, annual and diurnal aberration, bias-precession-nutation
// IAU 2000B, the Earth rotation angle, the observer's height and the diurnal parallax), as
// elevation above the geometric horizon and bearing from true north, [0, 360).
// With pressure > 0 the elevation is refracted by Saemundsson's formula (Sky and Telescope 72,
// 1986, p. 70; about 0.1 arcminute against Bennett's tables from the zenith down to the
// horizon), scaled by pressure / 1010 hPa and 283 K / temperature; below -1 degree, where no
// sunlight reaches the observer, it is tapered linearly to nothing at the nadir so that the
// elevation stays continuous and increasing.
// Notes: polar motion (under half an arcsecond) is neglected. With the sun straight up or down
// the bearing is 0. Costs about 40 microseconds; for many positions at one place use Tracker.
Direction sun(const Place& place, Instant instant, const Conditions& conditions = {});

// Given an instant.
// Returns the sun's apparent geocentric declination (degrees, true equator of date) and the
// equation of time (minutes of time, positive when the sundial is ahead): the Greenwich
// apparent solar time, from the sun's hour angle on the Earth rotation angle, less UT1 (taken
// equal to UTC).
SolarDay solar_day(Instant instant);

// The sun's crossings of an elevation within one local civil day.
struct RiseSetDay {
  std::optional<Instant> sunrise, sunset;  // the first upward and downward crossing, if any
  bool up_all_day = false;    // no crossing: the sun stays above the elevation (polar day)
  bool down_all_day = false;  // no crossing: the sun stays below it (polar night)
};

// Given a place, a local calendar date, the local clock's offset from UTC ([-18 h, 18 h], east
// positive), the elevation of the sun's centre to cross (degrees, [-90, 90]) and the conditions.
// Returns the instants within [00:00, 24:00) local time at which the sun's centre, as sun()
// computes it with the same conditions, rises above or sinks below the elevation, to a
// millisecond. -0.8333 is the conventional sunrise and sunset (34' of refraction and 16' of
// semidiameter, so leave pressure at 0 with it; with pressure > 0 use -0.2667); -6, -12 and -18
// are civil, nautical and astronomical twilight.
// Notes: near the polar circles a day may hold a sunrise but no sunset or the reverse; then only
// the one is set, and neither flag. A day with two crossings of one kind reports the first. The
// local date itself must lie within 1900 to 2100.
RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                          std::chrono::minutes utc_offset, double elevation = -0.8333,
                          const Conditions& conditions = {});

// Many positions for one place and one set of conditions, as a sun tracker asks for them.
// Caches, for two consecutive days (0h TT to 0h TT), ERFA's Earth position and velocity
// (heliocentric and barycentric) and the celestial-to-intermediate matrix; between them it
// interpolates the position by a cubic Hermite fit of position and velocity (good to some tens
// of metres), the velocity by that fit's derivative and the matrix linearly (good to about a
// milliarcsecond). The Earth rotation angle and everything after it are evaluated exactly at each
// instant. Results are within a few milliarcseconds of sun() for the same instant, always within
// 0.0001 degrees, at any instant in the range, in any order; moving to another day costs one
// fresh evaluation (two after a jump), about 40 microseconds each, and a day at one-minute steps
// costs a fraction of a microsecond per position. One per thread: sun() updates the cache.
// Throws as sun() does: the place and conditions at construction, the instant at each call; a
// moved-from Tracker throws std::logic_error.
class Tracker {
 public:
  explicit Tracker(const Place& place, const Conditions& conditions = {});
  ~Tracker();
  Tracker(Tracker&&) noexcept;
  Tracker& operator=(Tracker&&) noexcept;
  Tracker(const Tracker&) = delete;
  Tracker& operator=(const Tracker&) = delete;

  Direction sun(Instant instant);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace meridane::precise
