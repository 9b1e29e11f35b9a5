// A local date's daylight: its sunrise, the sunset that ends it, and its solar noon.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "daylight/daylight_rule.h"
#include "meridane/precise.hpp"
#include "precise/apparent_place.h"
#include "precise/arguments.h"
#include "precise/crossing_search.h"
#include "precise/observed_sun.h"
#include "precise/refraction.h"
#include "precise/sky_state.h"
#include "precise/time_scales.h"

namespace meridane::precise {
namespace {

using std::chrono::hours;
using std::chrono::microseconds;

// Half-hour samples: the sun's elevation has one maximum and one minimum a day, so a sample
// step of half an hour brackets every extremum between its neighbours.
constexpr double kSampleSeconds = 1800;

// The crossings to a tenth of a millisecond: far inside the second asked for, and cheap, since
// the refinement converges faster than linearly.
constexpr double kToleranceSeconds = 1e-4;

// The sun's semidiameter at 1 au, arcseconds (the IAU's nominal solar radius).
constexpr double kSemidiameterAtOneAu = 959.63;

// Solar noon: the hour angle's Newton steps, each good to a few milliseconds after the second.
constexpr int kTransitSteps = 4;
// The sun's hour angle advances by about this many radians per second of time.
constexpr double kHourAngleRate = ERFA_D2PI / ERFA_DAYSEC;

// "2011-12-30", for messages.
std::string iso_date(std::chrono::year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

void require_local_date(std::chrono::year_month_day local_date) {
  if (!local_date.ok()) {
    throw std::invalid_argument("meridane::precise: local_date must be a valid calendar date");
  }
  const int year = static_cast<int>(local_date.year());
  if (year < kFirstYear || year > kLastYear) {
    std::ostringstream message;
    message << "meridane::precise: the local_date's year " << year
            << " lies outside 1900 to 2100, the span of the Earth ephemeris";
    throw OutOfSpan(message.str(), kFirstYear, kLastYear);
  }
}

Instant after(Instant start, double seconds) {
  return start + microseconds{std::llround(seconds * 1e6)};
}

double seconds_between(Instant from, Instant to) {
  return std::chrono::duration<double>(to - from).count();
}

// The semidiameter, degrees, at any instant the searches reach (a few days beyond the span).
double semidiameter_near_span(Instant instant) {
  // Days from J2000.0 and the mean anomaly of the Earth's orbit (Astronomical Almanac's low
  // precision formulae for the sun, good to 0.0001 au over two centuries either way).
  const double days_since_j2000 =
      seconds_between(Instant{std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} + hours{12}},
                      instant) /
      ERFA_DAYSEC;
  const double mean_anomaly = (357.529 + 0.98560028 * days_since_j2000) * ERFA_DD2R;
  const double distance =
      1.00014 - 0.01671 * std::cos(mean_anomaly) - 0.00014 * std::cos(2 * mean_anomaly);
  return kSemidiameterAtOneAu / distance / 3600;
}

// The sun for one place, by the Site where it answers and in full just outside.
class PlaceSun {
 public:
  PlaceSun(const Place& place, const Conditions& conditions)
      : observer_(observer_at(place, conditions.height)),
        conditions_(conditions),
        site_(place, conditions) {}

  Direction operator()(Instant instant) {
    // The Site answers within the supported span; the search's samples reach just outside it.
    if (is_supported(instant)) return site_.sun(instant);
    return exact_sun(observer_, instant, conditions_);
  }

