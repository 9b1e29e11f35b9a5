#include "cli/command_line_run.h"

#include <cerrno>
#include <stdexcept>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/poll_answer.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

int feed_status(TickClock::Event end) {
  switch (end) {
    case TickClock::Event::done:
    case TickClock::Event::stop_requested: return kSucceeded;
    case TickClock::Event::reader_gone: return kReaderGone;
    case TickClock::Event::hung_up: return kHungUp;
  }
  return kSucceeded;
}

// The status of the command run.
int run_request(const Request& request, Output& output, TickClock& clock, std::FILE* errors) {
  switch (request.command) {
    case Command::sun:
    case Command::mirror:
    case Command::surface: run_sight_at(request, output); break;
    case Command::sunrise: run_sunrise(request, output); break;
    case Command::day: run_day(request, output); break;
    case Command::table: run_table(request, output); break;
    case Command::track: return feed_status(run_track(request, output, clock));
    case Command::tracker: run_tracker(request, output); break;
    case Command::chart: run_chart(request, output); break;
    case Command::poll: return poll_answer(run_poll(request, output)).status;
    case Command::wait: return run_wait(request, output, clock, errors);
    case Command::calculator: break;
  }
  return kSucceeded;
}

// The status for output that could not be written, with its line on `errors` unless the reader
// went away.
int failed_output_status(int error_number, const std::string& what, std::FILE* errors) {
  if (error_number == EPIPE) return kReaderGone;
  std::fprintf(errors, "%s\n", one_line(what).c_str());
  return kFailed;
}

}  // namespace

int write_answer(std::string_view text, std::FILE* out, std::FILE* errors, std::string_view who) {
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (written && std::fflush(out) == 0) return kSucceeded;
  const int error = errno;
  return failed_output_status(error, std::string(who) + ": " + OutputFailure(error).what(), errors);
}

CommandLineOutcome run_command_line(std::span<const std::string> arguments, std::FILE* out,
                                    std::FILE* errors, TickClock& clock) {
  return run_command_line(arguments, out, errors, clock, process_environment());
}

CommandLineOutcome run_command_line(std::span<const std::string> arguments, std::FILE* out,
                                    std::FILE* errors, TickClock& clock,
                                    const Environment& environment) {
  Request request;
  try {
    request = parse_command_line(arguments, clock.now(), environment);
  } catch (const Refusal& refusal) {
    std::fprintf(errors, "%s\n", refusal.what());
    return {kRefused, std::nullopt};
  }
  const std::string who = request.name.empty() ? "meridane" : "meridane " + request.name;
  if (request.help) return {write_answer(*request.help, out, errors, who), std::nullopt};
  if (request.command == Command::calculator) return {kSucceeded, request.year};

  // The notes once the command is past its refusals (before its first output, or at its end):
  // a refused command's standard error is its one line.
  bool noted = false;
  const auto write_notes = [&] {
    if (noted) return;
    noted = true;
    for (const std::string& note : request.notes) {
      std::fprintf(errors, "%s\n", one_line(who + ": note: " + note).c_str());
    }
  };
  try {
    Output output(out, write_notes);
    const int status = run_request(request, output, clock, errors);
    output.flush();
    write_notes();
    return {status, std::nullopt};
  } catch (const Refusal& refusal) {
    std::fprintf(errors, "%s\n", one_line(who + ": " + refusal.what()).c_str());
    return {kRefused, std::nullopt};
  } catch (const OutputFailure& failure) {
    write_notes();
    return {failed_output_status(failure.error_number(), who + ": " + failure.what(), errors),
            std::nullopt};
  } catch (const std::exception& failure) {
    // An engine's fault in the middle of a table: what was written stands, the rest is missing.
    write_notes();
    std::fprintf(errors, "%s\n", one_line(who + ": " + failure.what()).c_str());
    return {kFailed, std::nullopt};
  }
}

}  // namespace meridane::cli
