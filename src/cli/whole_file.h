// A file written whole or not at all: the chart's --output.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace meridane::cli {

// How long a FIFO is waited for a program to open it for reading before the writing fails.
inline constexpr std::chrono::seconds kFifoReaderWait{5};

// Given the option that named the file (for the messages), the file's name and its bytes.
// Writes the bytes to the file:
// - A regular file, or a name not yet taken: the bytes go to a new temporary file in the same
//   folder (".NAME.XXXXXX"), each write checked, flushed to the disk (fsync) and closed, and only
//   then renamed over NAME, so that NAME is the old file or the whole new one, never part of one.
//   SIGINT, SIGTERM, SIGHUP and SIGQUIT wait while the temporary file exists, so that a stop
//   leaves no temporary file behind. The new file keeps the old one's permission bits (a new
//   name gets 0666 less the umask). A symbolic link stays a link: the file it names is replaced,
//   or, for a dangling link, made where it points (in a folder that must exist).
// - Anything else (a FIFO, a device such as /dev/null or a terminal) is written as it stands. A
//   FIFO is waited for a reader for at most kFifoReaderWait, never longer.
// Throws Refusal ("OPTION: reason naming the file", the name cut as every echoed argument is)
// when the name cannot take a file (no such folder, a folder that cannot take the temporary file,
// a name that is a folder, a name too long to be made, a loop of symbolic links, a file that this
// program may not write, as opening it for writing would be refused), with nothing touched;
// OutputFailure (the same form) when the writing fails (a full disk, a FIFO that no program opened
// for reading in time), the temporary file removed and the old file as it was.
void write_whole_file(std::string_view option, const std::string& path, std::string_view bytes);

}  // namespace meridane::cli
