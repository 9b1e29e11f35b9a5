/*
 * Runs a command line in the test's own process with both of its streams captured in memory, and
 * returns the text and status.
 */
#include "fixed_clock.h"

#include <cstdio>
#include <cstdlib>

#include "cli/command_line_run.h"

namespace meridane::cli {

Written run_with_clock(const std::vector<std::string>& arguments, TickClock& clock,
                       const Environment& environment) {
  char* out_buffer = nullptr;
  char* error_buffer = nullptr;
  std::size_t out_size = 0;
  std::size_t error_size = 0;
  std::FILE* out = open_memstream(&out_buffer, &out_size);
  std::FILE* errors = open_memstream(&error_buffer, &error_size);
  Written written;
  written.status = run_command_line(arguments, out, errors, clock, environment).status;
  // A memory stream's buffer and size are settled only once it is flushed or closed, so both
  // closes come before the reads.
  std::fclose(out);
  std::fclose(errors);
  written.output.assign(out_buffer, out_size);
  written.errors.assign(error_buffer, error_size);
  std::free(out_buffer);
  std::free(error_buffer);
  return written;
}

}  // namespace meridane::cli
