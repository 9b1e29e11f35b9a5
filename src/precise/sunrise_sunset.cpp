// A local date's daylight: its sunrise, the sunset that ends it, and its solar noon.
#include <erfa.h>
#include <erfam.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "meridane/precise.hpp"
#include "precise/apparent_place.h"
#include "precise/arguments.h"
#include "precise/crossing_search.h"
#include "precise/observed_sun.h"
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

// How long after the date's end a sunset is looked for: the next date's daylight at the latest.
constexpr hours kSunsetSearchBeyond{24};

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
// longitude less the sun's apparent right ascension from the CIO.
double hour_angle(const Place& place, Instant instant, std::optional<double> dut1) {
  const TimeScales scales = time_scales(instant, dut1);
  const IntermediatePlace sun = geocentric_sun(sky_state(scales.tt));
  const double angle =
      earth_rotation_angle(scales.ut1) + place.longitude * ERFA_DD2R - sun.right_ascension;
  return std::remainder(angle, ERFA_D2PI);
}

// The transit nearest to an instant: Newton's steps on the hour angle.
Instant transit_near(const Place& place, Instant guess, std::optional<double> dut1) {
  Instant instant = guess;
  for (int step = 0; step < kTransitSteps; ++step) {
    instant = after(instant, -hour_angle(place, instant, dut1) / kHourAngleRate);
  }
  return instant;
}

// The day's answer from the crossings of the threshold over the search window, which begins at
// the date's first instant; `date_seconds` is the date's own length.
RiseSetDay daylight_of(const std::vector<Crossing>& crossings, double date_seconds,
                       bool up_at_start, Instant start) {
  RiseSetDay day;
  const Crossing* sunrise = nullptr;
  const Crossing* sunset = nullptr;
  for (const Crossing& crossing : crossings) {
    if (crossing.upward && crossing.time < date_seconds) {
      sunrise = &crossing;
      break;
    }
  }
  if (sunrise != nullptr) {
    for (const Crossing& crossing : crossings) {
      if (!crossing.upward && crossing.time > sunrise->time) {
        sunset = &crossing;
        break;
      }
    }
    day.kind = sunset != nullptr ? Daylight::rises_and_sets : Daylight::rises_only;
  } else if (up_at_start) {
    // The daylight began before the date: the sunset that ends it, within the date or after.
    for (const Crossing& crossing : crossings) {
      if (!crossing.upward) {
        sunset = &crossing;
        break;
      }
    }
    day.kind = sunset != nullptr ? Daylight::sets_only : Daylight::up_all_day;
  } else {
    day.kind = Daylight::down_all_day;
  }
  if (sunrise != nullptr) day.sunrise = SkyEvent{after(start, sunrise->time), {}};
  if (sunset != nullptr) day.sunset = SkyEvent{after(start, sunset->time), {}};
  return day;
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

  // The rule's threshold: the upper limb of the refracted sun on the horizon, or the centre at a
  // geometric elevation (the conventional one when the air refracts nothing).
  const bool upper_limb = !elevation && refracts(conditions);
  const double threshold = elevation.value_or(upper_limb ? 0.0 : kConventionalSunriseElevation);
  Conditions searched = conditions;
  if (!upper_limb) searched.refraction = Refraction::off;
  PlaceSun sun(place, searched);
  const auto height_above = [&](double seconds) {
    const Instant instant = after(span->start, seconds);
    double height = sun(instant).elevation - threshold;
    if (upper_limb) height += semidiameter_near_span(instant);
    return height;
  };

  const double date_seconds = seconds_between(span->start, span->end);
  const double window = date_seconds + seconds_between(span->end, span->end + kSunsetSearchBeyond);
  RiseSetDay day =
      daylight_of(find_crossings(height_above, window, kSampleSeconds, kToleranceSeconds),
                  date_seconds, height_above(0) > 0, span->start);

  // The directions at the events, in full, as sun() reports them with the caller's conditions.
  const Observer observer = observer_at(place, conditions.height);
  if (day.sunrise) day.sunrise->sun = exact_sun(observer, day.sunrise->instant, conditions);
  if (day.sunset) day.sunset->sun = exact_sun(observer, day.sunset->instant, conditions);
  const LocalTime noon{std::chrono::local_days{local_date} + hours{12}};
  const std::vector<Instant> at_noon = zone.instants_of(noon);
  const Instant guess =
      at_noon.empty() ? span->start + (span->end - span->start) / 2 : at_noon.front();
  const Instant transit = transit_near(place, guess, conditions.dut1);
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
  if (refracts(conditions)) return sun.elevation + semidiameter_near_span(instant) >= 0;
  return sun.elevation >= kConventionalSunriseElevation;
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
