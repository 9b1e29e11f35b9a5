// The precise engine: the sun's apparent topocentric position to about an arcsecond, from the
// IAU's standard routines (ERFA, the open edition of SOFA), for whole dates and instants in UTC.
//
// The sky: the Earth's position and velocity from Chebyshev series fitted to ERFA's own Earth
// ephemeris (eraEpv00) over 1900-2100, and the celestial pole from series fitted to ERFA's
// IAU 2000B precession-nutation, compiled into the library (1.5 MB of data): within a metre,
// 0.2 mm/s and 0.3 milliarcseconds of ERFA's routines, which moves the sun by under a
// milliarcsecond, at a hundredth of their cost.
//
// The Earth's orientation, built in: UT1 - UTC and polar motion from the IERS's daily EOP 14 C04
// series (1962-01-01 to 2022-11-29: IERS Earth Orientation Centre, Paris Observatory), compacted
// into the library, unless Conditions::dut1 gives UT1 - UTC. By period, with no dut1 given:
//   1962-01-01 to 2022-11-29: the IERS's values, interpolated between days; the sun within an
//     arcsecond (its apparent place agrees with astropy's, run with the same IERS series, to
//     some tenths of an arcsecond: make accuracy).
//   After 2022-11-29: UT1 - UTC goes on at the rate of the series' last year for one year, then
//     stays (near +0.08 s); the pole moves to the IERS's secular pole. UT1 within about 0.1 s for
//     the first years, 1.5 arcseconds of the Earth's turn; later within the 0.9 s that leap
//     seconds keep UTC to, up to 13 arcseconds.
//   Before 1962: the instant is read as universal time (UT1 = UTC + dut1, 0 unless given), as the
//     records of those years give times; the pole is the secular pole (within some 0.3
//     arcseconds).
// Time scales: from 1962 until the end of ERFA's leap-second table (the year the library calls
// dubious, five years after its release: 2026 for ERFA 2.0), TT = UTC + (TAI - UTC) + 32.184 s,
// with the 1960s' rates of TAI - UTC before 1972. Before 1962, TT - UT1 comes from the
// polynomials of Espenak and Meeus (2006); after the table, TT - UT1 goes on from its value there
// changing as those polynomials do. A few seconds of error in TT move the sun by well under an
// arcsecond.
//
// Nothing here prints or ends the process. Every function throws std::invalid_argument, naming
// the argument, for NaN, an infinity or a value outside its documented range, and
// meridane::OutOfSpan (a std::domain_error) for an instant or date outside 1900-01-01 to
// 2100-12-31 (UTC), the span over which ERFA's Earth ephemeris is fitted. Longitudes are east
// positive and clock offsets east of UTC in seconds, as in the whole library.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>

#include "meridane/types.hpp"
#include "meridane/zone.hpp"

