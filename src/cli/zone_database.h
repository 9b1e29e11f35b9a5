// The system's time-zone database: a zone by its IANA name ("America/Toronto"), read from
// $TZDIR or /usr/share/zoneinfo.
#pragma once

#include <string_view>

#include "cli/time_zone.h"

namespace meridane::cli {

// Given a name from the command line. Returns whether it may name a file of the database: one or
// more components separated by '/', each of letters, digits, '_', '-' and '+', none of them "."
// or "..", not absolute. Nothing else may reach the file system.
bool is_zone_name(std::string_view name);

// Given the text of --tz. Returns its zone. Throws Refusal naming --tz when the name is not a
// zone name, no such zone is installed, or its file is not a zone file.
TimeZone zone_named(std::string_view name);

}  // namespace meridane::cli
