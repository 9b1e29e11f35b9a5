// The times in the commands' columns: ISO 8601 on the command's clock (the default), or seconds
// since 1970-01-01T00:00Z (--time-format epoch), as `date +%s` counts them, for controllers that
// keep time as a number.
#pragma once

#include <cstddef>

#include "cli/civil_time.h"
#include "cli/row_format.h"
#include "meridane/zone.hpp"

namespace meridane::cli {

enum class TimeFormat { iso, epoch };

// Seconds since 1970 as text: whole seconds alone ("1782043200", "-2208988800"), six decimals
// when the instant has a fraction of a second ("1782043200.250000", "-0.500000").
TimeString epoch_text(Instant instant);

// The instant as a time column shows it: shown_time on the clock, or epoch_text.
TimeString time_text(const Zone& clock, Instant instant, TimeFormat format);

// The kind of a time column in the format: ISO 8601 text, or seconds (a number in JSON).
ColumnKind time_kind(TimeFormat format);

// The width in text of a column of the times from `first` to `last` (either way round) on the
// clock, with a fraction of a second when they can carry one.
std::size_t time_width(const Zone& clock, TimeFormat format, Instant first, Instant last,
                       bool with_fraction);

}  // namespace meridane::cli
