#include "cli/output.h"

#include <cerrno>
#include <cstring>

namespace meridane::cli {

Output::Output(std::FILE* stream) : stream_(stream) { buffer_.reserve(kBufferSize * 2); }

Output::~Output() {
  try {
    flush();
  } catch (const OutputFailure&) {
    // Already unwinding from a failure, or the caller did not ask: nothing more to say.
  }
}

void Output::flush() {
  const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) == buffer_.size();
  buffer_.clear();
  if (!written || std::fflush(stream_) != 0) {
    throw OutputFailure(std::string("standard output: ") + std::strerror(errno));
  }
}

}  // namespace meridane::cli
