// A local date's daylight: its sunrise, the sunset that ends it, and its solar noon.
#include <erfam.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "daylight/daylight_rule.h"
#include "daylight/local_date.h"
#include "meridane/precise.hpp"
#include "precise/apparent_place.h"
#include "precise/arguments.h"
#include "precise/crossing_track.h"
#include "precise/observed_sun.h"
#include "precise/refraction.h"
#include "precise/semidiameter.h"
#include "precise/sunrise_rule.h"

namespace meridane::precise {
namespace {

void require_local_date(std::chrono::year_month_day local_date) {
  if (!local_date.ok()) {
    throw std::invalid_argument("meridane::precise: local_date must be a valid calendar date");
  }
  const int year = static_cast<int>(local_date.year());
  if (year < kFirstYear || year > kLastYear) {
    std::ostringstream message;
    message << "meridane::precise: the local_date's year " << year << " lies outside " << kFirstYear
            << " to " << kLastYear << ", the span of the Earth ephemeris";
    throw OutOfSpan(message.str(), kFirstYear, kLastYear);
  }
}

// The spells of the sun above the threshold from its crossings: in time order, a downward crossing
// first ends a spell that rose before them, an upward one last begins one that has not set.
std::vector<daylight::Spell> spells_of(std::vector<TimedCrossing> crossings) {
  std::sort(crossings.begin(), crossings.end(), [](const TimedCrossing& a, const TimedCrossing& b) {
    return a.instant < b.instant || (a.instant == b.instant && !a.upward && b.upward);
  });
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

// The threshold of a search: by the sunrise rule (no elevation) the upper limb, its own elevation
// refracted by the air, on the horizon, or the centre at the conventional elevation when the air
// refracts nothing; with an elevation the centre's geometric one. The search follows the
// geometric sun either way.
Threshold threshold_of(std::optional<double> elevation, const Conditions& conditions) {
  if (elevation) return {*elevation};
  const double horizon = -conditions.horizon_dip;
  if (!refracts(conditions)) return {kConventionalSunriseElevation + horizon};
  return {unrefracted(horizon, conditions.pressure, conditions.temperature), true};
}

// The span of a local date, checked.
LocalDay day_span(std::chrono::year_month_day local_date, const Zone& zone) {
  require_local_date(local_date);
  return daylight::date_span(local_date, zone, kEngineName);
}

Zone offset_zone(std::chrono::seconds utc_offset) {
  checks::require_offset(kEngineName, "utc_offset", utc_offset, Zone::kWidestFixedOffset);
  return Zone::fixed(utc_offset);
}

}  // namespace

// A search's state: the crossings of its threshold at the place, and what the events report.
struct SunriseSunset::Search {
  Zone zone;
  Conditions conditions;  // the caller's, for the directions reported
  CrossingTrack track;

  static std::unique_ptr<Search> make(const Place& place, const Zone& zone,
                                      std::optional<double> elevation,
                                      const Conditions& conditions) {
    return std::make_unique<Search>(
        Search{zone, conditions, {place, conditions, threshold_of(elevation, conditions)}});
  }

  RiseSetDay day(std::chrono::year_month_day local_date);
};

RiseSetDay SunriseSunset::Search::day(std::chrono::year_month_day local_date) {
  const LocalDay span = day_span(local_date, zone);
  // The crossings from the date's start up to the sunset that ends its first daylight, or up to
  // its end when it sees no sunrise: nothing after them changes what the date reports.
  std::vector<TimedCrossing> crossings;
  bool rises = false;
  bool sets = false;
  track.crossings(span.start, span.end + daylight::kSunsetSearchBeyond,
                  [&](const TimedCrossing& crossing) {
                    const bool within = crossing.instant < span.end;
                    if (!within && !rises) return false;
                    crossings.push_back(crossing);
                    rises = rises || (crossing.upward && within);
                    sets = sets || (!crossing.upward && within);
                    return !(rises && !crossing.upward);
                  });
  // A date without a sunrise whose sun sets within it: the date before's row may report that
  // sunset, which only the date before's own rises tell.
  const std::optional<LocalDay> before = day_before(zone, local_date);
  const bool needs_day_before = !rises && sets;
  if (needs_day_before && before) {
    track.crossings(before->start, span.start, [&](const TimedCrossing& crossing) {
      crossings.push_back(crossing);
      return true;
    });
  }
  const std::vector<daylight::Spell> spells = spells_of(crossings);
  // The sun at the date's start matters only when nothing crosses within the date.
  const bool up_at_start = !rises && !sets && track.above(span.start);
  const daylight::Choice choice =
      daylight::choose(spells, span, needs_day_before ? before : std::nullopt, up_at_start);
  RiseSetDay day;
  day.kind = choice.kind;
  // The directions at the events, in full, as sun() reports them with the caller's conditions.
  if (choice.sunrise != nullptr) {
    day.sunrise = SkyEvent{*choice.sunrise->rise,
                           exact_sun(track.observer(), *choice.sunrise->rise, conditions)};
  }
  if (choice.sunset != nullptr) {
    day.sunset =
        SkyEvent{*choice.sunset->set, exact_sun(track.observer(), *choice.sunset->set, conditions)};
  }
  const Instant transit = track.transit_near(daylight::clock_noon(local_date, span, zone));
  day.noon = SkyEvent{transit, exact_sun(track.observer(), transit, conditions)};
  return day;
}

namespace {

[[noreturn]] void reject_moved_from() {
  throw std::logic_error("meridane::precise: a moved-from SunriseSunset has no place");
}

}  // namespace

SunriseSunset::SunriseSunset(const Place& place, const Zone& zone, const Conditions& conditions) {
  require_place(place);
  require_conditions(conditions);
  search_ = Search::make(place, zone, std::nullopt, conditions);
}

SunriseSunset::SunriseSunset(const Place& place, const Zone& zone, double elevation,
                             const Conditions& conditions) {
  require_within("elevation", elevation, kElevations);
  require_place(place);
  require_conditions(conditions);
  search_ = Search::make(place, zone, elevation, conditions);
}

SunriseSunset::~SunriseSunset() = default;
SunriseSunset::SunriseSunset(SunriseSunset&&) noexcept = default;
SunriseSunset& SunriseSunset::operator=(SunriseSunset&&) noexcept = default;

RiseSetDay SunriseSunset::day(std::chrono::year_month_day local_date) {
  if (!search_) reject_moved_from();
  return search_->day(local_date);
}

bool is_up(const Direction& sun, Instant instant, const Conditions& conditions) {
  // The horizon: the level, or below it by the dip.
  const double horizon = -conditions.horizon_dip;
  if (!refracts(conditions)) return sun.elevation >= kConventionalSunriseElevation + horizon;
  // The upper limb's apparent elevation: the limb stands a semidiameter above the geometric
  // centre and is refracted at its own elevation. The refracted elevation increases with the
  // geometric one, so that a centre seen on or above the horizon has its limb above it too.
  if (sun.elevation >= horizon) return true;
  const double centre = unrefracted(sun.elevation, conditions.pressure, conditions.temperature);
  const double limb = centre + semidiameter_near_span(instant);
  return limb + refraction(limb, conditions.pressure, conditions.temperature) >= horizon;
}

RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                          const Zone& zone, const Conditions& conditions) {
  return SunriseSunset(place, zone, conditions).day(local_date);
}

RiseSetDay sunrise_sunset(const Place& place, std::chrono::year_month_day local_date,
                          const Zone& zone, double elevation, const Conditions& conditions) {
  return SunriseSunset(place, zone, elevation, conditions).day(local_date);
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
