// The library's value types: an instant, a place on the Earth, a direction in the sky, a mirror's
// aim, the sun there with whether it is up, a surface and the sunlight on it, the sun's
// declination and equation of time for a day, and the range an argument must lie in. Plain
// structs of doubles, in degrees (and minutes of time for the equation of time), compared field
// by field. With them the one error of an instant or a date beyond an engine's years.
#pragma once

#include <chrono>
#include <optional>
#include <ratio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace meridane {

// An instant in UTC, to the microsecond. Like the system clock, it counts 86400 seconds a day: a
// leap second itself cannot be named, and TAI - UTC steps at the following midnight. Every
// function that takes an Instant also takes any std::chrono::sys_time (system_clock::now()
// included), rounded down to the microsecond.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// Any std::chrono::sys_time, as the Instant it falls in. A time beyond Instant's range (some
// 292,000 years either side of 1970) is taken as the nearer end of it, which every function
// refuses as beyond its years; a NaN of a floating-point clock is a std::invalid_argument.
template <typename Duration>
[[nodiscard]] constexpr Instant to_instant(std::chrono::sys_time<Duration> time) {
  using Rep = typename Duration::rep;
  using Period = typename Duration::period;
  if constexpr (std::chrono::treat_as_floating_point_v<Rep> ||
                std::ratio_greater_v<Period, std::micro>) {
    // A coarser unit's count is multiplied, a floating one's may be any size: the count in
    // microseconds is compared with the ends before it is made, so that it cannot overflow.
    const double count = std::chrono::duration<double, std::micro>(time.time_since_epoch()).count();
    if (count != count) throw std::invalid_argument("meridane::to_instant: time is NaN");
    if (count <= static_cast<double>(Instant::min().time_since_epoch().count())) {
      return Instant::min();
    }
    if (count >= static_cast<double>(Instant::max().time_since_epoch().count())) {
      return Instant::max();
    }
  }
  return std::chrono::floor<std::chrono::microseconds>(time);
}

// An instant or a date outside the years an engine covers (precise::kFirstYear to kLastYear,
// classic::kFirstYear to kLastYear), thrown by both engines and by every function that computes
// with one, so that a caller tells "outside the years" from a bad argument by its type.
//   what():      the function, and the instant or date it was given, in the library's words.
//   first_year(), last_year(): the engine's years, both included.
class OutOfSpan : public std::domain_error {
 public:
  OutOfSpan(const std::string& message, int first_year, int last_year)
      : std::domain_error(message), first_year_(first_year), last_year_(last_year) {}
  [[nodiscard]] int first_year() const noexcept { return first_year_; }
  [[nodiscard]] int last_year() const noexcept { return last_year_; }

 private:
  int first_year_;
  int last_year_;
};

// A place on the Earth, in degrees.
//   latitude:  north positive, [-90, 90]; beyond a pole a function refuses it.
//   longitude: EAST positive (ISO 6709, as maps give it), usually [-180, 180]; any finite value
//              is a meridian (190 is 170 west).
struct Place {
  double latitude = 0;
  double longitude = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

// A direction in the sky, in degrees.
//   elevation: above the horizon, [-90, 90] (negative below it).
//   bearing:   clockwise from true north, [0, 360): 0 north, 90 east, 180 south, 270 west.
// Results always lie in these ranges; as arguments any finite angles are taken.
struct Direction {
  double elevation = 0;
  double bearing = 0;
  friend bool operator==(const Direction&, const Direction&) = default;
};

// The aim of a heliostat's flat mirror that reflects the sun onto a target: the direction of the
// mirror's perpendicular (the way its reflecting face looks), a Direction, with its efficiency.
//   cosine_efficiency: the cosine of the sun's angle of incidence on the mirror, (0, 1]: the
//                      share of the sunlight it would catch facing the sun that it sends on; 1
//                      with the target in the sun, toward 0 as the target nears the opposite.
struct MirrorAim : Direction {
  double cosine_efficiency = 0;
  friend bool operator==(const MirrorAim&, const MirrorAim&) = default;
};

// The sun at an instant as an engine gives it, with whether it is up then, both from one
// computation, so that a sun of one set of conditions is never judged by another's rule.
//   direction: as the engine reports positions (the precise engine's apparent elevation unless
//              refraction is off, the classic engine's geometric one).
//   is_up:     whether the sun is up by the engine's sunrise rule (see precise::is_up), as its
//              sunrise and sunset bound the daylight: true from each sunrise to its sunset, both
//              instants included.
// (Made by its constructor, so that a braced pair of angles never reads as one: a call such as
// single_axis({30, 150}, mount) means the bare direction.)
struct SunPosition {
  constexpr SunPosition() noexcept = default;
  constexpr SunPosition(const Direction& direction_now, bool up) noexcept
      : direction(direction_now), is_up(up) {}

