// The choice of engine: the classic engine (the calculator's method and arithmetic) or the
// precise one (ERFA, to about an arcsecond), behind one small callable, so that a program asks for
// the sun at an instant the same way whichever engine answers.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "meridane/precise.hpp"
#include "meridane/types.hpp"
#include "meridane/zone.hpp"

namespace meridane {

enum class Engine { classic, precise };

// The engine's name: "classic" or "precise".
[[nodiscard]] std::string_view to_string(Engine engine) noexcept;

// Given "classic" or "precise" (to_string's names). Returns the engine, or nothing for any other
// text.
[[nodiscard]] std::optional<Engine> engine_named(std::string_view name) noexcept;

// The sun for one place by one engine, at any instant.
//   Given:   at construction the engine, the place (longitude east positive), the conditions
//            (the precise engine's; the classic engine takes none) and the clock the classic
//            engine reads an instant on (its method knows a month, a day and a clock time at an
//            offset: the zone's date, clock time and offset at each instant; UTC by default).
//   Returns: at each call, the sun's direction at the instant: precise::sun through a Site of
//            the place (within 0.0001 degrees of it, any instants in any order), or classic::sun
//            at the instant on the zone's clock.
//   Notes:   one per thread (a call updates the engine's cache). mirror_aim (the mirror's aim with
//            its cosine efficiency) and surface_strike work in the engine's precision: the
//            calculator's for the classic engine, meridane::geometry's double precision for the
//            precise one.
//   Throws:  at construction, std::invalid_argument for a bad place or conditions, and for
//            conditions other than the defaults (or the defaults with refraction off) with the
//            classic engine; at each call, as the engine's sun does for the instant: OutOfSpan
//            for an instant beyond the engine's years (the classic engine's 1 to 9999 on the
//            zone's calendar, the precise engine's 1900-2100).
class Sun {
 public:
  Sun(Engine engine, const Place& place, const precise::Conditions& conditions = {},
      Zone clock = {});
  ~Sun();
  Sun(Sun&&) noexcept;
  Sun& operator=(Sun&&) noexcept;
  Sun(const Sun&) = delete;
  Sun& operator=(const Sun&) = delete;

  [[nodiscard]] Direction operator()(Instant instant);
  template <typename Duration>
  [[nodiscard]] Direction operator()(std::chrono::sys_time<Duration> instant) {
    return (*this)(to_instant(instant));
  }

  // The sun at the instant, as the call above gives it, and whether it is up then by the engine's
  // sunrise rule, so that a mirror, a surface or a tracker is aimed at it exactly from sunrise to
  // sunset: precise::is_up with this Sun's conditions, or for the classic engine the centre at or
  // above classic::kPresetElevation. tracking::single_axis takes the result as it is.
  [[nodiscard]] SunPosition position(Instant instant);
  template <typename Duration>
  [[nodiscard]] SunPosition position(std::chrono::sys_time<Duration> instant) {
    return position(to_instant(instant));
  }

  [[nodiscard]] std::optional<MirrorAim> mirror_aim(const Direction& sun,
                                                    const Direction& target) const;
  [[nodiscard]] std::optional<Strike> surface_strike(const Direction& sun,
                                                     const Surface& surface) const;

  [[nodiscard]] Engine engine() const noexcept { return engine_; }
  [[nodiscard]] const Place& place() const noexcept { return place_; }
  [[nodiscard]] const Zone& clock() const noexcept { return clock_; }

 private:
  struct State;
  Engine engine_;
  Place place_;
  precise::Conditions conditions_;
  Zone clock_;
  std::unique_ptr<State> state_;
};

// The twilights' lower bounds, the sun centre's geometric elevation in degrees, as the almanacs
// give them: civil twilight lasts from sunset until the centre is 6 degrees below the horizon
// (and from that before sunrise), nautical twilight to 12, astronomical twilight to 18.
inline constexpr double kCivilTwilight = -6;
inline constexpr double kNauticalTwilight = -12;
inline constexpr double kAstronomicalTwilight = -18;

// The light of the sky at an instant, by where the sun is.
enum class SkyLight {
  day,                    // the sun up by the engine's sunrise rule (SunPosition::is_up)
  civil_twilight,         // not up, its centre at or above kCivilTwilight
  nautical_twilight,      // lower, at or above kNauticalTwilight
  astronomical_twilight,  // lower, at or above kAstronomicalTwilight
  night,                  // lower still
};

// The sky's light with the sun where Sun::position (or precise::sun_position) gives it.
//   Notes:   the twilights' bounds read the centre's geometric elevation; the precise engine's
//            apparent one reads the same, since from precise::kUnrefractedBelow (-2 degrees) down
//            the two are one. So the light turns from day to civil twilight exactly at sunset by
//            the sunrise rule, and to night exactly when sunrise_sunset at -18 sets.
[[nodiscard]] SkyLight sky_light(const SunPosition& sun) noexcept;

}  // namespace meridane
