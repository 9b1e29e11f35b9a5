// What the environment gives the commands: the system's zone (TZ, /etc/localtime) for local times
// and dates, and the place of every command run without --place (MERIDANE_PLACE).
#pragma once

#include <optional>
#include <string>

#include "cli/system_zone.h"

namespace meridane::cli {

struct Environment {
  SystemZone zone;
  std::optional<std::string> place;  // MERIDANE_PLACE's value; nothing when it is not set
};

// This process's: TZ and /etc/localtime (system_zone()), and MERIDANE_PLACE.
Environment process_environment();

}  // namespace meridane::cli
