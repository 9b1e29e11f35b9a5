// The rows that sun, mirror, surface, table and track share: the time, the sun's elevation and
// bearing, and when asked the mirror aim and the surface's strike, with a note where one of them
// has no value.
#pragma once

#include <string>
#include <string_view>

#include "cli/sun_rows.h"

namespace meridane::cli {

// Notes: the only texts a sight row's note holds.
inline constexpr std::string_view kSunBelowHorizon = "sun below the horizon";
inline constexpr std::string_view kTargetOppositeSun = "target opposite the sun";
inline constexpr std::string_view kSunBehindSurface = "sun behind the surface";

class SightRows : public SunRows {
 public:
  // Given the request: its target and surface say which columns there are after the sun's.
  explicit SightRows(const Request& request);

 private:
  void fill(const SunPosition& sun, std::span<Cell> cells) override;

  std::string note_;  // the row's note, which its cell shows
};

}  // namespace meridane::cli