namespace meridane::precise {

// The years the engine covers, both included: the span over which ERFA's Earth ephemeris is
// fitted.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

// The ranges of the observer's surroundings, as every function and the command line check them.
inline constexpr Range kHeights{-1000, 100000};   // metres: the Dead Sea shore to the edge of space
inline constexpr Range kPressures{0, 1200};       // hPa: no air to well above any at sea level
inline constexpr Range kTemperatures{-100, 100};  // degrees Celsius
inline constexpr Range kDut1s{-0.9, 0.9, true, true};  // seconds: UTC keeps UT1 within 0.9 s
inline constexpr Range kHorizonDips{0, 10};  // degrees: the sea horizon from 0 to 100 km up

// The horizon and refraction model, the one every function and face follows.
//   Positions: the sun's apparent (refracted) elevation by default, as a tracker or a heliostat
//     sees the sun, in a standard atmosphere of kStandardPressure and kStandardTemperature unless
//     the conditions give the air; the geometric (airless) elevation is an explicit choice,
//     Refraction::off (a pressure of 0, no air, refracts nothing either). From
//     kUnrefractedBelow down no sunlight arrives through the air: there the apparent elevation is
//     the geometric one, and between there and the horizon it stays continuous and increasing.
//   Sunrise and sunset (the sunrise rule): the sun's upper limb on the horizon, worked out with
//     the same conditions: the limb's own geometric elevation (the centre's plus the
//     semidiameter), refracted at that elevation, crosses 0, so that the air moves them by
//     seconds, and refraction is never counted twice. In the standard air at sea level the centre
//     then stands within 0.015 degrees of kConventionalSunriseElevation. Without refraction the
//     rule falls back to the centre at kConventionalSunriseElevation, which allows for the usual
//     refraction at the horizon.
//   The horizon is the level (the sea horizon seen from sea level) unless Conditions::horizon_dip
//     lowers it, for an observer above the surroundings (a mountain top, a tower's receiver):
//     then the limb's refracted elevation crosses -horizon_dip, or without refraction the centre
//     kConventionalSunriseElevation - horizon_dip. horizon_dip() gives the dip of a height.
//   An explicit elevation (twilights, a local horizon) is the sun centre's geometric elevation,
//     whatever the air and the dip.
//   The sun is up (the mirror, surface and tracking faces aim at it) exactly from sunrise to
//     sunset by the sunrise rule: see is_up().
//   The classic engine keeps its own method: geometric positions and its preset elevation
//     (classic::kPresetElevation) for the centre at sunrise and sunset.

// The standard atmosphere of the refraction formula: 1010 hPa and 10 degrees Celsius.
inline constexpr double kStandardPressure = 1010;
inline constexpr double kStandardTemperature = 10;

// The geometric elevation (degrees) from which down the air refracts nothing.
inline constexpr double kUnrefractedBelow = -2;

// Whether positions are refracted by the air.
enum class Refraction {
  on,   // the apparent elevation (the default)
  off,  // the geometric elevation, as though there were no air
};

// The observer's surroundings, all optional.
struct Conditions {
  double height = 0;                          // metres above the WGS84 ellipsoid, kHeights
  double pressure = kStandardPressure;        // hPa, kPressures, for refraction
  double temperature = kStandardTemperature;  // degrees Celsius, kTemperatures, for refraction
  // UT1 - UTC in seconds, kDut1s, when known better (IERS Bulletin A's weekly value for a date
  // after 2022-11-29); without it the engine takes the IERS's (see above).
  std::optional<double> dut1 = std::nullopt;
  Refraction refraction = Refraction::on;  // apparent or geometric positions
  // How far below the level lies the horizon of the sunrise rule, degrees, kHorizonDips: 0 (the
  // default) for the sea horizon at sea level; horizon_dip() gives it for a height above the
  // surroundings. It moves sunrise, sunset and is_up(), never a position.
  double horizon_dip = 0;
  friend bool operator==(const Conditions&, const Conditions&) = default;
};

// Whether the conditions refract: refraction on, and some air (pressure above 0).
[[nodiscard]] constexpr bool refracts(const Conditions& conditions) noexcept {
  return conditions.refraction == Refraction::on && conditions.pressure > 0;
}

// The conventional elevation of the sun's centre at sunrise and sunset without refraction,
// degrees: 34' of refraction at the horizon and 16' of semidiameter.
inline constexpr double kConventionalSunriseElevation = -0.8333;

// The dip of the horizon seen from a height above the surroundings (the sea, a plain), degrees:
// how far below the level the line where sky and surface meet lies.
//   Given:   height above the surroundings, metres [0, 100000]; conditions, for whether there is
//            air.
//   Returns: when the conditions refract, the Nautical Almanac's dip of the sea horizon,
//            1.76 arcminutes times the square root of the height in metres (the line of sight
//            bent by the terrestrial refraction of a standard atmosphere; The Nautical Almanac,
//            "Dip" table, D = 1.76' sqrt(h)): 0.0293 degrees at 1 m, 0.29 at 100 m, 0.93 at
//            1000 m. Without air the geometric dip, acos(R / (R + h)) for the Earth's mean radius
//            R = 6371 km, some 8 per cent more. For Conditions::horizon_dip.
//   Throws:  std::invalid_argument naming "height" for NaN or a height beyond its range.
[[nodiscard]] double horizon_dip(double height, const Conditions& conditions = {});

// The sun's apparent direction from a place at an instant.
//   Given:   place (degrees; longitude east positive, any finite value a meridian); instant (UTC);
//            conditions (the observer's height, and the air for refraction).
//   Returns: the direction toward the centre of the sun's disk, its apparent topocentric place
//            (the Earth's position and velocity, light time, annual and diurnal aberration, the
//            IAU 2000B bias-precession-nutation, the Earth rotation angle, polar motion, the
//            observer's height and the diurnal parallax): elevation above the geometric horizon
//            [-90, 90], bearing from true north [0, 360).
//   Notes:   when the conditions refract (refracts()) the elevation is refracted by Saemundsson's
//            formula (Sky and Telescope 72, 1986, p. 70: within about 0.1 arcminute of Bennett's
//            tables from the zenith down to the horizon), scaled by pressure / 1010 hPa and
//            283 K / temperature; from -1 degree down, where no sunlight reaches the observer
//            along the ground, it shrinks linearly to nothing at kUnrefractedBelow, so that the
//            elevation stays continuous and increasing. UT1 and the pole are the IERS's unless
//            conditions.dut1 is given (see above). With the sun straight up or down the bearing
//            is 0. Costs about half a microsecond; for many positions at one place use Site, for
//            many places at one instant Sky.
//   Throws:  std::invalid_argument naming the argument ("place.latitude", "conditions.dut1")
//            for NaN, an infinity or a value beyond its range; OutOfSpan for an instant outside
//            1900-2100.
[[nodiscard]] Direction sun(const Place& place, Instant instant, const Conditions& conditions = {});
template <typename Duration>
[[nodiscard]] Direction sun(const Place& place, std::chrono::sys_time<Duration> instant,
                            const Conditions& conditions = {}) {
  return sun(place, to_instant(instant), conditions);
}

// The sun's declination and the equation of time at an instant.
//   Given:   instant (UTC).
//   Returns: the apparent geocentric declination (degrees, true equator of date) and the
//            equation of time (minutes of time, positive when the sundial is ahead): Greenwich
//            apparent solar time, from the sun's hour angle on the Earth rotation angle, less UT1
//            (the IERS's).
//   Throws:  OutOfSpan for an instant outside 1900-2100.
[[nodiscard]] SolarDay solar_day(Instant instant);
template <typename Duration>
[[nodiscard]] SolarDay solar_day(std::chrono::sys_time<Duration> instant) {
  return solar_day(to_instant(instant));
}

// Sunrise, sunset and solar noon on a local date, by the sunrise rule or at an explicit elevation.
//   Given:   place; local_date (1900-01-01 to 2100-12-31) on the zone's calendar, or on the clock
//            at utc_offset (local time = UTC + offset, within Zone::kWidestFixedOffset either
//            way, any whole seconds: std::chrono::hours(-5), minutes(330)); without elevation the
//            sunrise rule (the upper limb on the horizon with the conditions' refraction, or the
//            centre at kConventionalSunriseElevation without it), with it the sun centre's
//            geometric elevation to cross, degrees [-90, 90] (-6, -12 and -18 are civil, nautical
//            and astronomical twilight); conditions, as sun() takes them.
//   Returns: the date's daylight by the daylight rule (see meridane::Daylight and
//            meridane::RiseSetDay): the sunrise within the date and the sunset that ends its
//            daylight, each with the sun's direction then (its bearing; the elevation as sun()
//            reports it), to a millisecond; the kind; and the solar noon, the transit nearest the
//            date's 12:00, with the sun's elevation then as sun() gives it, apparent unless
//            refraction is off (with an elevation too).
//   Notes:   the search runs from the date's first instant to a day after its last, so that a
//            sunset after local midnight is found; a daylight that lasts beyond that is
//            Daylight::rises_only. A date without a sunrise whose sun sets within it is searched
//            back through the date before, whose row may report that sunset. With two upward
//            crossings on one date (a graze near a polar circle, a clock that cuts the dates near
//            the time of sunrise) the first is the sunrise. The sun is followed half a day at a
//            time, from one culmination to the next, with its few crossings found by Newton's
//            steps (and sampled about a graze): some 7 microseconds a date; for many dates at one
//            place SunriseSunset takes up what the date before found.
//   Throws:  std::invalid_argument naming the argument ("local_date" also for a date the zone
//            skipped, such as Pacific/Apia 2011-12-30; "utc_offset", "elevation", or as sun()
//            does); OutOfSpan for a date outside 1900-2100.
[[nodiscard]] RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                                        const Zone& zone, const Conditions& conditions = {});
[[nodiscard]] RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                                        const Zone& zone, double elevation,
                                        const Conditions& conditions = {});
