// The precise engine's public functions on arbitrary numbers. The input's bytes are read as
// little-endian doubles (a place, conditions and an elevation; NaN, infinities, subnormals and
// huge values come as they fall) and 64-bit integers (an instant in microseconds, a local date and
// an offset). The rules: each call returns or throws std::invalid_argument or meridane::OutOfSpan,
// the latter exactly for an instant outside the engine's years; a direction returned has a finite
// elevation within [-90, 90] and a bearing within [0, 360); a day returned has its crossings
// within its local day and its flags only without crossings; the Site agrees with the stateless
// sun to 0.0001 degrees; SunriseSunset gives the date's day, and the next date's, as
// sunrise_sunset does; the semidiameter lies within 15.7 to 16.3 arcminutes; sun_position and
// is_up answer exactly where sun() does, with its very direction.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "fuzz_cases.h"
#include "meridane/precise.hpp"

namespace meridane::fuzz {
namespace {

using namespace meridane::precise;

// Takes the input eight bytes at a time; past its end every read is zero.
class Reader {
 public:
  explicit Reader(std::string_view input) : input_(input) {}

  double number() {
    double value = 0;
    std::memcpy(&value, next().data(), sizeof value);
    return value;
  }

  std::int64_t integer() {
    std::int64_t value = 0;
    std::memcpy(&value, next().data(), sizeof value);
    return value;
  }

 private:
  std::string next() {
    std::string bytes(8, '\0');
    const std::size_t taken = std::min<std::size_t>(8, input_.size());
    input_.copy(bytes.data(), taken);
    input_.remove_prefix(taken);
    return bytes;
  }

