// Standard output as the commands write it: rows go into a buffer that is written out when it has
// grown past a fixed size (so a table of any length streams in constant memory) or when a row
// must reach its reader at once (the tracking feed).
#pragma once

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace meridane::cli {

// The output could not be written: a full disk, say, or a reader that went away (EPIPE: the
// program ignores SIGPIPE).
class OutputFailure : public std::runtime_error {
 public:
  // Given the errno of the failed write on standard output; what() is "standard output: " and its
  // text.
  explicit OutputFailure(int error_number);
  // Given what failed, as the user reads it: a file named by the user, whose failure is always
  // said, even a reader of a FIFO that went away. error_number() is then 0.
  explicit OutputFailure(const std::string& what) : std::runtime_error(what), error_number_(0) {}
  int error_number() const { return error_number_; }

 private:
  int error_number_;
};

class Output {
 public:
  // Given the stream, and what to do once, just before the first bytes leave: the command is then
  // past its refusals (a refused command writes nothing), so its notes on standard error may come.
  explicit Output(std::FILE* stream, std::function<void()> before_first_bytes = {});
  ~Output();  // writes what is left, quietly; call flush() to learn of a failure
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // The buffer to append rows to.
  std::string& buffer() { return buffer_; }
  // Writes the buffer out when it has grown past its size.
  void pass_on() {
    if (buffer_.size() >= kBufferSize) flush();
  }
  // Writes the buffer out and flushes the stream. Throws OutputFailure when that fails.
  void flush();
  // Hands out the buffer's bytes, for a caller that writes them itself, and empties it.
  std::string take();
  // The command is past its refusals but says what it has elsewhere (a wait its moment, on
  // standard error): what was to come before the first bytes comes now, once.
  void past_refusals();

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;

  // Runs before_first_bytes_, once, when there are bytes to hand on.
  void announce();

  std::FILE* stream_;
  std::string buffer_;
  std::function<void()> before_first_bytes_;
};

}  // namespace meridane::cli
