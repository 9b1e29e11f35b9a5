#include "precise/crossing_track.h"

#include <erfam.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "precise/apparent_place.h"
#include "precise/crossing_search.h"
#include "precise/crossing_steps.h"
#include "precise/semidiameter.h"

namespace meridane::precise {
namespace {

using std::chrono::hours;

// The mean sun's upper transit of Greenwich nearest which culmination 0 falls.
constexpr Instant kMeanNoonEpoch =
    std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} + hours{12};
constexpr double kHalfDaySeconds = 43200;
constexpr double kDaySeconds = 86400;

// A culmination this near the threshold (degrees) may hide a pair of crossings or shift one
// across it: the extremum's lift by the change of declination, 0.00004 degrees / cos latitude,
// taken five times over, beside the few arcseconds (0.001 degrees) that the parallax's and the
// pole's daily wobble and the culmination's own place could add.
constexpr double kGrazeMargin = 0.001;
constexpr double kExtremumLift = 0.0002;
// Within this of a pole the sun's elevation follows its declination more than its hour angle.
constexpr double kNearestPoleForHalfDays = 89.5;

// The sun's equatorial horizontal parallax, degrees: the geocentric elevation stands this much
// (times the cosine of the elevation) above the observer's.
constexpr double kSolarParallax = 8.794 / 3600;

// The culminations kept about the last ones asked for: a date's search spans some seven, from the
// date before's start to a day after its end; a graze's samples at most twice kLongestGraze.
constexpr std::size_t kKeptCulminations = 64;
constexpr long long kLongestGraze = 24;

bool above(double height) { return height > 0; }

double seconds_between(Instant from, Instant to) {
  return std::chrono::duration<double>(to - from).count();
}

// The sun's culmination by the Astronomical Almanac's low-precision formulae for the sun (its
// right ascension to 0.01 degrees, some seconds of time, over the engine's years): how far it
// comes before the mean sun's, and the rate of its hour angle.
struct CulminationEstimate {
  double ahead_s;          // seconds: the equation of time
  double hour_angle_rate;  // radians per second
};

CulminationEstimate estimate_culmination(Instant mean_culmination) {
  const double days = seconds_between(kMeanNoonEpoch, mean_culmination) / kDaySeconds;
  // The mean longitude (aberration included) and the mean anomaly, degrees; their daily rates.
  constexpr double kLongitudeRate = 0.9856474;
  constexpr double kAnomalyRate = 0.9856003;
  const double mean_longitude = 280.460 + kLongitudeRate * days;
  const double anomaly = (357.528 + kAnomalyRate * days) * ERFA_DD2R;
  const double longitude =
      (mean_longitude + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly)) * ERFA_DD2R;
  const double longitude_rate =
      (kLongitudeRate +
       (1.915 * std::cos(anomaly) + 0.040 * std::cos(2 * anomaly)) * kAnomalyRate * ERFA_DD2R) *
      ERFA_DD2R / kDaySeconds;
  const double obliquity = (23.439 - 0.0000004 * days) * ERFA_DD2R;
  const double cos_obliquity = std::cos(obliquity);
  const double right_ascension =
      std::atan2(cos_obliquity * std::sin(longitude), std::cos(longitude));
  // d(alpha)/d(lambda) = cos(eps) / (cos^2 lambda + cos^2 eps sin^2 lambda).
  const double cos_longitude = std::cos(longitude);
  const double sin_longitude = std::sin(longitude);
  const double right_ascension_rate =
      longitude_rate * cos_obliquity /
      (cos_longitude * cos_longitude +
       cos_obliquity * cos_obliquity * sin_longitude * sin_longitude);
  const double equation_of_time =
      std::remainder(mean_longitude * ERFA_DD2R - right_ascension, ERFA_D2PI);
  return {equation_of_time / ERFA_D2PI * kDaySeconds, kEarthRotationRate - right_ascension_rate};
}

}  // namespace

CrossingTrack::CrossingTrack(const Place& place, const Conditions& conditions,
                             const Threshold& threshold)
    : sky_(observer_at(place, conditions.height),
           [&] {
             Conditions geometric = conditions;
             geometric.refraction = Refraction::off;
             return geometric;
           }()),
      threshold_(threshold),
      by_half_days_(std::abs(place.latitude) <= kNearestPoleForHalfDays),
      graze_margin_(kGrazeMargin + kExtremumLift / sky_.observer().cos_latitude),
      transit_offset_s_(-sky_.observer().longitude / ERFA_D2PI * kDaySeconds) {}