[[nodiscard]] RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                                        std::chrono::seconds utc_offset,
                                        const Conditions& conditions = {});
[[nodiscard]] RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                                        std::chrono::seconds utc_offset, double elevation,
                                        const Conditions& conditions = {});

// A place's sunrises and sunsets date after date: sunrise_sunset() for one place, zone, rule and
// set of conditions, as a calendar or a year of rows asks for them.
//   Given:   at construction the place, the zone, the elevation (none for the sunrise rule) and the
//            conditions, as sunrise_sunset() takes them; a local date at each call.
//   Returns: sunrise_sunset(place, local_date, zone[, elevation], conditions), the very same day.
//   Notes:   keeps what a date's search finds (the sun's culminations and its crossings, the
//            sky's daily nodes) over the last month, so that the next date's search takes up the
//            day the two share: date after date some 4.5 microseconds each, against some 7 for a
//            call of sunrise_sunset(). Dates come in any order, and come out the same to the bit
//            whatever came before; one far from those kept starts afresh. One per thread: day()
//            updates what is kept.
//   Throws:  as sunrise_sunset() does: for the place, elevation and conditions at construction,
//            for the date at each call; a moved-from SunriseSunset throws std::logic_error.
class SunriseSunset {
 public:
  SunriseSunset(const Place& place, const Zone& zone, const Conditions& conditions = {});
  SunriseSunset(const Place& place, const Zone& zone, double elevation,
                const Conditions& conditions = {});
  ~SunriseSunset();
  SunriseSunset(SunriseSunset&&) noexcept;
  SunriseSunset& operator=(SunriseSunset&&) noexcept;
  SunriseSunset(const SunriseSunset&) = delete;
  SunriseSunset& operator=(const SunriseSunset&) = delete;