 private:
  Observer observer_;
  Conditions conditions_;
  Site site_;
};

// The sun's local hour angle at an instant, radians (-pi, pi]: the Earth rotation angle and the
// observer's longitude (its meridian within half a turn, so that a longitude of any size keeps
// the rotation's fraction of a turn) less the sun's apparent right ascension from the CIO.
double hour_angle(const Observer& observer, Instant instant, std::optional<double> dut1) {
  const TimeScales scales = time_scales(instant, dut1);
  const IntermediatePlace sun = geocentric_sun(sky_state(scales.tt));
  const double angle = earth_rotation_angle(scales.ut1) + observer.longitude - sun.right_ascension;
  return std::remainder(angle, ERFA_D2PI);
}

// The transit nearest to an instant: Newton's steps on the hour angle.
Instant transit_near(const Observer& observer, Instant guess, std::optional<double> dut1) {
  Instant instant = guess;
  for (int step = 0; step < kTransitSteps; ++step) {
    instant = after(instant, -hour_angle(observer, instant, dut1) / kHourAngleRate);
  }
  return instant;
}

// A crossing of the threshold: its instant and whether the sun rises through it.
using TimedCrossing = std::pair<Instant, bool>;

// Appends the crossings of a height over a span of instants.
template <typename Height>
void add_crossings(const Height& height_at, Instant start, Instant end,
                   std::vector<TimedCrossing>& crossings) {
  const auto height = [&](double seconds) { return height_at(after(start, seconds)); };
  for (const Crossing& crossing :
       find_crossings(height, seconds_between(start, end), kSampleSeconds, kToleranceSeconds)) {
    crossings.emplace_back(after(start, crossing.time), crossing.upward);
  }
}

// The spells of the sun above the threshold from its crossings: in time order, a downward crossing
// first ends a spell that rose before them, an upward one last begins one that has not set.
std::vector<daylight::Spell> spells_of(std::vector<TimedCrossing> crossings) {
  std::sort(crossings.begin(), crossings.end());
  std::vector<daylight::Spell> spells;
  for (const auto& [instant, rising] : crossings) {
    if (rising) {
      spells.push_back({instant, std::nullopt});
    } else if (!spells.empty() && !spells.back().set) {
      spells.back().set = instant;
    } else {
      spells.push_back({std::nullopt, instant});
    }
  }
  return spells;
}

// The span of the date before a date, or of the one before that where the zone skipped it.
std::optional<LocalDay> day_before(const Zone& zone, std::chrono::year_month_day date) {
  const std::chrono::sys_days day{date};
  if (auto span = zone.day(std::chrono::year_month_day{day - std::chrono::days{1}})) return span;
  return zone.day(std::chrono::year_month_day{day - std::chrono::days{2}});
}

// The search of one date, by the sunrise rule (no elevation) or at the centre's geometric
// elevation.
RiseSetDay search_day(const Place& place, std::chrono::year_month_day local_date, const Zone& zone,
                      std::optional<double> elevation, const Conditions& conditions) {
  require_place(place);
  require_conditions(conditions);
  require_local_date(local_date);
  const std::optional<LocalDay> span = zone.day(local_date);
  if (!span) {
    std::ostringstream message;
    message << "meridane::precise: local_date " << iso_date(local_date) << " is a date that "
            << zone.name() << " skipped";
    throw std::invalid_argument(message.str());
  }

  // The rule's threshold: the upper limb on the horizon, its own elevation refracted by the
  // air, or the centre at a geometric elevation (the conventional one when the air refracts
  // nothing). The search follows the geometric sun either way.
  const bool upper_limb = !elevation && refracts(conditions);
  const double threshold = elevation.value_or(upper_limb ? 0.0 : kConventionalSunriseElevation);
  Conditions searched = conditions;
  searched.refraction = Refraction::off;
  PlaceSun sun(place, searched);
  const auto height_at = [&](Instant instant) {
    const double centre = sun(instant).elevation;
    if (!upper_limb) return centre - threshold;
    const double limb = centre + semidiameter_near_span(instant);
    return limb + refraction(limb, conditions.pressure, conditions.temperature);
  };

  std::vector<TimedCrossing> crossings;
  add_crossings(height_at, span->start, span->end + daylight::kSunsetSearchBeyond, crossings);
  // A date without a sunrise whose sun sets within it: the date before's row may report that
  // sunset, which only the date before's own rises tell.
  const auto within = [&](bool upward) {
    return [&, upward](const TimedCrossing& crossing) {
      return crossing.second == upward && crossing.first >= span->start &&
             crossing.first < span->end;
    };
  };
  const std::optional<LocalDay> before = day_before(zone, local_date);
  const bool needs_day_before = std::none_of(crossings.begin(), crossings.end(), within(true)) &&
                                std::any_of(crossings.begin(), crossings.end(), within(false));
  if (needs_day_before && before) add_crossings(height_at, before->start, span->start, crossings);
  const std::vector<daylight::Spell> spells = spells_of(crossings);
  const daylight::Choice choice = daylight::choose(
      spells, *span, needs_day_before ? before : std::nullopt, height_at(span->start) > 0);
  RiseSetDay day;
  day.kind = choice.kind;
  if (choice.sunrise != nullptr) day.sunrise = SkyEvent{*choice.sunrise->rise, {}};
  if (choice.sunset != nullptr) day.sunset = SkyEvent{*choice.sunset->set, {}};

  // The directions at the events, in full, as sun() reports them with the caller's conditions.
  const Observer observer = observer_at(place, conditions.height);
  if (day.sunrise) day.sunrise->sun = exact_sun(observer, day.sunrise->instant, conditions);
  if (day.sunset) day.sunset->sun = exact_sun(observer, day.sunset->instant, conditions);
  const LocalTime noon{std::chrono::local_days{local_date} + hours{12}};
  const std::vector<Instant> at_noon = zone.instants_of(noon);
  const Instant guess =
      at_noon.empty() ? span->start + (span->end - span->start) / 2 : at_noon.front();
  const Instant transit = transit_near(observer, guess, conditions.dut1);
  day.noon = SkyEvent{transit, exact_sun(observer, transit, conditions)};
  return day;
}

Zone offset_zone(std::chrono::seconds utc_offset) {
  checks::require_offset(kEngineName, "utc_offset", utc_offset, Zone::kWidestFixedOffset);
  return Zone::fixed(utc_offset);
}

}  // namespace

double semidiameter(Instant instant) {
  require_supported(instant);
  return semidiameter_near_span(instant);
}

bool is_up(const Direction& sun, Instant instant, const Conditions& conditions) {
  checks::require_direction(kEngineName, checks::kSunNames, sun);
  require_conditions(conditions);
  require_supported(instant);
  if (!refracts(conditions)) return sun.elevation >= kConventionalSunriseElevation;
  // The upper limb's apparent elevation: the limb stands a semidiameter above the geometric
  // centre and is refracted at its own elevation. The refracted elevation increases with the
  // geometric one, so that a centre seen on or above the horizon has its limb above it too.
  if (sun.elevation >= 0) return true;
  const double centre = unrefracted(sun.elevation, conditions.pressure, conditions.temperature);
  const double limb = centre + semidiameter_near_span(instant);
  return limb + refraction(limb, conditions.pressure, conditions.temperature) >= 0;
}

RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                          const Zone& zone, const Conditions& conditions) {
  return search_day(place, local_date, zone, std::nullopt, conditions);
}

RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                          const Zone& zone, double elevation, const Conditions& conditions) {
  require_within("elevation", elevation, kElevations);
  return search_day(place, local_date, zone, elevation, conditions);
}

RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                          std::chrono::seconds utc_offset, const Conditions& conditions) {
  return sunrise_sunset(place, local_date, offset_zone(utc_offset), conditions);
}

RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                          std::chrono::seconds utc_offset, double elevation,
                          const Conditions& conditions) {
  return sunrise_sunset(place, local_date, offset_zone(utc_offset), elevation, conditions);
}

}  // namespace meridane::precise