double CrossingTrack::height(const Direction& geometric, Instant instant) const {
  const double centre = geometric.elevation;
  return threshold_.upper_limb ? centre + semidiameter_near_span(instant) - threshold_.elevation
                               : centre - threshold_.elevation;
}

double CrossingTrack::height(Instant instant) { return height(sky_.sun(instant), instant); }

bool CrossingTrack::above(Instant instant) { return precise::above(height(instant)); }

std::size_t CrossingTrack::slot(long long k) {
  const auto kept = static_cast<long long>(culminations_.size());
  if (kept == 0 || k < first_kept_ - kLongestGraze || k >= first_kept_ + kept + kLongestGraze) {
    culminations_.assign(1, std::nullopt);
    half_days_.assign(1, HalfDay{});
    first_kept_ = k;
    return 0;
  }
  while (k < first_kept_) {
    culminations_.emplace_front();
    half_days_.emplace_front();
    --first_kept_;
    if (culminations_.size() > kKeptCulminations) {
      culminations_.pop_back();
      half_days_.pop_back();
    }
  }
  while (k >= first_kept_ + static_cast<long long>(culminations_.size())) {
    culminations_.emplace_back();
    half_days_.emplace_back();
    if (culminations_.size() > kKeptCulminations) {
      culminations_.pop_front();
      half_days_.pop_front();
      ++first_kept_;
    }
  }
  return static_cast<std::size_t>(k - first_kept_);
}

const CrossingTrack::Culmination& CrossingTrack::culmination(long long k) {
  std::optional<Culmination>& kept = culminations_[slot(k)];
  if (kept) return *kept;
  // Newton's steps on the hour angle from the low-precision sun's culmination, within some
  // seconds: each gains four digits or more, the first to a tenth of a millisecond (ample for
  // the half days' ends), the second, taken only for the noon, to well under a microsecond.
  const Instant mean_culmination =
      after(kMeanNoonEpoch, static_cast<double>(k) * kHalfDaySeconds + transit_offset_s_);
  const CulminationEstimate estimate = estimate_culmination(mean_culmination);
  const double target = k % 2 != 0 ? ERFA_DPI : 0.0;
  const auto step_from = [&](const SolarHourAngle& place) {
    return -std::remainder(place.hour_angle - target, ERFA_D2PI) / estimate.hour_angle_rate;
  };
  const Instant guess = after(mean_culmination, -estimate.ahead_s);
  const Instant instant = after(guess, step_from(sky_.hour_angle(guess)));
  const LocalSky::Both there = sky_.sun_and_hour_angle(instant);
  kept = Culmination{instant, there.place.declination, height(there.direction, instant),
                     step_from(there.place)};
  return *kept;
}

long long CrossingTrack::culmination_before(Instant instant) {
  long long k = static_cast<long long>(
      std::floor((seconds_between(kMeanNoonEpoch, instant) - transit_offset_s_) / kHalfDaySeconds));
  if (culmination(k).instant > instant) return k - 1;
  if (culmination(k + 1).instant <= instant) return k + 1;
  return k;
}

bool CrossingTrack::grazes(long long k) { return std::abs(culmination(k).height) < graze_margin_; }

const std::vector<TimedCrossing>& CrossingTrack::half_day(long long k) {
  if (half_days_[slot(k)].known) return half_days_[slot(k)].crossings;
  if (grazes(k) || grazes(k + 1)) {
    long long first = k;
    while (first > k - kLongestGraze && grazes(first)) --first;
    long long last = k + 1;
    while (last < k + 1 + kLongestGraze && grazes(last)) ++last;
    sample_half_days(first, last);
    return half_days_[slot(k)].crossings;
  }
  const bool starts_above = precise::above(culmination(k).height);
  const bool ends_above = precise::above(culmination(k + 1).height);
  // From an upper culmination the sun sets, from a lower one it rises: a half day that crosses
  // the other way is no monotonic one, and is sampled.
  const bool rises = k % 2 != 0;
  if (starts_above != ends_above && ends_above != rises) {
    sample_half_days(k, k + 1);
    return half_days_[slot(k)].crossings;
  }
  std::vector<TimedCrossing> crossings;
  if (starts_above != ends_above) crossings.push_back(solve_half_day(k, ends_above));
  half_days_[slot(k)] = HalfDay{true, std::move(crossings)};
  return half_days_[slot(k)].crossings;
}

