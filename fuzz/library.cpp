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
//   number, as the calculator holds it;
// - instants and offsets, read from two more numbers as counts saturated at the ends of their
//   types (so that Instant::min() and seconds::max() come up): the zones and the classic engine's
//   sun at an instant refuse exactly what their headers say (an offset beyond 18 hours, a reading
//   that would overflow, a date beyond the years, the last as meridane::OutOfSpan) and answer
//   everything else.
#include <algorithm>
#include <chrono>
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
#include "meridane/zone.hpp"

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

// What a call did: returned, refused its arguments, stopped at a step, or refused an instant
// beyond the years.
enum class Outcome { returned, refused, step_error, out_of_span };

Outcome outcome_of(const std::string& call, bool classic, const std::function<void()>& work) {
  try {
    work();
    return Outcome::returned;
  } catch (const std::invalid_argument&) {
    return Outcome::refused;
  } catch (const OutOfSpan&) {
    return Outcome::out_of_span;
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

// A double as a count of a duration, saturated at the ends of its type (NaN is none).
template <typename Duration>
Duration saturated(double value) {
  using Limits = std::numeric_limits<typename Duration::rep>;
  if (std::isnan(value)) return Duration(0);
  if (value <= static_cast<double>(Limits::min())) return Duration::min();
  if (value >= static_cast<double>(Limits::max())) return Duration::max();
  return Duration(static_cast<typename Duration::rep>(value));
}

// A zone with a daylight-saving rule and no table: Toronto's rule from the first instant to the
// last, as a TZif file of version 2 with one local time type and its footer.
Zone rule_zone() {
  std::string header = "TZif2" + std::string(15, '\0');
  // The counts: UT and standard indicators, leap seconds, transitions, types (1), abbreviation
  // characters (4), each four bytes big-endian.
  for (const int count : {0, 0, 0, 0, 1, 4}) {
    header += std::string(3, '\0') + static_cast<char>(count);
  }
  // The one type: -18000 s, not daylight-saving time, abbreviation at 0; then "EST".
  const std::string type = std::string("\xff\xff\xb9\xb0", 4) + '\0' + '\0' + "EST" + '\0';
  return Zone::from_tzif(header + type + header + type + "\nEST5EDT,M3.2.0,M11.1.0\n", "Test/Rule");
}

// NaN is not within a pole either.
bool within_pole(double value) { return std::fabs(value) <= 90; }

// The zones and the classic engine's sun at an instant, on an instant and an offset from the
// ends of their types as often as from anywhere.
void instants_case(Numbers& numbers, const Place& place) {
  using namespace std::chrono;
  const Instant instant{saturated<microseconds>(numbers.next())};
  const auto offset = saturated<seconds>(numbers.next());
  const microseconds since_epoch = instant.time_since_epoch();
  const auto inside = [&](days room) {
    return since_epoch > Instant::min().time_since_epoch() + room &&
           since_epoch < Instant::max().time_since_epoch() - room;
  };
  const bool offset_fine =
      offset >= -Zone::kWidestFixedOffset && offset <= Zone::kWidestFixedOffset;

  std::optional<Zone> fixed;
  const Outcome fixed_outcome =
      outcome_of("Zone::fixed", false, [&] { fixed = Zone::fixed(offset); });
  check_outcome("Zone::fixed", fixed_outcome, offset_fine);
  for (const Zone& zone : {fixed.value_or(Zone::utc()), rule_zone()}) {
    const std::string call = "Zone " + zone.name();
    const seconds in_force = zone.offset_at(instant);
    require(abs(in_force) < hours(25), call + ": offset_at within 25 hours of UTC");
    std::optional<LocalTime> reading;
    check_outcome(call + "::local_time",
                  outcome_of(call, false, [&] { reading = zone.local_time(instant); }),
                  inside(days(1)));
    if (reading) {
      require(reading->time_since_epoch() == since_epoch + in_force,
              call + ": local_time is the instant at its offset");
    }
    const LocalTime asked = reading.value_or(LocalTime{since_epoch});
    std::optional<std::vector<Instant>> instants;
    check_outcome(call + "::instants_of",
                  outcome_of(call, false, [&] { instants = zone.instants_of(asked); }),
                  asked.time_since_epoch() > LocalTime::min().time_since_epoch() + days(3) &&
                      asked.time_since_epoch() < LocalTime::max().time_since_epoch() - days(3));
    for (const Instant each : instants.value_or(std::vector<Instant>{})) {
      require(zone.local_time(each) == asked, call + ": instants_of reads back as the reading");
    }
    if (reading && instants) {
      require(std::find(instants->begin(), instants->end(), instant) != instants->end(),
              call + ": the instant is among the instants of its own reading");
    }
    // The date exists on std::chrono's calendar, or is refused.
    const local_days date = floor<days>(asked);
    const bool on_calendar = reading && date >= local_days{year::min() / 1 / 1} &&
                             date <= local_days{year::max() / 12 / 31};
    std::optional<year_month_day> date_of;
    check_outcome(call + "::date_of",
                  outcome_of(call, false, [&] { date_of = zone.date_of(instant); }), on_calendar);
    if (date_of) require(local_days{*date_of} == date, call + ": date_of is the reading's date");
  }

  // The classic engine's sun at the instant: refused for an offset beyond 18 hours, beyond its
  // years exactly when the local date is, and otherwise the sun.
  const bool place_fine = within_pole(place.latitude) && classic_number(place.longitude);
  const microseconds first = sys_days{year{classic::kFirstYear} / 1 / 1}.time_since_epoch();
  const microseconds after_last = sys_days{year{classic::kLastYear + 1} / 1 / 1}.time_since_epoch();
  const bool in_years =
      offset_fine && since_epoch >= first - offset && since_epoch < after_last - offset;
  std::optional<Direction> sun;
  const Outcome sun_outcome = outcome_of("classic::sun at an instant", true,
                                         [&] { sun = classic::sun(place, instant, offset); });
  if (!place_fine || !offset_fine) {
    require(sun_outcome == Outcome::refused, "classic::sun at an instant: bad arguments taken");
  } else {
    require(sun_outcome == (in_years ? Outcome::returned : Outcome::out_of_span),
            "classic::sun at an instant: out of span exactly beyond the years");
  }
  if (sun) check_direction("classic::sun at an instant", *sun, true);
}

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
  // The offset in seconds, as the library takes it: any count the double's value gives, huge ones
  // included (the classic engine takes any offset at a clock time).
  const auto offset = saturated<std::chrono::seconds>(numbers.next());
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
                           [&] {
                             strike = geometry::surface_strike(sun_given, {tilt, slope});
                           }),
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
                           [&] {
                             sun = classic::sun(place, day_given, {hours, minutes}, offset);
                           }),
                place_fine && day_fine && classic_number(hours) && classic_number(minutes));
  if (sun) check_direction("classic::sun", *sun, true);

  std::optional<classic::RiseSet> times;
  check_outcome(
      "classic::sunrise_sunset",
      outcome_of(
          "classic::sunrise_sunset", true,
          [&] { times = classic::sunrise_sunset(place, day_given, offset, rise_elevation); }),
      place_fine && day_fine && classic_number(rise_elevation));
  if (times) {
    for (const classic::ClockTime& event : {times->sunrise, times->sunset}) {
      require(event.hours >= 0 && event.hours < 24 && event.hours == std::floor(event.hours),
              "classic::sunrise_sunset: whole clock hours within [0, 24)");
      require(
          event.minutes >= 0 && event.minutes < 60 && event.minutes == std::floor(event.minutes),
          "classic::sunrise_sunset: whole minutes within [0, 60)");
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
    classic_strike = classic::surface_strike(classic_sun, {tilt, slope});
  });
  require(strike_outcome != Outcome::step_error, "classic::surface_strike: no step fails");
  check_outcome("classic::surface_strike", strike_outcome,
                classic_sun_fine && classic_number(tilt) && classic_number(slope));
  if (classic_strike) check_strike("classic::surface_strike", *classic_strike, true);

  instants_case(numbers, place);
}

}  // namespace meridane::fuzz
