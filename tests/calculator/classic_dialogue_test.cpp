// The classic engine against the calculator itself: for random places, dates, offsets, clock
// times, targets, surfaces and sunrise elevations, the library's results rounded to the tenth
// (and the rise and set as hours and minutes) are the very lines the calculator's dialogues show
// for the same typed input.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "arithmetic/number_format.h"
#include "arithmetic/real.h"
#include "calculator/built_in_data.h"
#include "calculator/date_entry_dialogue.h"
#include "calculator/mirror_orientation_dialogue.h"
#include "calculator/program.h"
#include "calculator/sun_position_dialogue.h"
#include "calculator/sunrise_sunset_dialogue.h"
#include "calculator/surface_insolation_dialogue.h"
#include "classic/angle_helpers.h"
#include "meridane/classic.hpp"
#include "support/dialogue.h"

namespace meridane {
namespace {

constexpr int kRandomCases = 3000;

// The calculator's constants and preset, as start-up sets them.
void start_up_constants(ProgramState& state) {
  state.pi = atan(Real(1)) * 4;
  state.deg_to_rad = state.pi / 180;
  state.preset_elevation = -0.75;
}

// Text that the calculator reads back as exactly this Real: nine significant digits.
std::string typed(double real) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", real);
  return text;
}

// A shown number as print_number writes it: rounded to the tenth, formatted, one blank after.
std::string shown_tenth(double value) { return format_number(round_tenth(Real(value))) + " "; }
std::string shown(double value) { return format_number(Real(value)) + " "; }

std::string rise_set_line(const char* label, const classic::ClockTime& time) {
  return std::string(label) + shown(time.hours) + "hours, " + shown(time.minutes) + "minutes";
}

struct Case {
  Place place;  // east positive, as the library takes it
  double month, day, offset, hours, minutes;
  Direction target;
  double tilt, slope, rise_elevation;
};

// The offset as the library takes it: every offset typed here is a whole number of half hours.
std::chrono::seconds offset_of(const Case& c) {
  return std::chrono::seconds(std::llround(c.offset * 3600));
}

std::string describe(const Case& c) {
  std::ostringstream text;
  text << "latitude " << typed(c.place.latitude) << ", longitude east " << typed(c.place.longitude)
       << ", date " << typed(c.month) << "/" << typed(c.day) << ", offset " << typed(c.offset)
       << ", time " << typed(c.hours) << ":" << typed(c.minutes) << ", target "
       << typed(c.target.bearing) << "/" << typed(c.target.elevation) << ", surface "
       << typed(c.tilt) << "/" << typed(c.slope) << ", rise elevation " << typed(c.rise_elevation);
  return text.str();
}

// Random inputs, each a Real, most of them whole where people type whole numbers.
class CaseSource {
 public:
  explicit CaseSource(unsigned seed) : generator_(seed) {}

  Case next() {
    Case c;
    c.place = {real(-90, 90), real(-180, 180)};
    c.month = often_whole(1, 12, 12);
    c.day = often_whole(1, 31, 31);
    const double pick = uniform(0, 1);
    c.offset = pick < 0.2 ? 0 : pick < 0.4 ? std::round(uniform(-24, 28)) / 2 : whole(-12, 14);
    c.hours = often_whole(0, 23, 23.99);
    c.minutes = often_whole(0, 59, 59.99);
    c.target = {real(-90, 90), real(0, 360)};
    c.tilt = often_whole(0, 180, 180);
    c.slope = often_whole(0, 359, 359.99);
    c.rise_elevation = uniform(0, 1) < 0.5 ? -0.75 : real(-20, 10);
    return c;
  }

 private:
  double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(generator_);
  }
  double real(double low, double high) { return Real(uniform(low, high)).to_double(); }
  double whole(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(generator_);
  }
  double often_whole(int low, int high, double fractional_high) {
    return uniform(0, 1) < 0.7 ? whole(low, high) : real(low, fractional_high);
  }

  std::mt19937_64 generator_;
};

bool has_line(const std::string& transcript, const std::string& line) {
  return ("\n" + transcript).find("\n" + line + "\n") != std::string::npos;
}

