#include "cli/sun_rows.h"

#include <algorithm>
#include <stdexcept>

#include "cli/clock_zone.h"
#include "cli/engine_span.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

bool has_fraction(std::chrono::microseconds length) {
  return length % std::chrono::seconds(1) != std::chrono::microseconds(0);
}

bool apparent(const Request& request) {
  return request.engine == Engine::precise && precise::refracts(request.conditions);
}

// The columns before the ones that each kind of row adds.
constexpr std::size_t kTimeAndSun = 3;

}  // namespace

std::size_t row_time_width(const Request& request) {
  // Rows at steps start at --from; a single row, or the feed's first, at --at.
  const bool steps = request.step.count() != 0;
  const Instant first = steps ? request.from : request.at;
  const bool fractions = has_fraction(first.time_since_epoch()) || has_fraction(request.step) ||
                         has_fraction(request.every);
  return time_width(request.clock, request.time_format, first, steps ? request.to : first,
                    fractions);
}

std::string_view sun_group(const Request& request) {
  return apparent(request) ? "apparent sun" : "geometric sun";
}

std::string_view elevation_key(const Request& request) {
  return apparent(request) ? kApparentElevationKey : kGeometricElevationKey;
}

void check_sun_at(Sun& sun, const Request& request, Instant instant, std::string_view argument) {
  try {
    (void)sun(instant);
  } catch (const OutOfSpan&) {
    throw Refusal(argument,
                  outside_span(request.engine, shown_time(request.clock, instant).view()));
  }
}

SunRows::SunRows(const Request& request, ElevationHeading elevation,
                 std::span<const Column> after_sun)
    : request_(request),
      sun_(request.engine, request.place, request.conditions, request.clock),
      columns_{
          {"time", time_kind(request.time_format), row_time_width(request)},
          {elevation_key(request), ColumnKind::degrees, elevation.width, elevation.label,
           sun_group(request)},
          {"bearing", ColumnKind::bearing, 0, {}, sun_group(request)},
      } {
  columns_.insert(columns_.end(), after_sun.begin(), after_sun.end());
  writer_ = row_writer(request.format, columns_);
  cells_.resize(columns_.size());
}

void SunRows::header(Output& output) const { writer_->header(output.buffer()); }

void SunRows::check(Instant instant, std::string_view argument) {
  check_sun_at(sun_, request_, instant, argument);
}

void SunRows::row(Instant instant, Output& output) {
  const SunPosition sun = sun_.position(instant);
  const TimeString time = time_text(request_.clock, instant, request_.time_format);
  std::fill(cells_.begin(), cells_.end(), Cell{});
  cells_[0].text = time.view();
  cells_[1].number = sun.direction.elevation;
  cells_[2].number = sun.direction.bearing;
  fill(sun, std::span<Cell>(cells_).subspan(kTimeAndSun));
  writer_->row(cells_, output.buffer());
}

}  // namespace meridane::cli
