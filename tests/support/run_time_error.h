// The one check that a step stops the program: it throws RunTimeError with the message and the
// step number the user would see ("Overflow in line 840").
//
//   EXPECT_TRUE(stops_with("Overflow", kGreenwichHourAngleStep, [&] { sun_at(place, 2e37, 0); }))
//       << "at 2e37 hours";
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace meridane {

::testing::AssertionResult stops_with(std::string_view message, int step,
                                      const std::function<void()>& action);

}  // namespace meridane