// Location, date, offset, one sun position and one sunrise/sunset, as a user would type them,
// answering no to the mirror and the surface. Returns the transcript.
std::string calculator_session(const Case& c, const Direction& sun, bool has_rise_set) {
  std::string keys = typed(c.place.latitude) + "," + typed(-c.place.longitude) + "<cr>" +
                     typed(c.month) + "," + typed(c.day) + "<cr>" + typed(c.offset) + "<cr>";
  const std::string local = c.offset != 0 ? "l" : "";
  keys += local + typed(c.hours) + "," + typed(c.minutes) + "<cr>";
  if (sun.elevation >= 0) keys += "nn";
  keys += "n" + typed(c.rise_elevation) + "<cr>";
  if (has_rise_set) keys += local;
  TestConsole session(keys, KeyEcho::whole_lines);
  DataStream data = built_in_data_stream();
  const auto status = session.run([&](ProgramState& state, Console& console) {
    start_up_constants(state);
    enter_location(state, console);
    enter_date(state, console, data);
    enter_offset(state, console);
    sun_position(state, console);
    sunrise_sunset(state, console);
  });
  EXPECT_EQ(status, std::nullopt);
  EXPECT_EQ(session.keys_left(), 0U);
  return session.transcript();
}

// The mirror and surface dialogues for a sun given in degrees, which the calculator turns into
// radians as it does every typed angle.
std::string follow_on_session(const Case& c, const Direction& sun) {
  const std::string keys = "y" + typed(c.target.bearing) + "," + typed(c.target.elevation) +
                           "<cr>ny" + typed(c.tilt) + "<cr>" + typed(c.slope) + "<cr>n";
  TestConsole session(keys, KeyEcho::whole_lines);
  const auto status = session.run([&](ProgramState& state, Console& console) {
    start_up_constants(state);
    const Real elevation = Real(sun.elevation) * state.deg_to_rad;
    const Real bearing = Real(sun.bearing) * state.deg_to_rad;
    mirror_orientation(state, console, elevation, bearing);
    surface_insolation(state, console, elevation, bearing);
  });
  EXPECT_EQ(status, std::nullopt);
  EXPECT_EQ(session.keys_left(), 0U);
  return session.transcript();
}

void expect_mirror_lines(const std::string& transcript, const std::optional<Direction>& aim) {
  if (aim) {
    EXPECT_TRUE(has_line(transcript, "mirror bearing" + shown_tenth(aim->bearing) + " degrees"));
    EXPECT_TRUE(
        has_line(transcript, "mirror elevation" + shown_tenth(aim->elevation) + " degrees"));
  } else {
    EXPECT_TRUE(
        has_line(transcript, "target is opposite the sun: no mirror can reflect sunlight on it"));
  }
}

void expect_strike_lines(const std::string& transcript, const std::optional<Strike>& strike) {
  if (strike) {
    EXPECT_TRUE(has_line(transcript, "angle at which sunlight strikes surface:" +
                                         shown_tenth(strike->angle) + " degrees"));
    EXPECT_TRUE(
        has_line(transcript, "percentage insolation factor:" + shown_tenth(strike->percent)));
  } else {
    EXPECT_TRUE(has_line(transcript, "sun does not shine on surface!"));
  }
}

// One case through the library and through the calculator's dialogues.
void compare(const Case& c) {
  const SolarDay day = classic::solar_day(c.month, c.day);
  const Direction sun = classic::sun(c.place, day, {c.hours, c.minutes}, offset_of(c));
  const auto rise_set = classic::sunrise_sunset(c.place, day, offset_of(c), c.rise_elevation);

  const std::string transcript = calculator_session(c, sun, rise_set.has_value());
  EXPECT_TRUE(
      has_line(transcript, "solar declination: " + shown_tenth(day.declination) + " degrees"))
      << transcript;
  EXPECT_TRUE(
      has_line(transcript, "equation of time: " + shown_tenth(day.equation_of_time) + " minutes"))
      << transcript;
  EXPECT_TRUE(has_line(transcript, "sun's elevation " + shown_tenth(sun.elevation) +
                                       " degrees, bearing " + shown_tenth(sun.bearing) +
                                       " degrees"))
      << transcript;
  if (rise_set) {
    EXPECT_TRUE(has_line(transcript, rise_set_line("sunrise: ", rise_set->sunrise))) << transcript;
    EXPECT_TRUE(has_line(transcript, rise_set_line("sunset: ", rise_set->sunset))) << transcript;
  } else {
    EXPECT_TRUE(has_line(transcript, "no sunrise/set at this place and date")) << transcript;
  }

  const std::string follow_on = follow_on_session(c, sun);
  expect_mirror_lines(follow_on, classic::mirror_aim(sun, c.target));
  expect_strike_lines(follow_on, classic::surface_strike(sun, {c.tilt, c.slope}));
}

