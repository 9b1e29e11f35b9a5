// Bad numbers for the tracking functions: a NaN, an infinity or a value beyond a field's range is
// a std::invalid_argument that names the function and the field; the edges of each range are
// taken.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "meridane/tracking.hpp"

namespace meridane::tracking {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Arguments known to be accepted, held fixed while a single field of the same call is varied, so a
// refusal can only come from the varied field.
const Direction kSun{30, 150};
const Direction kTarget{10, 0};

// Sets one field, chosen by pointer to member, and leaves the rest at their defaults. The angle
// limits depend on those defaults: a min_angle of 90 is taken only while the default max_angle is
// at least 90, and a max_angle of -90 only while the default min_angle is at most -90, because
// crossed limits are refused.
SingleAxis with(double SingleAxis::*field, double value) {
  SingleAxis mount;
  mount.*field = value;
  return mount;
}

// One argument field of one function. The function and field names build the start of the expected
// message, so they must match the library's spelling exactly.
struct Field {
  const char* function;
  const char* name;  // as the message names it
  // Puts the value into this field alone, with valid values in the others, and discards the
  // result; only whether it throws matters.
  std::function<void(double)> call;
  std::vector<double> refused;  // beyond NaN and both infinities
  std::vector<double> taken;    // the edges of the range
};

// The table that drives the test below: a new argument field is covered by adding a row. An empty
// refused list still gets NaN and both infinities, while an empty taken list means that no
// accepted value is tried for that field.
std::vector<Field> every_field() {
  const auto mount = [](double SingleAxis::*field) {
    // The pointer to member is captured by value because the returned lambda is stored in the
    // table and outlives this call.
    return [field](double v) { static_cast<void>(single_axis(kSun, with(field, v))); };
  };
  return {
      {"single_axis",
       "sun.elevation",
       [](double v) {
         // Elevations beyond 90 are accepted: 1e300 is in the taken list, so only non-finite
         // values are refused here.
         static_cast<void>(single_axis({v, 150}, {}));
       },
       {},
       {-90, 90, 1e300}},
      {"single_axis",
       "sun.bearing",
       [](double v) {
         static_cast<void>(single_axis({30, v}, {}));
       },
       {},
       {-1e300, 1e300}},
      {"single_axis",
       "mount.axis_tilt",
       mount(&SingleAxis::axis_tilt),
       {-90.000001, 90.000001, 1e300},
       {-90, 0, 90}},
      {"single_axis", "mount.axis_azimuth", mount(&SingleAxis::axis_azimuth), {}, {-1e300, 1e300}},
      {"single_axis",
       "mount.min_angle",
       mount(&SingleAxis::min_angle),
       {-180.5, 90.5, 1e300},
       {-180, 90}},
      {"single_axis",
       "mount.max_angle",
       mount(&SingleAxis::max_angle),
       {180.5, -1e300},
       {-90, 180}},
      {"single_axis", "mount.gcr", mount(&SingleAxis::gcr), {0, -0.5, 1.0000001, 2}, {1, 1e-300}},
      {"single_axis",
       "mount.cross_axis_tilt",
       mount(&SingleAxis::cross_axis_tilt),
       {90, -90, 1e300},
       {89.999, -89.999}},
      {"axis_tilt_on_slope",
       "ground.tilt",
       [](double v) {
         static_cast<void>(axis_tilt_on_slope({v, 180}, 195));
       },
       {-1e-9, 90, 1e300},
       {0, 89.999}},
      {"axis_tilt_on_slope",
       "ground.azimuth",
       [](double v) {
         static_cast<void>(axis_tilt_on_slope({10, v}, 195));
       },
       {},
       {1e300}},
      {"axis_tilt_on_slope",
       "axis_azimuth",
       [](double v) {
         static_cast<void>(axis_tilt_on_slope({10, 180}, v));
       },
       {},
       {1e300}},
      {"cross_axis_tilt",
       "ground.tilt",
       [](double v) {
         static_cast<void>(cross_axis_tilt({v, 180}, 195, 0));
       },
       {-1, 90},
       {0}},
      {"cross_axis_tilt",
       "ground.azimuth",
       [](double v) {
         static_cast<void>(cross_axis_tilt({10, v}, 195, 0));
       },
       {},
       {1e300}},
      {"cross_axis_tilt",
       "axis_azimuth",
       [](double v) {
         static_cast<void>(cross_axis_tilt({10, 180}, v, 0));
       },
       {},
       {1e300}},
      {"cross_axis_tilt",
       "axis_tilt",
       [](double v) {
         static_cast<void>(cross_axis_tilt({10, 180}, 195, v));
       },
       {90.5, -90.5},
       {-90, 90}},
      {"polar_mount",
       "sun.elevation",
       [](double v) {
         static_cast<void>(polar_mount({v, 0}, 45));
       },
       {},
       {-90, 1e300}},
      {"polar_mount",
       "sun.bearing",
       [](double v) {
         static_cast<void>(polar_mount({30, v}, 45));
       },
       {},
       {1e300}},
      {"polar_mount",
       "latitude",
       [](double v) { static_cast<void>(polar_mount(kSun, v)); },
       {90.000001, -91},
       {-90, 90}},
      {"target_direction",
       "heliostat.east",
       [](double v) {
         // 1e300 is finite, though its square overflows a double; a distance this large must still
         // not be refused.
         static_cast<void>(target_direction({v, 0, 0}, {0, 0, 100}));
       },
       {},
       {1e300}},
      {"target_direction",
       "heliostat.north",
       [](double v) {
         static_cast<void>(target_direction({0, v, 0}, {0, 0, 100}));
       },
       {},
       {}},
      {"target_direction",
       "heliostat.up",
       [](double v) {
         static_cast<void>(target_direction({0, 0, v}, {0, 0, 100}));
       },
       {},
       {}},
      {"target_direction",
       "receiver.east",
       [](double v) {
         static_cast<void>(target_direction({0, 0, 0}, {v, 0, 100}));
       },
       {},
       {}},
      {"target_direction",
       "receiver.north",
       [](double v) {
         static_cast<void>(target_direction({0, 0, 0}, {0, v, 100}));
       },
       {},
       {}},
      {"target_direction",
       "receiver.up",
       [](double v) {
         // The receiver stands 10 to the east so that the taken height of 0 does not put it on the
         // heliostat at the origin, which would be refused as coincident points.
         static_cast<void>(target_direction({0, 0, 0}, {10, 0, v}));
       },
       {},
       {0}},
      {"cosine_efficiency",
       "sun.elevation",
       [](double v) {
         static_cast<void>(cosine_efficiency({v, 0}, kTarget));
       },
       {},
       {1e300}},
      {"cosine_efficiency",
       "sun.bearing",
       [](double v) {
         static_cast<void>(cosine_efficiency({30, v}, kTarget));
       },
       {},
       {}},
      {"cosine_efficiency",
       "target.elevation",
       [](double v) {
         static_cast<void>(cosine_efficiency(kSun, {v, 0}));
       },
       {},
       {}},
      {"cosine_efficiency",
       "target.bearing",
       [](double v) {
         static_cast<void>(cosine_efficiency(kSun, {10, v}));
       },
       {},
       {}},
  };
}

// The message of the std::invalid_argument the call throws; empty when it throws none.
std::string refusal(const std::function<void(double)>& call, double value) {
  // Only std::invalid_argument is turned into text. Any other exception passes through and fails
  // the running test, so a wrong exception type is not mistaken for a refusal.
  try {
    call(value);
  } catch (const std::invalid_argument& refused) {
    return refused.what();
  }
  return "";
}

TEST(TrackingArguments, BadValuesAreRefusedByNameAndTheEdgesTaken) {
  for (const Field& field : every_field()) {
    // A copy, since the row is const; the three non-finite values are added here so that no row
    // has to repeat them.
    std::vector<double> refused = field.refused;
    refused.insert(refused.end(), {kNaN, kInfinity, -kInfinity});
    // For example "meridane::tracking::single_axis: mount.gcr ". The closing space ends the
    // field's name, so a longer name that begins the same way does not match.
    const std::string expected =
        std::string("meridane::tracking::") + field.function + ": " + field.name + " ";
    for (const double bad : refused) {
      // Searching backwards from position 0 can match only at the very start, so the result is 0
      // exactly when the message begins with the expected text. A call that throws nothing gives
      // an empty message and fails here too.
      EXPECT_EQ(refusal(field.call, bad).rfind(expected, 0), 0U)
          << field.name << " = " << bad << ": \"" << refusal(field.call, bad) << "\"";
    }
    for (const double fine : field.taken) {
      EXPECT_EQ(refusal(field.call, fine), "") << field.name << " = " << fine;
    }
  }
}

TEST(TrackingArguments, CrossedLimitsAndCoincidentPointsAreRefused) {
  SingleAxis mount;
  mount.min_angle = 10;
  mount.max_angle = 9;
  // The whole message is compared, with both limits in it. The lambda ignores the value that
  // refusal passes, here 0, since the mount is already set up.
  EXPECT_EQ(refusal([&](double) { static_cast<void>(single_axis(kSun, mount)); }, 0),
            "meridane::tracking::single_axis: mount.min_angle must not exceed mount.max_angle (9), "
            "not 10");
  mount.max_angle = 10;
  // Equal limits, 10 and 10, are accepted: only a minimum above the maximum is refused.
  EXPECT_EQ(refusal([&](double) { static_cast<void>(single_axis(kSun, mount)); }, 0), "");
  EXPECT_EQ(refusal(
                [](double) {
                  // Each coordinate is valid by itself; the refusal comes from the two points
                  // being the same, and it names the receiver.
                  static_cast<void>(target_direction({1, 2, 3}, {1, 2, 3}));
                },
                0)
                .rfind("meridane::tracking::target_direction: receiver ", 0),
            0U);
  // A bad field is refused whether or not backtracking would use it, and at night.
  mount = SingleAxis{};
  // The mount was just reset to its defaults, so the crossed-limit values above play no part and a
  // gcr of 0 is the one bad field.
  mount.backtrack = false;
  mount.gcr = 0;
  // The sun is 20 degrees below the horizon, so this fails if the function returns early for night
  // before checking the mount. It asks only for some refusal; the table above pins the wording for
  // gcr.
  EXPECT_NE(refusal([&](double) { static_cast<void>(single_axis({-20, 0}, mount)); }, 0), "");
}

}  // namespace
}  // namespace meridane::tracking