  Direction direction;
  bool is_up = false;
  friend bool operator==(const SunPosition&, const SunPosition&) = default;
};

// A flat surface (a roof, a wall, a panel), by the way its face looks, in degrees.
//   tilt:    its angle from the horizontal: 0 flat, 90 vertical, beyond 90 an overhang facing
//            down; any finite value.
//   azimuth: the bearing toward which its face looks, clockwise from true north (pvlib's
//            surface_azimuth: 180 faces south): the bearing of its upward perpendicular, which is
//            also the way its downward slope runs (the way a ball would roll); any finite value.
struct Surface {
  double tilt = 0;
  double azimuth = 180;
  friend bool operator==(const Surface&, const Surface&) = default;
};

// Sunlight on a flat surface.
//   angle:     degrees between the sun's rays and the plane of the surface, [0, 90]; 90 when the
//              sun stands on the surface's perpendicular.
//   percent:   the insolation factor, [0, 100]: the rate at which sunlight falls on the surface
//              as a percentage of the rate on a surface facing the sun, 100 times the sine of
//              angle.
//   incidence: the angle of incidence, degrees between the sun's rays and the surface's
//              perpendicular (its normal), [0, 90]: 90 - angle. The library's one meaning of
//              incidence, as a tracker's aim and a mirror's cosine efficiency use it.
struct Strike {
  double angle = 0;
  double percent = 0;
  double incidence = 90;
  friend bool operator==(const Strike&, const Strike&) = default;
};

// The sun on one day.
//   declination:      degrees north of the celestial equator, within about [-23.5, 23.5]; as an
//                     argument any value within [-90, 90].
//   equation_of_time: minutes of time, within about [-14.5, 16.5]: apparent (sundial) time
//                     minus mean (clock) time, positive when the sundial is ahead.
struct SolarDay {
  double declination = 0;
  double equation_of_time = 0;
  friend bool operator==(const SolarDay&, const SolarDay&) = default;
};

// A moment of the sun's day: when it comes and where the sun's centre then stands.
struct SkyEvent {
  Instant instant{};
  Direction sun{};
  friend bool operator==(const SkyEvent&, const SkyEvent&) = default;
};

// What a local date's daylight is. A date's daylight runs from its sunrise, the sun's first upward
// crossing within the date, to the sunset that ends it, the next downward crossing, even when that
// falls after local midnight (then on the next date's calendar). Each crossing is reported on one
// date's row at most: a sunset stays with the daylight it ends, on the row of that daylight's
// sunrise.
enum class Daylight {
  rises_and_sets,       // a sunrise within the date and the sunset that ends its daylight,
                        // within a day after the date's end at the latest
  sets_only,            // no sunrise on the date, which begins with the sun up, and a sunset
                        // within it that ends a daylight no earlier row reports (one that began
                        // before the date before, or with a second sunrise of the date before)
  rises_only,           // a sunrise within the date, and no sunset within a day after its end
  up_all_day,           // no crossing within the date, which the sun spends above the threshold
                        // (polar day for the sunrise rule), even when it sets after the date
  down_all_day,         // no crossing within the date, which the sun spends below the threshold
                        // (polar night for the sunrise rule)
  sets_for_day_before,  // no sunrise on the date, which begins with the sun up, and within it
                        // only the sunset that ends the date before's daylight, reported on that
                        // date's row: the date has no daylight of its own
};

// The enumerator's name: "rises_and_sets", "sets_only", "rises_only", "up_all_day",
// "down_all_day", "sets_for_day_before".
[[nodiscard]] constexpr std::string_view to_string(Daylight kind) noexcept {
  switch (kind) {
    case Daylight::rises_and_sets: return "rises_and_sets";
    case Daylight::sets_only: return "sets_only";
    case Daylight::rises_only: return "rises_only";
    case Daylight::up_all_day: return "up_all_day";
    case Daylight::down_all_day: return "down_all_day";
    case Daylight::sets_for_day_before: return "sets_for_day_before";
  }
  return "";
}

// A local date's sunrise, sunset and solar noon (the sun's upper transit of the meridian), as both
// engines give them. The directions are the sun's centre at those instants: for sunrise and sunset
// their bearings, for noon its elevation as the engine reports positions (the precise engine's
// apparent one unless refraction is off, the classic engine's geometric one).
//   sunrise: the first upward crossing within the date, set for rises_and_sets and rises_only.
//            With two sunrises on one date (a graze, or a clock that cuts the dates near the
//            time of sunrise) the first is the date's; the second and its sunset are on no row.
//   sunset:  for rises_and_sets the first downward crossing after the sunrise, on this date or
//            the next; for sets_only the one within the date. A date with a sunrise and two
//            sunsets thus reports the one that ends its own daylight: the earlier one belongs to
//            the previous date's row, whose daylight it ends.
//   noon:    the transit nearest to the local 12:00 of the date.
struct RiseSetDay {
  Daylight kind = Daylight::down_all_day;
  std::optional<SkyEvent> sunrise;
  std::optional<SkyEvent> sunset;
  std::optional<SkyEvent> noon;
  // From sunrise to sunset, when both are set.
  [[nodiscard]] std::optional<std::chrono::microseconds> day_length() const noexcept {
    if (!sunrise || !sunset) return std::nullopt;
    return sunset->instant - sunrise->instant;
  }
  friend bool operator==(const RiseSetDay&, const RiseSetDay&) = default;
};

// The values an argument may take: from low to high, each bound included unless marked open.
// Written [low, high] when both are included, (low, high) when neither is. NaN lies in no range.
struct Range {
  double low = 0;
  double high = 0;
  bool low_open = false;
  bool high_open = false;
  [[nodiscard]] constexpr bool contains(double value) const noexcept {
    const bool above_low = low_open ? value > low : value >= low;
    const bool below_high = high_open ? value < high : value <= high;
    return above_low && below_high;
  }
  friend bool operator==(const Range&, const Range&) = default;
};

// A latitude (or a declination), and a direction's elevation: pole to pole, degrees.
inline constexpr Range kLatitudes{-90, 90};
inline constexpr Range kElevations{-90, 90};

}  // namespace meridane