TimedCrossing CrossingTrack::solve_half_day(long long k, bool upward) {
  const Culmination start = culmination(k);
  const Culmination end = culmination(k + 1);
  const double length = seconds_between(start.instant, end.instant);

  // The spherical triangle of the pole, the zenith and the sun: the hour angle runs evenly from
  // one culmination to the next, the declination changes evenly.
  const Observer& observer = sky_.observer();
  const double first_hour_angle = k % 2 != 0 ? ERFA_DPI : 0.0;
  const double hour_angle_rate = ERFA_DPI / length;
  const double declination = (start.declination + end.declination) / 2;
  const double declination_rate = (end.declination - start.declination) / length;
  const double sin_declination = std::sin(declination);
  const double cos_declination = std::cos(declination);
  const double polar = observer.sin_latitude * sin_declination;  // sin h = polar + diurnal cos H
  const double diurnal = observer.cos_latitude * cos_declination;

  // The first guess: the hour angle at which the geocentric sun stands at the threshold.
  const double centre = threshold_.upper_limb
                            ? threshold_.elevation - semidiameter_near_span(start.instant)
                            : threshold_.elevation;
  const double geocentric = (centre + kSolarParallax * std::cos(centre * ERFA_DD2R)) * ERFA_DD2R;
  const double cos_hour_angle = std::clamp((std::sin(geocentric) - polar) / diurnal, -1.0, 1.0);
  const double setting_hour_angle = std::acos(cos_hour_angle);  // [0, pi]
  const double guess =
      length * (upward ? 1 - setting_hour_angle / ERFA_DPI : setting_hour_angle / ERFA_DPI);

  const auto height_at = [&](double seconds) { return height(after(start.instant, seconds)); };
  // The elevation's rate in degrees per second, from the hour angle's and the declination's.
  const auto slope = [&](double seconds) {
    const double hour_angle = first_hour_angle + hour_angle_rate * seconds;
    const double cos_h = std::cos(hour_angle);
    const double sin_elevation = polar + diurnal * cos_h;
    const double cos_elevation = std::sqrt(std::max(1 - sin_elevation * sin_elevation, 1e-12));
    const double sine_rate = -diurnal * std::sin(hour_angle) * hour_angle_rate +
                             (observer.sin_latitude * cos_declination -
                              observer.cos_latitude * sin_declination * cos_h) *
                                 declination_rate;
    return sine_rate / cos_elevation * ERFA_DR2D;
  };
  const double time =
      refine_by_slope(height_at, slope, 0, length, upward, guess, kCrossingToleranceSeconds);
  return {after(start.instant, time), upward};
}

void CrossingTrack::sample_half_days(long long first, long long last) {
  const Instant start = culmination(first).instant;
  const Instant end = culmination(last).instant;
  const auto height_at = [&](double seconds) { return height(after(start, seconds)); };
  const std::vector<Crossing> found = find_crossings(
      height_at, seconds_between(start, end), kCrossingSampleSeconds, kCrossingToleranceSeconds);
  for (long long k = first; k < last; ++k) half_days_[slot(k)] = HalfDay{true, {}};
  long long k = first;
  for (const Crossing& crossing : found) {
    const Instant instant = after(start, crossing.time);
    while (k + 1 < last && culmination(k + 1).instant <= instant) ++k;
    half_days_[slot(k)].crossings.push_back({instant, crossing.upward});
  }
}

void CrossingTrack::crossings(Instant from, Instant to,
                              const std::function<bool(const TimedCrossing&)>& take) {
  if (!by_half_days_) {
    const auto height_at = [&](double seconds) { return height(after(from, seconds)); };
    for (const Crossing& crossing :
         find_crossings(height_at, seconds_between(from, to), kCrossingSampleSeconds,
                        kCrossingToleranceSeconds)) {
      if (!take({after(from, crossing.time), crossing.upward})) return;
    }
    return;
  }
  for (long long k = culmination_before(from); culmination(k).instant < to; ++k) {
    // A copy: the next half day's culminations may move the kept ones.
    const std::vector<TimedCrossing> found = half_day(k);
    for (const TimedCrossing& crossing : found) {
      if (crossing.instant >= from && crossing.instant < to && !take(crossing)) return;
    }
  }
}

Instant CrossingTrack::transit_near(Instant instant) {
  const auto k = 2 * std::llround((seconds_between(kMeanNoonEpoch, instant) - transit_offset_s_) /
                                  kDaySeconds);
  const auto transit = [&](long long upper) {
    const Culmination& found = culmination(upper);
    return after(found.instant, found.residual_s);
  };
  const Instant nearest = transit(k);
  // Only where the instant lies near the midpoint of two transits can the other one be nearer.
  if (std::chrono::abs(instant - nearest) < hours{11}) return nearest;
  const Instant other = transit(nearest < instant ? k + 2 : k - 2);
  return std::chrono::abs(instant - other) < std::chrono::abs(instant - nearest) ? other : nearest;
}

}  // namespace meridane::precise
