// A local date as both engines read it: the refusal of a date the zone skipped, in each engine's
// words, and the instant its noon is looked for from.
#include "daylight/local_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

#include "meridane/classic.hpp"
#include "meridane/precise.hpp"

namespace meridane::daylight {
namespace {

using namespace std::chrono;

// Samoa crossed the date line at the end of 2011-12-29 and had no 2011-12-30.
TEST(LocalDate, BothEnginesRefuseADateTheZoneSkippedInOneForm) {
  const Zone apia = Zone::locate("Pacific/Apia");
  const Place place{-13.8, -171.8};
  struct Case {
    std::function<void()> call;
    std::string want;
  };
  const Case cases[] = {
      {[&] { (void)precise::sunrise_sunset(place, 2011y / 12 / 30, apia); },
       "meridane::precise: local_date 2011-12-30 is a date that Pacific/Apia skipped"},
      {[&] { (void)classic::sunrise_sunset(place, 2011y / 12 / 30, apia); },
       "meridane::classic::sunrise_sunset: local_date 2011-12-30 is a date that Pacific/Apia "
       "skipped"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.want;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), c.want);
    }
  }
  EXPECT_EQ(date_span(2011y / 12 / 31, apia, "f").start, sys_days{2011y / 12 / 30} + 10h);
}

TEST(LocalDate, TheNoonIsTheClocksTwelveOClock) {
  const Zone toronto = Zone::locate("America/Toronto");
  // Summer time (UTC-4), and the date whose 02:00 the clocks are set back to 01:00.
  for (const auto& [date, want] : {std::pair{2026y / 6 / 21, sys_days{2026y / 6 / 21} + 16h},
                                   std::pair{2026y / 11 / 1, sys_days{2026y / 11 / 1} + 17h}}) {
    const LocalDay span = date_span(date, toronto, "f");
    EXPECT_EQ(clock_noon(date, span, toronto), want);
  }
  const Zone east = Zone::fixed(hours{14});
  EXPECT_EQ(clock_noon(2026y / 1 / 1, date_span(2026y / 1 / 1, east, "f"), east),
            sys_days{2025y / 12 / 31} + 22h);
}

}  // namespace
}  // namespace meridane::daylight
