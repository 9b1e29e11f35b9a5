// The date entry dialogue end to end: typed keys in, the exact screen and the state out.
#include "calculator/date_entry_dialogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calculator/built_in_data.h"
#include "classic/date_entry.h"
#include "console/program_end.h"
#include "support/dialogue.h"

namespace meridane {
namespace {

// The radians per degree that start-up sets.
Real start_up_deg_to_rad() { return Real(4) * atan(Real(1)) / Real(180); }

std::optional<ExitStatus> run_date_entry(TestConsole& session, DataStream& data) {
  session.state.deg_to_rad = start_up_deg_to_rad();
  return session.run(
      [&](ProgramState& state, Console& console) { enter_date(state, console, data); });
}

TEST(DateEntry, ShowsTheDeclinationAndTheEquationOfTimeOfTheDate) {
  const struct {
    const char* typed;
    const char* declination_line;
    const char* equation_line;
  } cases[] = {
      {"1,1", "solar declination: -23.1  degrees", "equation of time: -3.7  minutes"},
      {"1,6", "solar declination: -22.5  degrees", "equation of time: -6  minutes"},
      {"6,21", "solar declination:  23.5  degrees", "equation of time: -1.7  minutes"},
      {"12,31", "solar declination: -23.1  degrees", "equation of time: -3.2  minutes"},
      {"2,31", "solar declination: -6.8  degrees", "equation of time: -12.3  minutes"},
      {"2.5,1", "solar declination: -17.1  degrees", "equation of time: -13.9  minutes"},
      {"1,1.5", "solar declination: -23  degrees", "equation of time: -3.9  minutes"},
  };
  DataStream data = built_in_data_stream();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.typed);
    TestConsole session(std::string(test.typed) + "<cr>");
    EXPECT_EQ(run_date_entry(session, data), std::nullopt);
    EXPECT_EQ(session.screen(), screen_of({std::string("Date: (month#, day)? ") + test.typed,
                                           test.declination_line, test.equation_line}));
    EXPECT_EQ(session.keys_left(), 0U);
  }
}

TEST(DateEntry, LeavesTheDateAndTheDeclinationInRadians) {
  DataStream data = built_in_data_stream();
  TestConsole session("2.5,21<cr>");
  ASSERT_EQ(run_date_entry(session, data), std::nullopt);
  const SolarEphemeris ephemeris = solar_ephemeris(data, 2, 21);
  EXPECT_EQ(session.state.month, Real(2.5));  // as typed, for the status block
  EXPECT_EQ(session.state.day, Real(21));
  EXPECT_EQ(session.state.day_number, Real(51));
  EXPECT_EQ(session.state.declination, ephemeris.declination * start_up_deg_to_rad());
  EXPECT_EQ(session.state.equation_of_time, ephemeris.equation_of_time);  // degrees of arc

  TestConsole june("6,21<cr>");
  ASSERT_EQ(run_date_entry(june, data), std::nullopt);
  EXPECT_NEAR(june.state.declination.to_double(), 0.41, 0.001);
}

TEST(DateEntry, RefusesDatesOutOfRangeAndAsksAgain) {
  DataStream data = built_in_data_stream();
  TestConsole session("1,.5<cr>1,31.5<cr>1,0<cr>0,1<cr>12.5,1<cr>13,1<cr>-1,-1<cr>6<cr>12,31<cr>");
  EXPECT_EQ(run_date_entry(session, data), std::nullopt);
  EXPECT_EQ(session.screen(),
            screen_of({
                "Date: (month#, day)? 1,.5",       "Invalid Entry!",
                "Date: (month#, day)? 1,31.5",     "Invalid Entry!",
                "Date: (month#, day)? 1,0",        "Invalid Entry!",
                "Date: (month#, day)? 0,1",        "Invalid Entry!",
                "Date: (month#, day)? 12.5,1",     "Invalid Entry!",
                "Date: (month#, day)? 13,1",       "Invalid Entry!",
                "Date: (month#, day)? -1,-1",      "Invalid Entry!",
                "Date: (month#, day)? 6",          "?Redo from start",
                "Date: (month#, day)? 12,31",      "solar declination: -23.1  degrees",
                "equation of time: -3.2  minutes",
            }));
  EXPECT_EQ(session.state.month, Real(12));
  EXPECT_EQ(session.state.day, Real(31));
}

TEST(DateEntry, ARefusedEntryStandsInTheStateUntilTheNextAttempt) {
  DataStream data = built_in_data_stream();
  TestConsole session("13,40<cr>");
  EXPECT_EQ(run_date_entry(session, data), ExitStatus::end_of_input);
  EXPECT_EQ(session.state.month, Real(13));
  EXPECT_EQ(session.state.day, Real(40));
  EXPECT_EQ(session.screen(),
            screen_of({"Date: (month#, day)? 13,40", "Invalid Entry!", "Date: (month#, day)?"}));
}

}  // namespace
}  // namespace meridane
