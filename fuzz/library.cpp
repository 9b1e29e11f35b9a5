// Every public function of the library on arbitrary doubles: NaN, infinities, subnormals, huge
// values and ordinary angles alike. The input is a run of numbers, each a tag byte and its
// payload (below); missing numbers are 0. Rules checked for every call:
// - it returns, or throws std::invalid_argument for an argument that is not finite, beyond a pole,
//   or (in the classic engine) beyond the range of its numbers or not a date the calculator takes;
//   a classic call may instead throw classic::StepError, a std::domain_error that reads
//   "<message> in line <step>"; nothing else escapes;
// - a call whose arguments are all fine does not refuse them;
// - directions have elevations in [-90, 90] and bearings in [0, 360), strikes angles in [0, 90] and
//   percentages in [0, 100], rise and set times in [0, 24); every classic result is a 24-bit
//   number, as the calculator holds it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "arithmetic/fault.h"
#include "arithmetic/real.h"
#include "classic/date_entry.h"
#include "fuzz_cases.h"
#include "fuzz_numbers.h"
#include "meridane/classic.hpp"
#include "meridane/geometry.hpp"

namespace meridane::fuzz {
namespace {

bool is_real(double value) {
  return std::isfinite(value) && std::fabs(value) <= Real::largest().to_double() &&
         Real(value).to_double() == value;
}
// A double the classic engine takes: finite, and not rounding beyond its largest number.
bool classic_number(double value) {
  if (!std::isfinite(value)) return false;
  try {
    Real{value};
  } catch (const Fault&) {
    return false;
  }
  return true;
}

// What a call did: returned, refused its arguments, or stopped at a step.
enum class Outcome { returned, refused, step_error };

Outcome outcome_of(const std::string& call, bool classic, const std::function<void()>& work) {
  try {
    work();
    return Outcome::returned;
  } catch (const std::invalid_argument&) {
    return Outcome::refused;
  } catch (const classic::StepError& error) {
    require(classic, call + ": a step error outside the classic engine");
    const std::string expected_end = " in line " + std::to_string(error.step());
    const std::string message = error.what();
    require(message.size() > expected_end.size() &&
                message.compare(message.size() - expected_end.size(), expected_end.size(),
                                expected_end) == 0,
            call + ": a step error that names its step: " + message);
    return Outcome::step_error;
  }
}

void check_outcome(const std::string& call, Outcome outcome, bool arguments_fine) {
  if (arguments_fine) require(outcome != Outcome::refused, call + ": fine arguments refused");
  if (!arguments_fine) require(outcome == Outcome::refused, call + ": bad arguments taken");
}

void check_direction(const std::string& call, const Direction& d, bool classic) {
  require(d.elevation >= -90 && d.elevation <= 90, call + ": an elevation within [-90, 90]");
  require(d.bearing >= 0 && d.bearing < 360, call + ": a bearing within [0, 360)");
  if (classic) require(is_real(d.elevation) && is_real(d.bearing), call + ": 24-bit results");
}

void check_strike(const std::string& call, const Strike& s, bool classic) {
  // The calculator keeps a cosine of incidence that rounding carried a unit beyond 1.
  const double slack = classic ? 1e-4 : 0.0;
  require(s.angle >= 0 && s.angle <= 90 + slack, call + ": a strike angle within [0, 90]");
  require(s.percent >= 0 && s.percent <= 100 + slack, call + ": a percentage within [0, 100]");
  if (classic) require(is_real(s.angle) && is_real(s.percent), call + ": 24-bit results");
}

bool finite(double value) { return std::isfinite(value); }
// NaN is not within a pole either.
bool within_pole(double value) { return std::fabs(value) <= 90; }

}  // namespace

void library_case(std::string_view input) {
  Numbers numbers(input);
  const Direction sun_given{numbers.next(), numbers.next()};
  const Direction target{numbers.next(), numbers.next()};
  const double tilt = numbers.next();
  const double slope = numbers.next();
  const double month = numbers.next();
  const double day_of_month = numbers.next();
  const Place place{numbers.next(), numbers.next()};
  const SolarDay day_given{numbers.next(), numbers.next()};
  const double offset = numbers.next();
  const double hours = numbers.next();
  const double minutes = numbers.next();
  const double rise_elevation = numbers.next();

  const bool sun_finite = finite(sun_given.elevation) && finite(sun_given.bearing);
  const bool target_finite = finite(target.elevation) && finite(target.bearing);

  std::optional<Direction> aim;
  check_outcome(
      "mirror_aim",
      outcome_of("mirror_aim", false, [&] { aim = geometry::mirror_aim(sun_given, target); }),
      sun_finite && target_finite);
  if (aim) check_direction("mirror_aim", *aim, false);

  std::optional<Strike> strike;
  check_outcome("surface_strike",
                outcome_of("surface_strike", false,
                           [&] { strike = geometry::surface_strike(sun_given, tilt, slope); }),
                sun_finite && finite(tilt) && finite(slope));
  if (strike) check_strike("surface_strike", *strike, false);

  // The classic engine: a date, the sun and the rise and set, then the geometry on its sun.
  const bool date_fine = classic_number(month) && classic_number(day_of_month) &&
                         is_accepted_date(Real(month), Real(day_of_month));
  std::optional<SolarDay> day;
  const Outcome date_outcome = outcome_of("classic::solar_day", true,
                                          [&] { day = classic::solar_day(month, day_of_month); });
  require(date_outcome != Outcome::step_error, "classic::solar_day: no step fails");
  check_outcome("classic::solar_day", date_outcome, date_fine);
  if (day) {
    require(is_real(day->declination) && is_real(day->equation_of_time),
            "classic::solar_day: 24-bit results");
    require(std::fabs(day->declination) < 24 && std::fabs(day->equation_of_time) < 17,
            "classic::solar_day: the sun's own declination and equation of time");
  }

  const bool place_fine = within_pole(place.latitude) && classic_number(place.longitude);
  const bool day_fine =
      within_pole(day_given.declination) && classic_number(day_given.equation_of_time);
  std::optional<Direction> sun;
  check_outcome("classic::sun",
                outcome_of("classic::sun", true,
                           [&] { sun = classic::sun(place, day_given, offset, hours, minutes); }),
                place_fine && day_fine && classic_number(offset) && classic_number(hours) &&
                    classic_number(minutes));
  if (sun) check_direction("classic::sun", *sun, true);

  std::optional<classic::RiseSet> times;
  check_outcome(
      "classic::sunrise_sunset",
      outcome_of(
          "classic::sunrise_sunset", true,
          [&] { times = classic::sunrise_sunset(place, day_given, offset, rise_elevation); }),
      place_fine && day_fine && classic_number(offset) && classic_number(rise_elevation));
  if (times) {
    for (const double event : {times->sunrise, times->sunset}) {
      require(event >= 0 && event < 24, "classic::sunrise_sunset: clock hours within [0, 24)");
    }
  }

  // The geometry on the classic sun when there is one, else on the sun as given.
  const Direction classic_sun = sun.value_or(sun_given);
  const bool classic_sun_fine =
      classic_number(classic_sun.elevation) && classic_number(classic_sun.bearing);
  std::optional<Direction> classic_aim;
  check_outcome(
      "classic::mirror_aim",
      outcome_of("classic::mirror_aim", true,
                 [&] { classic_aim = classic::mirror_aim(classic_sun, target); }),
      classic_sun_fine && classic_number(target.elevation) && classic_number(target.bearing));
  if (classic_aim) check_direction("classic::mirror_aim", *classic_aim, true);

  std::optional<Strike> classic_strike;
  const Outcome strike_outcome = outcome_of("classic::surface_strike", true, [&] {
    classic_strike = classic::surface_strike(classic_sun, tilt, slope);
  });
  require(strike_outcome != Outcome::step_error, "classic::surface_strike: no step fails");
  check_outcome("classic::surface_strike", strike_outcome,
                classic_sun_fine && classic_number(tilt) && classic_number(slope));
  if (classic_strike) check_strike("classic::surface_strike", *classic_strike, true);
}

}  // namespace meridane::fuzz
