// Menu action 1 end to end: scripted keys in, the exact screen out.
#include "calculator/sun_position_dialogue.h"

#include <gtest/gtest.h>

#include <optional>

#include "calculator/mirror_orientation_dialogue.h"
#include "calculator/surface_insolation_dialogue.h"
#include "classic/solar_state.h"
#include "support/dialogue.h"
#include "support/run_time_error.h"

namespace meridane {
namespace {

const PlaceAndDay kToronto{43.6, 79.3, 23.4, -0.4, -5};
const PlaceAndDay kEquinoxAt45{45, 0, 0, 0, 0};

TEST(SunPositionDialogue, AsksLocalOrGreenwichOnlyWithAnOffset) {
  const struct {
    PlaceAndDay place;
    const char* script;
    std::initializer_list<std::string_view> screen;
  } cases[] = {
      {kToronto,
       "x<cr>l8,30<cr>nn",
       {"Local or Greenwich time? (L/G)  > l", "time (hours, mins)? 8,30",
        "sun's elevation  39.3  degrees, bearing  94.1  degrees",
        "calculate mirror orientation to reflect sunlight on a target? (y/n)  > n",
        "calculate insolation of sloping surface? (y/n)  > n"}},
      {kEquinoxAt45,
       "12,0<cr>NN",
       {"time (hours, mins)? 12,0", "sun's elevation  45  degrees, bearing  180  degrees",
        "calculate mirror orientation to reflect sunlight on a target? (y/n)  > N",
        "calculate insolation of sloping surface? (y/n)  > N"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    TestConsole session(c.script);
    session.state = solar_state(c.place);
    EXPECT_EQ(session.run(sun_position), std::nullopt);
    EXPECT_EQ(session.screen(), screen_of(c.screen));
    EXPECT_EQ(session.keys_left(), 0U);
  }
}

TEST(SunPositionDialogue, GreenwichTimeLeavesNoOffsetInUse) {
  TestConsole session("g13,0<cr>nn");
  session.state = solar_state(kToronto);
  session.run(sun_position);
  EXPECT_EQ(session.state.offset_in_use, Real(0));
}

TEST(SunPositionDialogue, TheSunBelowTheHorizonEndsTheActionAtOnce) {
  TestConsole session("L22,0<cr>y");
  session.state = solar_state(kToronto);
  EXPECT_EQ(session.run(sun_position), std::nullopt);
  EXPECT_EQ(session.screen(),
            screen_of({"Local or Greenwich time? (L/G)  > L", "time (hours, mins)? 22,0",
                       "sun's elevation -15.8  degrees, bearing  327.1  degrees"}));
  EXPECT_EQ(session.keys_left(), 1U);
}

TEST(SunPositionDialogue, GoesOnIntoTheMirrorAndInsolationLoops) {
  TestConsole session("l13,0<cr>y0,0<cr>ny30<cr>180<cr>n");
  session.state = solar_state(kToronto);
  EXPECT_EQ(session.run(sun_position), std::nullopt);
  EXPECT_EQ(session.screen(),
            screen_of({"Local or Greenwich time? (L/G)  > l", "time (hours, mins)? 13,0",
                       "sun's elevation  68.1  degrees, bearing  206.1  degrees",
                       "calculate mirror orientation to reflect sunlight on a target? (y/n)  > y",
                       "target bearing, elevation? 0,0", "mirror bearing 346.1  degrees",
                       "mirror elevation 53.6  degrees", "another target? (y/n)  > n",
                       "calculate insolation of sloping surface? (y/n)  > y",
                       "tilt of surface from horizontal? 30",
                       "bearing of downward slope (in which a ball would roll down it!)? 180",
                       "angle at which sunlight strikes surface: 76.2  degrees",
                       "percentage insolation factor: 97.1",
                       "another orientation of surface? (y/n)  > n"}));
}

TEST(SunPositionDialogue, AnAbsurdClockTimeStopsAtTheGreenwichHourAngle) {
  TestConsole session("1e38,0<cr>");
  session.state = solar_state(kEquinoxAt45);
  EXPECT_TRUE(stops_with("Overflow", 840, [&] { session.run(sun_position); }));
}

// The follow-on dialogues with a given sun (degrees, handed over in radians).
void run_mirror(TestConsole& session, double sun_elevation, double sun_bearing) {
  session.run([&](ProgramState& state, Console& console) {
    mirror_orientation(state, console, radians(state, sun_elevation), radians(state, sun_bearing));
  });
}

TEST(MirrorDialogue, LoopsOverTargetsUntilNo) {
  TestConsole session("y0,10<cr>Y180,0<cr>n");
  session.state = solar_state({});
  run_mirror(session, 30, 150);
  EXPECT_EQ(session.screen(),
            screen_of({"calculate mirror orientation to reflect sunlight on a target? (y/n)  > y",
                       "target bearing, elevation? 0,10", "mirror bearing 61.5  degrees",
                       "mirror elevation 53.8  degrees", "another target? (y/n)  > Y",
                       "target bearing, elevation? 180,0", "mirror bearing 166.1  degrees",
                       "mirror elevation 15.5  degrees", "another target? (y/n)  > n"}));
}

TEST(MirrorDialogue, TheLabelsStandRightAgainstTheNumbersSignPosition) {
  TestConsole session("y200,0<cr>n");
  session.state = solar_state({});
  run_mirror(session, 40, 100);
  EXPECT_EQ(session.screen(),
            screen_of({"calculate mirror orientation to reflect sunlight on a target? (y/n)  > y",
                       "target bearing, elevation? 200,0", "mirror bearing 159  degrees",
                       "mirror elevation 29.2  degrees", "another target? (y/n)  > n"}));
}

TEST(MirrorDialogue, ATargetOppositeTheSunIsSaidSoAndTheLoopGoesOn) {
  TestConsole session("y0,180<cr>n");
  session.state = solar_state({});
  const Real opposite_remnant = sin(radians(session.state, 180));
  session.run([&](ProgramState& state, Console& console) {
    mirror_orientation(state, console, -opposite_remnant, 0);
  });
  EXPECT_EQ(session.screen(),
            screen_of({"calculate mirror orientation to reflect sunlight on a target? (y/n)  > y",
                       "target bearing, elevation? 0,180",
                       "target is opposite the sun: no mirror can reflect sunlight on it",
                       "another target? (y/n)  > n"}));
}

TEST(InsolationDialogue, LoopsOverSurfacesAndSaysWhenTheSunIsBehind) {
  TestConsole session("y90<cr>180<cr>y90<cr>0<cr>n");
  session.state = solar_state({});
  session.run([&](ProgramState& state, Console& console) {
    surface_insolation(state, console, radians(state, 30), radians(state, 180));
  });
  EXPECT_EQ(
      session.screen(),
      screen_of({"calculate insolation of sloping surface? (y/n)  > y",
                 "tilt of surface from horizontal? 90",
                 "bearing of downward slope (in which a ball would roll down it!)? 180",
                 "angle at which sunlight strikes surface: 60  degrees",
                 "percentage insolation factor: 86.6", "another orientation of surface? (y/n)  > y",
                 "tilt of surface from horizontal? 90",
                 "bearing of downward slope (in which a ball would roll down it!)? 0",
                 "sun does not shine on surface!", "another orientation of surface? (y/n)  > n"}));
}

}  // namespace
}  // namespace meridane