  std::string_view input_;
};

void require_direction(const Direction& direction, const std::string& what) {
  require(std::isfinite(direction.elevation) && std::abs(direction.elevation) <= 90,
          what + ": elevation within [-90, 90]");
  require(direction.bearing >= 0 && direction.bearing < 360, what + ": bearing within [0, 360)");
}

// Runs a call; only the documented errors may escape it, and they end its part of the case.
template <typename Call>
bool completes(Call&& call) {
  try {
    call();
    return true;
  } catch (const std::invalid_argument&) {
  } catch (const OutOfSpan&) {
  }
  return false;
}

// Whether the instant lies within the engine's years, in UTC.
bool within_span(Instant instant) {
  using namespace std::chrono;
  return instant >= sys_days{year{kFirstYear} / 1 / 1} &&
         instant < sys_days{year{kLastYear + 1} / 1 / 1};
}

}  // namespace

void precise_api_case(std::string_view input) {
  Reader reader(input);
  const Place place{reader.number(), reader.number()};
  Conditions conditions{reader.number(), reader.number(), reader.number(), reader.number()};
  const double elevation = reader.number();
  const Instant instant{std::chrono::microseconds{reader.integer()}};
  const std::int64_t date_number = reader.integer();
  const std::int64_t offset_number = reader.integer();
  // Some cases take the IERS's UT1 - UTC (the default) rather than the one read.
  if (reader.integer() % 2 == 0) conditions.dut1.reset();

  Direction stateless{};
  const bool found = completes([&] { stateless = sun(place, instant, conditions); });
  if (found) {
    require_direction(stateless, "sun");
    completes([&] {
      Site site(place, conditions);
      const Direction tracked = site.sun(instant);
      require_direction(tracked, "Site::sun");
      const double apart = std::abs(tracked.elevation - stateless.elevation);
      require(apart < 0.0001, "Site::sun within 0.0001 degrees of sun");
    });
  }
  // The sunrise rule's helpers: an answer exactly where sun() answers, and within the span.
  double semidiameter_degrees = 0;
  require(completes([&] { semidiameter_degrees = semidiameter(instant); }) == within_span(instant),
          "semidiameter: an answer exactly within the span");
  if (within_span(instant)) {
    require(semidiameter_degrees > 15.7 / 60 && semidiameter_degrees < 16.3 / 60,
            "semidiameter: the sun's, some 16 arcminutes");
  }
  SunPosition position;
  require(completes([&] { position = sun_position(place, instant, conditions); }) == found,
          "sun_position: an answer exactly where sun() answers");
  if (found) {
    require(position.direction == stateless, "sun_position: the very direction of sun()");
    require(is_up(place, instant, conditions) == position.is_up, "is_up: sun_position's");
  }
  completes([&] {
    const SolarDay day = solar_day(instant);
    require(std::abs(day.declination) < 24 && std::abs(day.equation_of_time) < 17,
            "solar_day: declination and equation of time of the sun");
  });

  // A local date around 1900-2100 (and a little beyond), an offset of some hours either way.
  const auto local_date =
      std::chrono::year_month_day{std::chrono::sys_days{std::chrono::year{1899} / 1 / 1} +
                                  std::chrono::days{static_cast<int>(date_number % 74000)}};
  const std::chrono::seconds utc_offset{offset_number % (20 * 3600)};
  completes([&] {
    const RiseSetDay day = sunrise_sunset(place, local_date, utc_offset, elevation, conditions);
    const Instant midnight = std::chrono::sys_days{local_date} - utc_offset;
    const Instant next_midnight = midnight + std::chrono::days{1};
    require(
        !day.sunrise || (day.sunrise->instant >= midnight && day.sunrise->instant < next_midnight),
        "sunrise_sunset: the sunrise within the local date");
    require(!day.sunset || day.sunset->instant < next_midnight + std::chrono::days{1},
            "sunrise_sunset: the sunset within a day after the date");
    require(!(day.sunrise && day.sunset) || day.sunrise->instant < day.sunset->instant,
            "sunrise_sunset: the sunset ends the sunrise's daylight");
    const bool rises = day.kind == Daylight::rises_and_sets || day.kind == Daylight::rises_only;
    const bool sets = day.kind == Daylight::rises_and_sets || day.kind == Daylight::sets_only;
    require(day.sunrise.has_value() == rises && day.sunset.has_value() == sets,
            "sunrise_sunset: the kind says which events there are");
    require(day.kind != Daylight::sets_only || day.sunset->instant < next_midnight,
            "sunrise_sunset: a date without a sunrise reports a sunset within it");
    require(!day.noon || (day.noon->instant >= midnight - std::chrono::hours{1} &&
                          day.noon->instant < next_midnight + std::chrono::hours{1}),
            "sunrise_sunset: the noon nearest the date's 12:00");
    require(day.noon.has_value(), "sunrise_sunset: a solar noon on every date");

    SunriseSunset days(place, Zone::fixed(utc_offset), elevation, conditions);
    require(days.day(local_date) == day, "SunriseSunset: the date's day");
    const std::chrono::year_month_day next{std::chrono::sys_days{local_date} +
                                           std::chrono::days{1}};
    completes([&] {
      const RiseSetDay next_day = days.day(next);
      require(next_day == sunrise_sunset(place, next, utc_offset, elevation, conditions),
              "SunriseSunset: the next date's day");
    });
  });

  // The sunrise rule on a horizon lowered by a dip (read last, so that the inputs above keep
  // their meaning): the dip of a height, and the day on it.
  const double height = reader.number();
  completes([&] {
    conditions.horizon_dip = horizon_dip(height, conditions);
    require(conditions.horizon_dip >= 0 && conditions.horizon_dip <= kHorizonDips.high,
            "horizon_dip: within its range");
    const RiseSetDay day = sunrise_sunset(place, local_date, utc_offset, conditions);
    require(day.noon.has_value(), "sunrise_sunset: a solar noon on a lowered horizon too");
    if (day.sunrise) {
      require(is_up(place, day.sunrise->instant, conditions),
              "is_up: up at the sunrise on the lowered horizon");
    }
  });
}

}  // namespace meridane::fuzz