TEST(ClassicDialogueTest, RandomInputsShowTheLibrarysNumbers) {
  CaseSource source(20240612);
  for (int i = 0; i < kRandomCases; ++i) {
    const Case c = source.next();
    SCOPED_TRACE(describe(c));
    compare(c);
    if (HasFailure()) break;  // one case in full is more use than thousands of lines
  }
}

// The cases the calculator mends rather than stopping: a sun through the zenith (sines at or a hair
// beyond 1), clock times of absurd size (which wrap at once).
TEST(ClassicDialogueTest, MendedSunPositionsShowTheLibrarysNumbers) {
  const SolarDay midsummer = classic::solar_day(6, 21);
  Case zenith{};
  zenith.place = {midsummer.declination, 0};  // the sun passes through the zenith at noon
  zenith.month = 6;
  zenith.day = 21;
  zenith.target = {10, 180};
  zenith.tilt = 30;
  zenith.slope = 180;
  zenith.rise_elevation = -0.75;
  double highest = -90;
  for (double minutes = -15; minutes <= 15; minutes += 0.25) {
    Case c = zenith;
    c.hours = 12;
    c.minutes = minutes;
    SCOPED_TRACE(describe(c));
    compare(c);
    highest =
        std::max(highest, classic::sun(c.place, midsummer, {12, minutes}, offset_of(c)).elevation);
  }
  EXPECT_EQ(highest, 90);  // the elevation's sine came out at or beyond 1
  for (const double hours : {1e30, -1e30, 1e9, 1e37}) {
    Case c = zenith;
    c.place = {43.6, -79.3};
    c.offset = -5;
    c.hours = hours;
    c.minutes = 1e20;
    SCOPED_TRACE(describe(c));
    compare(c);
  }
}

// The Real elevation in degrees that the calculator turns into exactly these radians, by searching
// the neighbours of the quotient.
double degrees_for_radians(Real radians) {
  const Real deg_to_rad = atan(Real(1)) * 4 / 180;
  const double quotient = (radians / deg_to_rad).to_double();
  for (double degrees = quotient, step = 0; step < 8; ++step) {
    if (Real(degrees) * deg_to_rad == radians) return degrees;
    degrees = Real(std::nextafter(static_cast<float>(degrees), HUGE_VALF)).to_double();
  }
  ADD_FAILURE() << "no Real in degrees for " << radians.to_double();
  return quotient;
}

// The mirror's degenerate sums, mended in the calculator: due east or west (no north component),
// straight up or down (no horizontal length), the zero vector (a target exactly opposite the sun).
TEST(ClassicDialogueTest, MendedMirrorAimsShowTheLibrarysNumbers) {
  const Real deg_to_rad = atan(Real(1)) * 4 / 180;
  const Real opposite_remnant = sin(Real(180) * deg_to_rad);
  const struct {
    const char* why;
    Direction sun, target;
    bool aimed;
  } cases[] = {
      {"north and south horizons: due west", {0, 0}, {0, 180}, true},
      {"the remnant of the other sign: due east", {0, 0}, {0, -180}, true},
      {"north turned over: straight down", {0, 0}, {180, 0}, true},
      {"and straight up", {0, 0}, {-180, 0}, true},
      {"the zero vector", {degrees_for_radians(-opposite_remnant), 0}, {180, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Case inputs{};
    inputs.target = c.target;
    inputs.tilt = 45;
    inputs.slope = 90;
    const auto aim = classic::mirror_aim(c.sun, c.target);
    EXPECT_EQ(aim.has_value(), c.aimed);
    const std::string follow_on = follow_on_session(inputs, c.sun);
    expect_mirror_lines(follow_on, aim);
    expect_strike_lines(follow_on, classic::surface_strike(c.sun, {inputs.tilt, inputs.slope}));
  }
}

}  // namespace
}  // namespace meridane
