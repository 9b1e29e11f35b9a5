// The classic engine: the calculator's own method and 24-bit arithmetic, so that every result is
// the very number the interactive calculator computes for the same input. Each double argument is
// taken as the calculator's number (24 significant bits) nearest to it, every step is the
// calculator's step in its order, and each result is that number as a double; a result passed
// back in (a SolarDay, a sun Direction) is taken again exactly as it came out.
//
// Units follow the library, not the calculator's screen: longitude EAST positive (the calculator
// asks for it west positive; the two are exact negations), the equation of time in minutes of time
// (the calculator holds degrees of arc, four minutes each; an exact scaling), the clock's offset
// from UTC in seconds (the calculator takes hours: the offset in hours is seconds / 3600). Results
// are shown by the calculator rounded to the tenth, upward at the half; the values here are
// unrounded.
//
// Every function is a pure function of its arguments, safe to call from several threads at once.
// Nothing here prints or ends the process. Bad arguments throw std::invalid_argument naming the
// argument: NaN, an infinity, a magnitude beyond the calculator's numbers (about 1.7e38), a
// latitude or declination beyond a pole. An instant or date whose local year lies outside
// kFirstYear to kLastYear throws meridane::OutOfSpan. A step without a result throws StepError.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "meridane/types.hpp"
#include "meridane/zone.hpp"

namespace meridane::classic {

// The years of the instants the classic engine reads (its method knows a month and a day, not the
// year, so any year of the proleptic Gregorian calendar with four digits is taken).
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

// A step of the calculation without a result, where the calculator stops with an error message:
// what() is that message, e.g. "Overflow in line 840", and step() the step's number. Met only
// with absurd inputs: clock times beyond about 1e37 hours (840, in sun), or a longitude and an
// equation of time both near the calculator's largest numbers (740, in sunrise_sunset).
class StepError : public std::domain_error {
 public:
  StepError(const std::string& message, int step);
  [[nodiscard]] int step() const noexcept { return step_; }

