// Time zones: offsets through history and past the table, checked against the C library's own
// reading of the same files; the footer rules; the spans of local dates; names that must not reach
// the file system; files that are not zone files, or whose offsets or leap seconds no UTC clock
// keeps.
#include "meridane/zone.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "library/posix_zone_rule.h"
#include "library/zone_files.h"
#include "support/scoped_places.h"

namespace meridane {
namespace {

using library::is_zone_name;
using library::posix_zone_rule;
using library::PosixZoneRule;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;
using namespace std::chrono_literals;

constexpr const char* kDatabase = "/usr/share/zoneinfo";

// The message with which Zone::locate refuses the name.
std::string refusal_of(const std::string& name) {
  try {
    (void)Zone::locate(name);
  } catch (const std::invalid_argument& refusal) {
    return refusal.what();
  }
  return "(accepted)";
}

std::string file_bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The offset the C library finds at the instant, for the zone TZ names.
long c_library_offset(sys_seconds instant) {
  const std::time_t time = instant.time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  return local.tm_gmtoff;
}

// Zones with every kind of change: north and south, a negative daylight-saving time (Dublin),
// odd offsets, changes at midnight, a half-hour daylight-saving time, and zones without changes.
constexpr const char* kZones[] = {
    "America/Toronto",   "Australia/Sydney",    "Europe/Dublin",
    "Asia/Kathmandu",    "America/St_Johns",    "Pacific/Chatham",
    "America/Santiago",  "Australia/Lord_Howe", "Asia/Tehran",
    "Europe/London",     "America/Nuuk",        "Africa/Casablanca",
    "Pacific/Apia",      "Asia/Kolkata",        "UTC",
    "Etc/GMT+5",         "US/Eastern",          "Antarctica/Troll",
    "America/Sao_Paulo", "Pacific/Kiritimati",
};

TEST(Zone, AgreesWithTheCLibraryFrom1900To2100) {
  const sys_seconds first = sys_days(std::chrono::year(1900) / 1 / 1);
  const sys_seconds last = sys_days(std::chrono::year(2100) / 12 / 31);
  // An odd step visits every time of day and every day of the week over the years.
  const seconds step = 7h + 13min + 17s;
  for (const char* name : kZones) {
    const Zone zone = Zone::locate(name);
    setenv("TZ", name, 1);
    tzset();
    int disagreements = 0;
    for (sys_seconds instant = first; instant <= last && disagreements < 5; instant += step) {
      const long expected = c_library_offset(instant);
      if (zone.offset_at(instant).count() != expected) {
        ++disagreements;
        ADD_FAILURE() << name << " at " << instant.time_since_epoch().count() << ": "
                      << zone.offset_at(instant).count() << " s, C library " << expected << " s";
      }
    }
  }
  unsetenv("TZ");
}

TEST(Zone, TheHoursAroundEachChange) {
  const Zone sydney = Zone::locate("Australia/Sydney");
  // 2026: summer time ends 5 April 03:00 AEDT (16:00 UTC the day before), starts 4 October 02:00
  // AEST (16:00 UTC the day before).
  const sys_seconds end = sys_days(std::chrono::year(2026) / 4 / 4) + 16h;
  const sys_seconds start = sys_days(std::chrono::year(2026) / 10 / 3) + 16h;
  EXPECT_EQ(sydney.offset_at(end - 1s), 11h);
  EXPECT_EQ(sydney.offset_at(end), 10h);
  EXPECT_EQ(sydney.offset_at(start - 1s), 10h);
  EXPECT_EQ(sydney.offset_at(start), 11h);
  // A reading in the repeated hour has two instants, one in the skipped hour none.
  const LocalTime repeated{std::chrono::local_days(std::chrono::year(2026) / 4 / 5) + 2h + 30min};
  const Instant repeated_as_utc{repeated.time_since_epoch()};
  EXPECT_EQ(sydney.instants_of(repeated),
            (std::vector<Instant>{repeated_as_utc - 11h, repeated_as_utc - 10h}));
  const LocalTime skipped{std::chrono::local_days(std::chrono::year(2026) / 10 / 4) + 2h + 30min};
  const Instant skipped_as_utc{skipped.time_since_epoch()};
  EXPECT_TRUE(sydney.instants_of(skipped).empty());
  EXPECT_EQ(sydney.instants_of(skipped + 1h), (std::vector<Instant>{skipped_as_utc + 1h - 11h}));
  EXPECT_EQ(sydney.local_time(end), LocalTime{(end + 10h).time_since_epoch()});
}

// Readings to the microsecond on both sides of each bound of a change: the skipped hour has no
// instant from its first microsecond to its last, the repeated hour two, and each instant keeps
// the reading's microseconds.
TEST(Zone, ReadingsToTheMicrosecondOnBothSidesOfEachChange) {
  const Zone toronto = Zone::locate("America/Toronto");
  const std::chrono::local_days march_8{std::chrono::year(2026) / 3 / 8};
  const std::chrono::local_days november_1{std::chrono::year(2026) / 11 / 1};
  const Instant march_8_utc{march_8.time_since_epoch()};
  const Instant november_1_utc{november_1.time_since_epoch()};
  const std::chrono::microseconds tick{1};
  const struct {
    LocalTime reading;
    std::vector<Instant> instants;
  } cases[] = {
      // Summer time starts at 02:00 EST: 02:00 to 02:59:59.999999 are skipped.
      {march_8 + 2h - tick, {march_8_utc + 7h - tick}},
      {march_8 + 2h, {}},
      {march_8 + 2h + 30min + 250ms, {}},
      {march_8 + 3h - tick, {}},
      {march_8 + 3h, {march_8_utc + 7h}},
      {march_8 + 3h + 500ms, {march_8_utc + 7h + 500ms}},
      // It ends at 02:00 EDT: 01:00 to 01:59:59.999999 come twice.
      {november_1 + 1h - tick, {november_1_utc + 5h - tick}},
      {november_1 + 1h, {november_1_utc + 5h, november_1_utc + 6h}},
      {november_1 + 1h + 30min + 999999us,
       {november_1_utc + 5h + 30min + 999999us, november_1_utc + 6h + 30min + 999999us}},
      {november_1 + 2h - tick, {november_1_utc + 6h - tick, november_1_utc + 7h - tick}},
      {november_1 + 2h, {november_1_utc + 7h}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toronto.instants_of(c.reading), c.instants) << c.reading.time_since_epoch().count();
    for (const Instant instant : c.instants) EXPECT_EQ(toronto.local_time(instant), c.reading);
  }
  // Any local_time, the nanoseconds of a reading rounded down to its microsecond.
  const std::chrono::local_time<std::chrono::nanoseconds> fine{(march_8 + 3h).time_since_epoch() +
                                                               1999ns};
  EXPECT_EQ(toronto.instants_of(fine), (std::vector<Instant>{march_8_utc + 7h + 1us}));
}

TEST(PosixZoneRule, TheFormsOfTheRule) {
  struct Case {
    const char* rule;
    int year, month, day, hour;  // a UTC instant
    long offset;                 // seconds east
  };
  const Case cases[] = {
      {"EST5EDT,M3.2.0,M11.1.0", 2040, 3, 11, 6, -5 * 3600},  // just before 02:00 EST
      {"EST5EDT,M3.2.0,M11.1.0", 2040, 3, 11, 7, -4 * 3600},
      {"EST5EDT,M3.2.0,M11.1.0", 2040, 11, 4, 5, -4 * 3600},  // 01:00 EDT
      {"EST5EDT,M3.2.0,M11.1.0", 2040, 11, 4, 6, -5 * 3600},
      {"EST5EDT", 2040, 7, 1, 0, -4 * 3600},  // the default change days
      {"<+0545>-5:45", 2040, 7, 1, 0, 5 * 3600 + 45 * 60},
      {"IST-1GMT0,M10.5.0,M3.5.0/1", 2040, 7, 1, 0, 3600},  // Dublin: winter is the "saving"
      {"IST-1GMT0,M10.5.0,M3.5.0/1", 2040, 1, 1, 0, 0},
      {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", 2040, 7, 1, 0, -2 * 3600},  // Nuuk: negative times
      {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", 2040, 12, 1, 0, -3 * 3600},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2040, 1, 1, 0, 11 * 3600},  // south: spans the new year
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2040, 7, 1, 0, 10 * 3600},
      {"XXX3EDT4,0/0,J365/25", 2040, 7, 1, 0, -4 * 3600},  // daylight-saving time all year
      {"XXX3EDT4,0/0,J365/25", 2040, 12, 31, 23, -4 * 3600},
      {"AAA0BBB,J60/0,J61/0", 2040, 3, 1, 12, 3600},  // J60 is 1 March even in a leap year
      {"AAA0BBB,59/0,60/0", 2040, 2, 29, 12, 3600},   // zero-based: day 59 is 29 February
  };
  for (const Case& each : cases) {
    const std::optional<PosixZoneRule> rule = posix_zone_rule(each.rule);
    ASSERT_TRUE(rule) << each.rule;
    const sys_seconds instant = sys_days(std::chrono::year(each.year) / each.month / each.day) +
                                std::chrono::hours(each.hour);
    EXPECT_EQ(library::offset_at(*rule, instant).count(), each.offset)
        << each.rule << " at " << each.year << "-" << each.month << "-" << each.day;
  }
  for (const char* bad : {"", "E5", "EST", "EST5EDT,M3.2.0", "EST5EDT,M13.2.0,M11.1.0",
                          "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,J0,J10", "EST5EDT,M3.2.0,M11.1.0,",
                          "<+05", "EST5EDT,M3.2.0/168,M11.1.0", "EST99"}) {
    EXPECT_FALSE(posix_zone_rule(bad)) << bad;
  }
}

TEST(ZoneDatabase, OnlyNamesInsideTheDatabaseReachTheFileSystem) {
  for (const char* good : {"America/Toronto", "UTC", "Etc/GMT+5", "Etc/GMT-14",
                           "America/Argentina/Buenos_Aires", "right/UTC"}) {
    EXPECT_TRUE(is_zone_name(good)) << good;
  }
  for (const char* bad :
       {"", "/etc/passwd", "../../etc/passwd", "America/../../etc/passwd", "America/./Toronto",
        "America//Toronto", "America/", "./UTC", "America/Toronto\n", "America/Tor onto",
        "America\\Toronto", "~/zone", "..", "."}) {
    EXPECT_FALSE(is_zone_name(bad)) << bad;
  }
  EXPECT_EQ(refusal_of("../../etc/passwd"),
            "meridane::Zone: '../../etc/passwd' is not a time-zone name such as America/Toronto");
  EXPECT_EQ(refusal_of("Mars/Olympus_Mons"),
            "meridane::Zone: no time zone 'Mars/Olympus_Mons' in /usr/share/zoneinfo");
  EXPECT_EQ(refusal_of("America"), "meridane::Zone: no time zone 'America' in /usr/share/zoneinfo");
  EXPECT_EQ(refusal_of("zone.tab"),
            "meridane::Zone: 'zone.tab' is not a time-zone name such as America/Toronto");
}

TEST(ZoneDatabase, HonoursTzdir) {
  const TemporaryDirectory folder;
  std::filesystem::create_directories(folder.path() / "Test");
  std::filesystem::copy_file(std::string(kDatabase) + "/Asia/Kathmandu",
                             folder.path() / "Test" / "Zone");
  std::ofstream(folder.file("Broken")) << "TZif2 but nothing more";
  setenv("TZDIR", folder.path().c_str(), 1);
  const Zone zone = Zone::locate("Test/Zone");
  EXPECT_EQ(zone.name(), "Test/Zone");
  EXPECT_EQ(zone.offset_at(sys_days(std::chrono::year(2026) / 1 / 1)), 5h + 45min);
  EXPECT_EQ(refusal_of("Broken"), "meridane::Zone: 'Broken' is not a time-zone file");
  unsetenv("TZDIR");
}

// Where a TZif file's 64-bit data begins: after the header and the 32-bit block it repeats.
std::size_t second_block_at(std::string_view bytes) {
  const auto count = [&](std::size_t at) {
    std::size_t value = 0;
    for (std::size_t index = 0; index < 4; ++index) {
      value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    }
    return value;
  };
  // The counts at 20 to 40: UT and standard indicators, leap seconds, transitions, types,
  // abbreviation characters.
  return 44 + count(32) * 5 + count(36) * 6 + count(40) + count(28) * 8 + count(24) + count(20);
}

// The file with the offset of its first local time type changed.
std::string with_first_offset(std::string bytes, std::int32_t offset) {
  const std::size_t header_at = second_block_at(bytes);
  std::size_t transitions = 0;
  for (std::size_t index = 0; index < 4; ++index) {
    transitions = transitions << 8 | static_cast<unsigned char>(bytes[header_at + 32 + index]);
  }
  const std::size_t types_at = header_at + 44 + transitions * 9;
  for (std::size_t index = 0; index < 4; ++index) {
    bytes[types_at + index] =
        static_cast<char>(static_cast<std::uint32_t>(offset) >> (24 - 8 * index));
  }
  return bytes;
}

// The file with its first two 64-bit transitions swapped.
std::string with_transitions_swapped(std::string bytes) {
  const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(second_block_at(bytes) + 44);
  std::swap_ranges(first, first + 8, first + 8);
  return bytes;
}

TEST(Zone, RefusesFilesNoUtcClockKeeps) {
  const std::string toronto = file_bytes(std::string(kDatabase) + "/America/Toronto");
  const auto refusal_of_bytes = [](const std::string& bytes) -> std::string {
    try {
      (void)Zone::from_tzif(bytes, "Test/Zone");
    } catch (const std::invalid_argument& refusal) {
      return refusal.what();
    }
    return "(accepted)";
  };
  EXPECT_EQ(refusal_of_bytes(with_first_offset(toronto, -5 * 3600)), "(accepted)");
  EXPECT_EQ(refusal_of_bytes(with_first_offset(toronto, 25 * 3600)),
            "meridane::Zone: 'Test/Zone' has an offset from UTC of 25 hours or more");
  EXPECT_EQ(refusal_of_bytes(with_first_offset(toronto, -26 * 3600)),
            "meridane::Zone: 'Test/Zone' has an offset from UTC of 25 hours or more");
  EXPECT_EQ(refusal_of_bytes(with_transitions_swapped(toronto)),
            "meridane::Zone: 'Test/Zone' has its transitions out of order");
  const std::string right = std::string(kDatabase) + "/right/America/Toronto";
  if (std::filesystem::exists(right)) {
    EXPECT_EQ(refusal_of("right/America/Toronto"),
              "meridane::Zone: 'right/America/Toronto' counts leap seconds (a right/ zone): use "
              "the zone of the same name without right/");
  }
}

TEST(Zone, FixedOffsetsAndTheirNames) {
  EXPECT_EQ(Zone().name(), "UTC");
  EXPECT_TRUE(Zone::utc().is_fixed());
  EXPECT_FALSE(Zone::locate("Etc/GMT+5").is_fixed());
  const Zone kathmandu = Zone::fixed(5h + 45min);
  EXPECT_EQ(kathmandu.name(), "UTC+05:45");
  EXPECT_EQ(Zone::fixed(-(4h + 56min + 2s)).name(), "UTC-04:56:02");
  EXPECT_EQ(Zone::fixed(0s).name(), "UTC");
  EXPECT_EQ(kathmandu.offset_at(std::chrono::system_clock::now()), 5h + 45min);
  EXPECT_THROW((void)Zone::fixed(18h + 1s), std::invalid_argument);
  EXPECT_NO_THROW((void)Zone::fixed(-18h));
}

// UTC itself, as a clock: never another offset, by construction or by its file. A zone at UTC for
// part of the year (London) or of its history (Abidjan, on local mean time until 1912) is not.
TEST(Zone, UtcItself) {
  struct Case {
    Zone zone;
    bool utc;
  };
  for (const Case& c :
       {Case{Zone::utc(), true}, Case{Zone::fixed(0s), true}, Case{Zone::locate("UTC"), true},
        Case{Zone::locate("Etc/UTC"), true}, Case{Zone::locate("Etc/GMT"), true},
        Case{Zone::locate("Zulu"), true}, Case{Zone::fixed(1s), false},
        Case{Zone::locate("Etc/GMT+5"), false}, Case{Zone::locate("Europe/London"), false},
        Case{Zone::locate("Africa/Abidjan"), false}}) {
    EXPECT_EQ(c.zone.is_utc(), c.utc) << c.zone.name();
  }
}

// The span of a local date, as the sunrise and the sunset of that date are looked for in it.
TEST(Zone, TheSpanOfALocalDate) {
  struct Case {
    const char* zone;
    std::chrono::year_month_day date;
    std::optional<std::chrono::sys_seconds> start;  // UTC; none for a date the zone skipped
    std::chrono::seconds length;
  };
  using std::chrono::year;
  const Case cases[] = {
      {"America/Toronto", year(2026) / 6 / 21, sys_days(year(2026) / 6 / 21) + 4h, 24h},
      {"America/Toronto", year(2026) / 3 / 8, sys_days(year(2026) / 3 / 8) + 5h, 23h},
      {"America/Toronto", year(2026) / 11 / 1, sys_days(year(2026) / 11 / 1) + 4h, 25h},
      {"Australia/Lord_Howe", year(2026) / 4 / 5, sys_days(year(2026) / 4 / 4) + 13h, 24h + 30min},
      // Cuba starts summer time at midnight: 8 March 2026 begins at 01:00 local.
      {"America/Havana", year(2026) / 3 / 8, sys_days(year(2026) / 3 / 8) + 5h, 23h},
      // The dates the Pacific skipped when it crossed the date line.
      {"Pacific/Apia", year(2011) / 12 / 30, std::nullopt, 0s},
      {"Pacific/Kiritimati", year(1994) / 12 / 31, std::nullopt, 0s},
      {"Pacific/Apia", year(2011) / 12 / 31, sys_days(year(2011) / 12 / 30) + 10h, 24h},
  };
  for (const Case& each : cases) {
    const Zone zone = Zone::locate(each.zone);
    const std::optional<LocalDay> day = zone.day(each.date);
    if (!each.start) {
      EXPECT_FALSE(day) << each.zone;
      continue;
    }
    ASSERT_TRUE(day) << each.zone;
    EXPECT_EQ(day->start, Instant(*each.start)) << each.zone;
    EXPECT_EQ(day->end - day->start, each.length) << each.zone;
    EXPECT_EQ(zone.date_of(day->start), each.date) << each.zone;
    EXPECT_EQ(zone.date_of(day->end - 1us), each.date) << each.zone;
  }
  EXPECT_EQ(Zone::fixed(-5h).day(year(2026) / 6 / 21),
            (LocalDay{sys_days(year(2026) / 6 / 21) + 5h, sys_days(year(2026) / 6 / 22) + 5h}));
  EXPECT_THROW((void)Zone::utc().day(year(2026) / 2 / 30), std::invalid_argument);
}

TEST(Zone, EveryCutOfAZoneFileIsRefusedOrReadWithoutFault) {
  const std::string whole = file_bytes(std::string(kDatabase) + "/America/Toronto");
  EXPECT_NO_THROW((void)Zone::from_tzif(whole, "America/Toronto"));
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // A cut before the footer's end loses the footer's closing newline, or the table itself.
    EXPECT_THROW((void)Zone::from_tzif(std::string_view(whole).substr(0, length), "Cut"),
                 std::invalid_argument)
        << length;
  }
  std::string version_1 = whole;
  version_1[4] = '\0';
  EXPECT_THROW((void)Zone::from_tzif(version_1, "Old"), std::invalid_argument);
}

}  // namespace
}  // namespace meridane
