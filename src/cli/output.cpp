#include "cli/output.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace meridane::cli {

OutputFailure::OutputFailure(int error_number)
    : std::runtime_error(std::string("standard output: ") + std::strerror(error_number)),
      error_number_(error_number) {}

Output::Output(std::FILE* stream, std::function<void()> before_first_bytes)
    : stream_(stream), before_first_bytes_(std::move(before_first_bytes)) {
  buffer_.reserve(kBufferSize * 2);
}

Output::~Output() {
  // What is left after a failure goes out as it is, without the announcement.
  before_first_bytes_ = nullptr;
  try {
    flush();
  } catch (const OutputFailure&) {
    // Already unwinding from a failure, or the caller did not ask: nothing more to say.
  }
}

void Output::announce() {
  if (!buffer_.empty()) past_refusals();
}

void Output::past_refusals() {
  if (!before_first_bytes_) return;
  const std::function<void()> first = std::move(before_first_bytes_);
  before_first_bytes_ = nullptr;
  first();
}

void Output::flush() {
  announce();
  const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) == buffer_.size();
  buffer_.clear();
  if (!written || std::fflush(stream_) != 0) throw OutputFailure(errno);
}

std::string Output::take() {
  announce();
  std::string bytes = std::move(buffer_);
  buffer_.clear();
  buffer_.reserve(kBufferSize * 2);
  return bytes;
}

}  // namespace meridane::cli