  [[nodiscard]] RiseSetDay day(std::chrono::year_month_day local_date);

 private:
  struct Search;
  std::unique_ptr<Search> search_;
};

// Whether the sun is up by the sunrise rule, as sunrise and sunset bound it.
//   Given:   place, instant and conditions, as sun() takes them.
//   Returns: when the conditions refract, whether the sun's upper limb stands on or above the
//            horizon: the limb's geometric elevation (the centre's plus the semidiameter)
//            refracted at its own elevation; otherwise whether the centre stands at or above
//            kConventionalSunriseElevation: the rule sunrise_sunset() follows
//            with the same conditions, so that the sun is up from each sunrise to its sunset, both
//            instants included (the rule allows 0.0001 degrees, a fraction of the engine's
//            accuracy, for the search's and a Site's last digits).
//   Throws:  as sun() does.
[[nodiscard]] bool is_up(const Place& place, Instant instant, const Conditions& conditions = {});
template <typename Duration>
[[nodiscard]] bool is_up(const Place& place, std::chrono::sys_time<Duration> instant,
                         const Conditions& conditions = {}) {
  return is_up(place, to_instant(instant), conditions);
}

// The sun's direction and whether it is up, from one computation: sun() and is_up() together.
//   Throws:  as sun() does.
[[nodiscard]] SunPosition sun_position(const Place& place, Instant instant,
                                       const Conditions& conditions = {});
template <typename Duration>
[[nodiscard]] SunPosition sun_position(const Place& place, std::chrono::sys_time<Duration> instant,
                                       const Conditions& conditions = {}) {
  return sun_position(place, to_instant(instant), conditions);
}

// The sun's angular semidiameter at an instant, degrees: 959.63 arcseconds at 1 au, the distance
// from the mean elements of the Earth's orbit (to about 0.0001 au, 0.1 arcsecond here).
//   Throws:  OutOfSpan for an instant outside 1900-2100.
[[nodiscard]] double semidiameter(Instant instant);
template <typename Duration>
[[nodiscard]] double semidiameter(std::chrono::sys_time<Duration> instant) {
  return semidiameter(to_instant(instant));
}

