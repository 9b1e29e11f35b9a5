#include "support/run_time_error.h"

#include <string>

#include "arithmetic/fault.h"

namespace meridane {

::testing::AssertionResult stops_with(std::string_view message, int step,
                                      const std::function<void()>& action) {
  try {
    action();
  } catch (const RunTimeError& error) {
    if (error.what() == message && error.step() == step) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "stopped with \"" << error.what() << " in line " << error.step() << "\" instead of \""
           << message << " in line " << step << "\"";
  }
  return ::testing::AssertionFailure()
         << "no stop, expected \"" << message << " in line " << step << "\"";
}

}  // namespace meridane
