// The command line on arbitrary argument vectors. Rules checked for every vector:
// - reading it either gives a request or refuses it with one line that starts "meridane";
//   nothing else escapes;
// - running it (the one-shot commands, a table of at most a few thousand rows, sunrise on at most
//   a month of dates, a feed of a few ticks and a wait on a clock that takes no time) ends with
//   status 0, standard error holding notes alone (lines "meridane COMMAND: note: ..."), or with
//   status 2 after exactly one line on standard error and nothing on standard output; a poll
//   with a light's word and its status; a wait with 0 or 4 and one line of its own at most.
#include "cli/command_line.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line_run.h"
#include "cli/poll_answer.h"
#include "cli/refusal.h"
#include "fuzz_cases.h"

namespace meridane::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMostArguments = 40;
constexpr long long kMostTableRows = 2000;
constexpr std::chrono::days kLongestSunriseRange{31};
constexpr int kFeedTicks = 3;
const meridane::Instant kNow =
    std::chrono::sys_days(std::chrono::year(2026) / 6 / 21) + 12h + 345ms;

// A clock whose sleeps take no time: each moves it on by the length slept; a stop after a few
// rows. The rows go into the stream given.
class InstantClock : public TickClock {
 public:
  explicit InstantClock(std::FILE* rows) : rows_(rows) {}
  void catch_stop_requests() override {}
  Instant now() override { return now_; }
  Event sleep_for(std::chrono::microseconds length) override {
    if (rows_delivered_ >= kFeedTicks) return Event::stop_requested;
    if (length > 0us) now_ += length;
    return Event::done;
  }
  Event deliver(std::string_view bytes) override {
    ++rows_delivered_;
    std::fwrite(bytes.data(), 1, bytes.size(), rows_);
    return Event::done;
  }

 private:
  std::FILE* rows_;
  Instant now_ = kNow;
  int rows_delivered_ = 0;
};

std::vector<std::string> arguments_of(std::string_view input) {
  std::vector<std::string> arguments;
  while (!input.empty() && arguments.size() < kMostArguments) {
    const std::size_t end = input.find('\0');
    arguments.emplace_back(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  return arguments;
}

bool quick_to_run(const cli::Request& request) {
  if (request.command == cli::Command::calculator) return false;
  if (!request.output_path.empty()) return false;  // a chart's file: the fuzzer writes none
  if (request.command == cli::Command::sunrise) {
    return std::chrono::sys_days(request.last_date.value_or(request.date)) -
               std::chrono::sys_days(request.date) <
           kLongestSunriseRange;
  }
  if (request.command != cli::Command::table) return true;
  return (request.to - request.from) / request.step < kMostTableRows;
}

// What a stream collected.
class Collected {
 public:
  Collected() : stream_(open_memstream(&buffer_, &size_)) {}
  ~Collected() {
    std::fclose(stream_);
    std::free(buffer_);
  }
  Collected(const Collected&) = delete;
  Collected& operator=(const Collected&) = delete;
  std::FILE* stream() { return stream_; }
  std::string text() {
    std::fflush(stream_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

}  // namespace

void command_line_case(std::string_view input) {
  const std::vector<std::string> arguments = arguments_of(input);
  cli::Request request;
  try {
    request = cli::parse_command_line(arguments, kNow, cli::Environment{});
  } catch (const cli::Refusal& refusal) {
    const std::string line = refusal.what();
    require(line.starts_with("meridane") && line.find('\n') == std::string::npos,
            "a refusal of one line that starts with the program's name: " + line);
    return;
  }
  if (request.help || !quick_to_run(request)) return;
  Collected out, errors;
  InstantClock clock(out.stream());
  const int status = cli::run_command_line(arguments, out.stream(), errors.stream(), clock).status;
  const std::string written = out.text();
  const std::string complaint = errors.text();
  if (status == cli::kRefused) {
    require(written.empty(), "nothing on standard output after a refusal");
    require(!complaint.empty() && complaint.find('\n') == complaint.size() - 1,
            "one line on standard error after a refusal: " + complaint);
    return;
  }
  if (request.command == cli::Command::poll) {
    // The light's word, and the status that says it.
    bool answered = false;
    for (const cli::PollAnswer& answer : cli::kPollAnswers) {
      answered =
          answered || (status == answer.status && written == std::string(answer.word) + "\n");
    }
    require(answered, "poll: a light's word and its status: " + written);
    return;
  }
  if (request.command == cli::Command::wait) {
    // On a clock that takes no time the wait reaches its moment, or says its event is missing.
    require(status == cli::kSucceeded || status == cli::kNoEventSoon,
            "wait: status 0 or 4, not " + std::to_string(status) + ": " + complaint);
    require(complaint.empty() || (complaint.starts_with("meridane wait: ") &&
                                  complaint.find('\n') == complaint.size() - 1),
            "wait: one line on standard error at most: " + complaint);
    return;
  }
  require(status == cli::kSucceeded,
          "status 0 or 2, not " + std::to_string(status) + ": " + complaint);
  const std::string note = "meridane " + request.name + ": note: ";
  for (std::size_t start = 0; start < complaint.size();) {
    const std::size_t end = complaint.find('\n', start);
    require(end != std::string::npos && complaint.compare(start, note.size(), note) == 0,
            "nothing but notes on standard error after success: " + complaint);
    start = end + 1;
  }
  require(!written.empty() && written.back() == '\n', "whole lines on standard output");
}

}  // namespace meridane::fuzz
