// Menu action 2 end to end: scripted keys in, the exact screen out.
#include "calculator/sunrise_sunset_dialogue.h"

#include <gtest/gtest.h>

#include <optional>

#include "classic/solar_state.h"
#include "support/dialogue.h"

namespace meridane {
namespace {

const PlaceAndDay kToronto{43.6, 79.3, 23.4, -0.4, -5};

TEST(SunriseSunsetDialogue, ShowsThePresetAndTheTimesInLocalOrGreenwichTime) {
  const struct {
    const char* script;
    std::initializer_list<std::string_view> screen;
  } cases[] = {
      {"yl",
       {"preset geometrical solar elevation at sunrise/set is -.75  degrees.",
        "keep this? (y/n)  > y", "Local or Greenwich time? (L/G)  > l",
        "sunrise:  4 hours,  36 minutes", "sunset:  20 hours,  1 minutes"}},
      {"YG",
       {"preset geometrical solar elevation at sunrise/set is -.75  degrees.",
        "keep this? (y/n)  > Y", "Local or Greenwich time? (L/G)  > G",
        "sunrise:  9 hours,  36 minutes", "sunset:  1 hours,  1 minutes"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    TestConsole session(c.script);
    session.state = solar_state(kToronto);
    EXPECT_EQ(session.run(sunrise_sunset), std::nullopt);
    EXPECT_EQ(session.screen(), screen_of(c.screen));
  }
}

TEST(SunriseSunsetDialogue, NoSunriseWithoutTheLocalOrGreenwichQuestion) {
  for (double latitude : {80.0, 90.0}) {
    TestConsole session("yl");
    session.state = solar_state({latitude, 0, 23.4, 0, -5});
    EXPECT_EQ(session.run(sunrise_sunset), std::nullopt);
    EXPECT_EQ(session.screen(),
              screen_of({"preset geometrical solar elevation at sunrise/set is -.75  degrees.",
                         "keep this? (y/n)  > y", "no sunrise/set at this place and date"}));
    EXPECT_EQ(session.keys_left(), 1U);
  }
}

TEST(SunriseSunsetDialogue, AReplacedPresetHoldsForTheNextUse) {
  TestConsole session("n-18<cr>yl");
  session.state = solar_state(kToronto);
  session.state.gmt_offset = 0;
  session.run(sunrise_sunset);
  session.state.gmt_offset = -5;
  session.run(sunrise_sunset);
  EXPECT_EQ(session.state.preset_elevation, Real(-18));
  EXPECT_EQ(session.screen(),
            screen_of({"preset geometrical solar elevation at sunrise/set is -.75  degrees.",
                       "keep this? (y/n)  > n", "solar elevation? -18",
                       "sunrise:  7 hours,  14 minutes", "sunset:  3 hours,  24 minutes",
                       "preset geometrical solar elevation at sunrise/set is -18  degrees.",
                       "keep this? (y/n)  > y", "Local or Greenwich time? (L/G)  > l",
                       "sunrise:  2 hours,  14 minutes", "sunset:  22 hours,  24 minutes"}));
}

}  // namespace
}  // namespace meridane
