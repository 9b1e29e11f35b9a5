// What every kind of row over the sun shares (the sight rows and the tracker's rows): the width of
// their times, the names of the sun's elevation, the check of an instant against the engine, and
// the skeleton of the rows themselves.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "cli/output.h"
#include "cli/request.h"
#include "cli/row_format.h"
#include "meridane/engine.hpp"

namespace meridane::cli {

// The width of the rows' times in text: with a fraction of a second when the instants can carry
// one (a first instant, a step or a tick with a fraction).
std::size_t row_time_width(const Request& request);

// The name over the sun's columns in text, saying which elevation they give: the apparent one,
// raised by the air's refraction (the precise engine's default), or the geometric one (the
// classic engine, or the precise engine with refraction off).
std::string_view sun_group(const Request& request);

// The CSV header and JSON key of the sun's elevation, in pvlib's words for the same two:
// "apparent_elevation" for the refracted one, "elevation" for the geometric one.
inline constexpr std::string_view kApparentElevationKey = "apparent_elevation";
inline constexpr std::string_view kGeometricElevationKey = "elevation";
std::string_view elevation_key(const Request& request);

// Computes the sun at the instant alone, so that a range error of the engine shows before
// anything is written: a Refusal naming the argument the instant came from, with the instant on
// the clock it is shown on, as the user wrote it.
void check_sun_at(Sun& sun, const Request& request, Instant instant, std::string_view argument);

// Rows that begin with the time and the sun's elevation and bearing at it, written in the
// request's format; each kind of row fills the columns after the sun's from the sun's position.
class SunRows {
 public:
  virtual ~SunRows() = default;
  SunRows(const SunRows&) = delete;
  SunRows& operator=(const SunRows&) = delete;

  void header(Output& output) const;
  // Computes and appends the row for the instant.
  void row(Instant instant, Output& output);
  // Computes the sun at the instant alone, so that a range error of the engine shows before
  // anything is written: a Refusal naming the argument the instant came from.
  void check(Instant instant, std::string_view argument);

 protected:
  // How the sun's elevation is headed in text: its label and its width (0 for the usual one).
  struct ElevationHeading {
    std::string_view label;
    std::size_t width;
  };

  // Given the request (its engine, place, conditions and clock give the sun, its format how the
  // rows are written), the elevation's heading, and the columns after the sun's.
  SunRows(const Request& request, ElevationHeading elevation, std::span<const Column> after_sun);

  const Request& request() const { return request_; }
  Sun& sun() { return sun_; }

 private:
  // Fills the cells after the sun's, one for each column after the sun's, from its position.
  virtual void fill(const SunPosition& sun, std::span<Cell> cells) = 0;

  const Request& request_;
  Sun sun_;
  std::vector<Column> columns_;  // the writer's
  std::unique_ptr<RowWriter> writer_;
  std::vector<Cell> cells_;  // one row's, used again for each
};

}  // namespace meridane::cli
