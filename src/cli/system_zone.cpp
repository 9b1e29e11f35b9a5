#include "cli/system_zone.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "cli/argument_text.h"
#include "cli/refusal.h"

namespace meridane::cli {
namespace {

constexpr std::string_view kZoneFolderMark = "zoneinfo/";
// Every zone file of the database is a few kilobytes; a file this large is not one.
constexpr std::streamsize kLargestZoneFile = 1 << 20;

// The names under which the database keeps UTC itself.
bool names_utc(std::string_view name) {
  static constexpr std::array<std::string_view, 8> kUtcNames = {
      "UTC", "Etc/UTC", "UCT", "Etc/UCT", "Universal", "Etc/Universal", "Zulu", "Etc/Zulu"};
  for (const std::string_view utc : kUtcNames) {
    if (name == utc) return true;
  }
  return false;
}

// The bytes of a regular file: a FIFO or a device named by TZ is never opened, so that nothing
// waits on it.
std::optional<std::string> file_bytes(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes;
  std::array<char, 4096> block{};
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    if (static_cast<std::streamsize>(bytes.size()) > kLargestZoneFile) return std::nullopt;
  }
  return bytes;
}

// The zone's name for a zone file's path: the part after ".../zoneinfo/" when there is one.
std::string zone_name_of(std::string_view path) {
  const std::size_t mark = path.rfind(kZoneFolderMark);
  if (mark == std::string_view::npos) return std::string(path);
  return std::string(path.substr(mark + kZoneFolderMark.size()));
}

void put_big_endian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
}

// The zone that a rule of the POSIX form gives ("CET-1CEST,M3.5.0,M10.5.0/3"), read as the zone
// file that holds it alone: no transitions, one local time type that the rule overrides, and the
// rule as the file's footer.
Zone rule_zone(std::string_view rule) {
  constexpr std::string_view kAbbreviation("\0", 1);
  std::string bytes;
  for (int block = 0; block < 2; ++block) {
    bytes += "TZif2";
    bytes.append(15, '\0');
    // The counts: UT and standard indicators, leap seconds, transitions, types, characters.
    for (const std::uint32_t count : {0U, 0U, 0U, 0U, 1U, 1U}) put_big_endian(bytes, count);
    put_big_endian(bytes, 0);  // the type's offset
    bytes += '\0';             // not daylight-saving time
    bytes += '\0';             // its abbreviation's index
    bytes += kAbbreviation;
  }
  bytes += "\n" + std::string(rule) + "\n";
  return Zone::from_tzif(bytes, rule);
}

// A zone by its name in the database, else by the POSIX rule that TZ may hold instead.
SystemZone of_name(std::string_view name) {
  if (names_utc(name)) return {Zone::utc(), "", ""};
  try {
    return {Zone::locate(name), "", ""};
  } catch (const std::invalid_argument&) {
    try {
      return {rule_zone(name), "", ""};
    } catch (const std::invalid_argument&) {
      // Neither: the database's reason is the one to give.
    }
    throw;
  }
}

// A zone file read by its path; `link` is where the file's name leads when it is a link (for
// /etc/localtime, the zone it was set to).
SystemZone of_file(const std::string& path, const std::string& link) {
  const std::optional<std::string> bytes = file_bytes(path);
  if (!bytes) throw std::invalid_argument("'" + path + "' cannot be read");
  const std::string name = zone_name_of(link);
  if (names_utc(name)) return {Zone::utc(), "", ""};
  return {Zone::from_tzif(*bytes, name), "", ""};
}

std::string link_target(const std::string& path) {
  std::error_code error;
  const std::string target = std::filesystem::read_symlink(path, error).string();
  return error ? path : target;
}

}  // namespace

SystemZone system_zone(const char* tz, const std::string& local_time_file) {
  if (tz != nullptr) {
    std::string_view name = tz;
    if (name.starts_with(':')) name.remove_prefix(1);
    if (name.empty()) return {Zone::utc(), "", ""};
    try {
      if (name.starts_with('/')) return of_file(std::string(name), link_target(std::string(name)));
      return of_name(name);
    } catch (const std::invalid_argument& error) {
      return {Zone::utc(), "", with_echo(reason_of(error), name)};
    }
  }
  try {
    return of_file(local_time_file, link_target(local_time_file));
  } catch (const std::invalid_argument& error) {
    return {Zone::utc(), "no TZ, and " + printable(reason_of(error)) + ": times are in UTC", ""};
  }
}

SystemZone system_zone() { return system_zone(std::getenv("TZ"), "/etc/localtime"); }

}  // namespace meridane::cli