// A place's sun over time: one place and one set of conditions, many instants, as a sun tracker
// or a table of a day asks for them (the counterpart of Sky: one instant, many places).
//   Given:   place and conditions at construction, as sun() takes them; an instant at each call.
//   Returns: sun(place, instant, conditions), to within 0.0001 degrees (in practice a few
//            milliarcseconds), at any instant in the range, in any order.
//   Notes:   caches, at 0h TT of the days it was last asked about (any four in a row), the
//            Earth's position and velocity (heliocentric and barycentric) and the
//            celestial-to-intermediate matrix. Between two such nodes it interpolates the position
//            by a cubic Hermite fit of position and velocity (good to some tens of metres), the
//            velocity by that fit's derivative and the matrix linearly (good to about a
//            milliarcsecond); UT1, the pole, the Earth rotation angle and everything after them are
//            exact at each instant. Moving to another day costs one fresh evaluation (two after a
//            jump), some 0.3 microseconds each; a day at one-minute steps costs some 0.2
//            microseconds per position. One per thread: sun() updates the cache.
//   Throws:  as sun() does: for the place and conditions at construction, for the instant at
//            each call; a moved-from Site throws std::logic_error.
class Site {
 public:
  explicit Site(const Place& place, const Conditions& conditions = {});
  ~Site();
  Site(Site&&) noexcept;
  Site& operator=(Site&&) noexcept;
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;

  [[nodiscard]] Direction sun(Instant instant);
  template <typename Duration>
  [[nodiscard]] Direction sun(std::chrono::sys_time<Duration> instant) {
    return sun(to_instant(instant));
  }

  // Many instants in one call.
  //   Given:   instants, in any order; out, one direction for each instant.
  //   Returns: in out[i], sun(instants[i]): the very numbers of one call at a time, at the same
  //            cost per position.
  //   Throws:  before anything is written to out: std::invalid_argument naming "out" when its size
  //            is not that of instants, OutOfSpan for an instant outside 1900-2100, and
  //            std::logic_error for a moved-from Site.
  void sun(std::span<const Instant> instants, std::span<Direction> out);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

// The sky at one instant, for the sun from many places, as a field of heliostats or a map of
// sun positions asks for it (the counterpart of Site: one place, many instants).
//   Given:   instant (UTC) at construction; at each call place and conditions, as sun() takes them.
//   Returns: sun(place, instant, conditions), as accurate (about an arcsecond): the very same
//            numbers without a dut1, within 0.00002 degrees of them with one.
//   Notes:   construction evaluates in full, once, what changes slowly: the Earth's position and
//            velocity, the celestial-to-intermediate matrix, the IERS's UT1 and pole and the
//            Earth rotation angle, some 0.5 microseconds. Each call then computes only what
//            depends on the observer: conditions.dut1 turns the Earth further by the rotation
//            angle's rate, then come the observer's position and motion, light time, aberration,
//            the diurnal parallax and refraction, some 0.15 microseconds (a third of sun()'s
//            cost). Where TT follows UT1 (before 1962 and after the leap-second table) the slow
//            state is taken at the IERS's UT1: the sun moves by under 0.00002 degrees in 0.9 s.
//            Immutable once made: any number of threads may call sun() on one Sky at once; copies
//            share the state, and a moved-from Sky remains a copy.
//   Throws:  the constructor OutOfSpan for an instant outside 1900-2100; sun()
//            std::invalid_argument naming the argument, as sun() does.
class Sky {
 public:
  explicit Sky(Instant instant);
  template <typename Duration>
  explicit Sky(std::chrono::sys_time<Duration> instant) : Sky(to_instant(instant)) {}
  // Declared so that a move copies: no Sky is ever left without its state.
  Sky(const Sky&) = default;
  Sky& operator=(const Sky&) = default;
  ~Sky() = default;

  [[nodiscard]] Direction sun(const Place& place, const Conditions& conditions = {}) const;

  // Many places in one call, as a field or a map asks for them.
  //   Given:   places, in any order; out, one direction for each place; the conditions of them
  //            all.
  //   Returns: in out[i], sun(places[i], conditions): the very numbers of one call at a time, at
  //            the same cost per place.
  //   Throws:  before anything is written to out: std::invalid_argument naming "out" when its
  //            size is not that of places, the first bad place by its index
  //            ("places[3].latitude"), or the conditions as sun() does.
  void sun(std::span<const Place> places, std::span<Direction> out,
           const Conditions& conditions = {}) const;

 private:
  struct State;
  std::shared_ptr<const State> state_;

  Direction observed(const Place& place, const Conditions& conditions) const;
};

}  // namespace meridane::precise
