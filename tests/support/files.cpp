#include "support/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>

#include "calculator/document.h"

namespace meridane {

std::string read_file(const std::filesystem::path& path) {
  // Read with the system calls: a stream whose read fails (as a file of /proc does once its
  // process has gone) throws from inside, where a destructor could not let it out.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string bytes;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    if (count > 0) {
      bytes.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (count == 0) {
      break;
    } else if (errno != EINTR) {
      bytes.clear();
      break;
    }
  }
  ::close(fd);
  return bytes;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> document_lines() {
  std::vector<std::string> lines;
  for (const std::string& data_line : documentation_data_lines()) {
    lines.push_back(data_line.substr(1, data_line.size() - 2));
  }
  return lines;
}

}  // namespace meridane
