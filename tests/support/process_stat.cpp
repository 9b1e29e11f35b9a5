#include "support/process_stat.h"

#include <cstdlib>
#include <string>

#include "support/files.h"

namespace meridane {

std::optional<ProcessStat> process_stat(pid_t pid) {
  const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
  // "pid (command) state parent ...": the command may hold blanks and parentheses itself, so it
  // ends at the last ')'.
  const std::size_t name_start = stat.find('(');
  const std::size_t name_end = stat.rfind(')');
  if (name_start == std::string::npos || name_end == std::string::npos || name_end < name_start ||
      name_end + 4 >= stat.size()) {
    return std::nullopt;
  }
  ProcessStat fields;
  fields.command = stat.substr(name_start + 1, name_end - name_start - 1);
  fields.state = stat[name_end + 2];
  fields.parent = static_cast<pid_t>(std::strtol(stat.c_str() + name_end + 4, nullptr, 10));
  return fields;
}

}  // namespace meridane