 private:
  int step_;
};

// The calculator's preset solar elevation of sunrise and sunset, degrees: 0.5 below the horizon
// for refraction and 0.25 because official times refer to the upper edge of the disk.
inline constexpr double kPresetElevation = -0.75;

// A time on the calculator's clock, as it is typed and shown: hours and minutes.
//   hours:   as an argument any value, not range-checked: negative or huge times wrap into the
//            day; as a result whole hours [0, 24).
//   minutes: as an argument any value: 60 or more carry into the hour, a fraction is a fraction
//            of a minute; as a result whole minutes [0, 60).
struct ClockTime {
  double hours = 0;
  double minutes = 0;
  friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// Sunrise and sunset on the clock, each rounded to the nearest minute as the calculator shows
// them (4:36 is {4, 36}).
struct RiseSet {
  ClockTime sunrise;
  ClockTime sunset;
  friend bool operator==(const RiseSet&, const RiseSet&) = default;
};

// The sun's declination and equation of time for a date, from the calculator's ten-day table.
//   Given:   month 1 to 12 and day 1 to 31, bounds included. Neither whether the day exists in
//            the month nor whether the numbers are whole is checked: 31 February is 3 March, a
//            fraction of a month counts for nothing, a fraction of a day is interpolated. There
//            are no leap years.
//   Returns: declination in degrees and equation of time in minutes (see SolarDay).
//   Throws:  std::invalid_argument for a date the calculator refuses, or a bad number.
[[nodiscard]] SolarDay solar_day(double month, double day);

// The sun's elevation and bearing at a clock time.
//   Given:   place (degrees, longitude east positive); day (a solar_day result, or any
//            declination and equation of time); clock, the time on the clock (see ClockTime);
//            utc_offset, the offset of the clock from UTC (local time = UTC + offset; 0 for UTC
//            itself, std::chrono::hours(-5) for Eastern Standard Time), any whole seconds.
//   Returns: the direction toward the centre of the sun's disk, geometric (no refraction).
//   Notes:   at and near the zenith and nadir, where rounding carries the calculator's sines to
//            or a hair beyond 1, the elevation is +-90 and the bearing that of the sun's side of
//            the meridian (180 or 0) or due east or west.
//   Throws:  StepError "Overflow in line 840" for a clock time beyond about 1e37 hours;
//            std::invalid_argument for a bad number.
[[nodiscard]] Direction sun(const Place& place, const SolarDay& day, const ClockTime& clock,
                            std::chrono::seconds utc_offset);

// The sun at an instant, read as the calculator's inputs: the local date's month and day and the
// clock time at the offset, as a user would type them.
//   Given:   place; instant (UTC, any std::chrono::sys_time); utc_offset (local time = UTC +
//            offset, within Zone::kWidestFixedOffset either way), or the zone whose offset at the
//            instant is taken.
//   Returns: sun(place, solar_day(month, day), {whole hours of the clock time, the rest in
//            minutes}, offset).
//   Throws:  std::invalid_argument for a bad place or an offset beyond 18 hours ("utc_offset");
//            OutOfSpan for an instant whose local date lies outside the years kFirstYear to
//            kLastYear.
[[nodiscard]] Direction sun(const Place& place, Instant instant, std::chrono::seconds utc_offset);
template <typename Duration>
[[nodiscard]] Direction sun(const Place& place, std::chrono::sys_time<Duration> instant,
                            std::chrono::seconds utc_offset) {
  return sun(place, to_instant(instant), utc_offset);
}
[[nodiscard]] Direction sun(const Place& place, Instant instant, const Zone& zone);
template <typename Duration>
[[nodiscard]] Direction sun(const Place& place, std::chrono::sys_time<Duration> instant,
                            const Zone& zone = {}) {
  return sun(place, to_instant(instant), zone);
}

// The clock times at which the centre of the sun's disk stands at an elevation, rising and setting.
//   Given:   place, day and utc_offset as for sun; elevation in degrees (kPresetElevation for the
//            usual sunrise, -6, -12, -18 for civil, nautical and astronomical twilight).
//   Returns: the times at that offset (see RiseSet); empty when the sun stays above or below the
//            elevation all day, and at the poles.
//   Throws:  StepError "Overflow in line 740" when the longitude less the equation of time (in
//            degrees) exceeds the calculator's numbers; std::invalid_argument for a bad number.
[[nodiscard]] std::optional<RiseSet> sunrise_sunset(const Place& place, const SolarDay& day,
                                                    std::chrono::seconds utc_offset,
                                                    double elevation);

// The calculator's solar noon: the clock hour at which the sun crosses the meridian by its method,
// 12 h less the equation of time less the longitude's offset (a fifteenth of it, in hours), at
// the clock's offset, in hours; not wrapped into [0, 24), nor rounded to the minute.
//   Given:   place, day and utc_offset as for sun.
//   Throws:  std::invalid_argument for a bad number.
[[nodiscard]] double solar_noon(const Place& place, const SolarDay& day,
                                std::chrono::seconds utc_offset);

// Sunrise, sunset and solar noon on a local date by the calculator's method, placed on the dates
// by the daylight rule (see meridane::RiseSetDay).
//   Given:   place; local_date on the zone's calendar (years kFirstYear to kLastYear), whose month
//            and day pick the calculator's solar day and whose offset at 12:00 is the clock's;
//            elevation of the centre, degrees (kPresetElevation for the usual sunrise).
//   Returns: the calculator's clock times of sunrise, sunset and noon (sunrise_sunset and
//            solar_noon above, to the minute and unrounded), each read on the calendar of the
//            date whose solar day gave it. The method's transit recurs at one clock time each
//            day; a date's is the one nearest its 12:00, its sunrise the one within 12 hours
//            before that transit (so on the day before when it comes before midnight), its
//            sunset the one within 12 hours after it (on the next date past midnight). Those
//            daylights are then placed by the daylight rule of the precise engine: the sunrise
//            is the first within the date (computed for this date or, when it falls there, for a
//            neighbour), the sunset the one that ends the same daylight. The directions are
//            sun()'s at those clock times on that solar day: geometric, the bearings for sunrise
//            and sunset, the elevation for noon. The method gives every daylight both ends, so
//            the kind is never Daylight::rises_only.
//   Notes:   the method works out each date's sun on its own, so that neighbouring dates may
//            disagree: a sunset past midnight by one date's numbers may fall on a date whose own
//            numbers keep the sun up all day. The sunset stays with the daylight it ends, and
//            the date, with no daylight of its own, is Daylight::sets_for_day_before; a date with
//            nothing crossing within it is up or down all day as its own numbers say.
//   Throws:  std::invalid_argument naming "local_date" for a date that is not valid or one the
//            zone skipped, or for a bad number; OutOfSpan for a date outside the years.
[[nodiscard]] RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                                        const Zone& zone, double elevation = kPresetElevation);

// The calculator's aim of a heliostat's mirror (see meridane::geometry::mirror_aim for the
// geometry).
//   Given:   sun and target in degrees; both are turned into radians as the calculator turns a
//            typed angle (times its pi / 180).
//   Returns: the mirror's perpendicular, in the calculator's arithmetic, with its cosine
//            efficiency (which the calculator does not work out) in double precision, as
//            tracking::cosine_efficiency gives it; empty when the sum of the unit vectors toward
//            the sun and the target is exactly zero (the target opposite the sun).
//   Notes:   a perpendicular due east or west (no north component) has bearing 90 or 270, one
//            straight up or down (no horizontal length) bearing 0: the calculator's divisions by
//            zero, mended. The calculator's own sun position hands its mirror dialogue its
//            unrounded radians, so an aim from sun()'s degrees can differ from what that dialogue
//            shows in the last digit, rarely (about 1 in 7000 suns) by a shown tenth.
//   Throws:  std::invalid_argument for a bad number.
[[nodiscard]] std::optional<MirrorAim> mirror_aim(const Direction& sun, const Direction& target);

// The calculator's strike angle and insolation on a tilted surface (see
// meridane::geometry::surface_strike for the geometry).
//   Given:   sun in degrees; the surface's tilt and azimuth in degrees (see meridane::Surface; the
//            calculator asks for the azimuth as the bearing of the downward slope), turned into
//            radians as for mirror_aim.
//   Returns: the strike angle and the percentage, and the incidence 90 - angle; empty when the sun
//            lights the other face.
//   Notes:   a cosine of incidence that rounding carries a unit beyond 1 is a strike angle of 90,
//            and the percentage a unit above 100, as the calculator computes it. The same note on
//            sun()'s degrees as for mirror_aim.
//   Throws:  std::invalid_argument naming the field ("surface.azimuth") for a bad number.
[[nodiscard]] std::optional<Strike> surface_strike(const Direction& sun, const Surface& surface);

}  // namespace meridane::classic
