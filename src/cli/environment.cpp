/*
 * Gathers the process's zone and default place; a variable set but empty gives an empty string,
 * not nullopt.
 */
#include "cli/environment.h"

#include <cstdlib>

#include "cli/place_argument.h"

namespace meridane::cli {

Environment process_environment() {
  Environment environment{system_zone(), std::nullopt};
  if (const char* place = std::getenv(std::string(kPlaceVariable).c_str())) {
    environment.place = place;
  }
  return environment;
}

}  // namespace meridane::cli
