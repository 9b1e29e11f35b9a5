// The time-zone database reader: offsets through history and past the table, checked against the C
// library's own reading of the same files; the footer rules; names that must not reach the file
// system; files that are not zone files.
#include "cli/time_zone.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/posix_zone_rule.h"
#include "cli/refusal.h"
#include "cli/zone_database.h"
#include "support/scoped_places.h"

namespace meridane::cli {
namespace {

using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;
using namespace std::chrono_literals;

constexpr const char* kDatabase = "/usr/share/zoneinfo";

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

TEST(TimeZone, AgreesWithTheCLibraryFrom1900To2100) {
  const sys_seconds first = sys_days(std::chrono::year(1900) / 1 / 1);
  const sys_seconds last = sys_days(std::chrono::year(2100) / 12 / 31);
  // An odd step visits every time of day and every day of the week over the years.
  const seconds step = 7h + 13min + 17s;
  for (const char* name : kZones) {
    const TimeZone zone = zone_named(name);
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

TEST(TimeZone, TheHoursAroundEachChange) {
  const TimeZone sydney = zone_named("Australia/Sydney");
  // 2026: summer time ends 5 April 03:00 AEDT (16:00 UTC the day before), starts 4 October 02:00
  // AEST (16:00 UTC the day before).
  const sys_seconds end = sys_days(std::chrono::year(2026) / 4 / 4) + 16h;
  const sys_seconds start = sys_days(std::chrono::year(2026) / 10 / 3) + 16h;
  EXPECT_EQ(sydney.offset_at(end - 1s), 11h);
  EXPECT_EQ(sydney.offset_at(end), 10h);
  EXPECT_EQ(sydney.offset_at(start - 1s), 10h);
  EXPECT_EQ(sydney.offset_at(start), 11h);
  // A reading in the repeated hour has two instants, one in the skipped hour none.
  const sys_seconds repeated = sys_days(std::chrono::year(2026) / 4 / 5) + 2h + 30min;
  EXPECT_EQ(sydney.instants_of(repeated),
            (std::vector<sys_seconds>{repeated - 11h, repeated - 10h}));
  const sys_seconds skipped = sys_days(std::chrono::year(2026) / 10 / 4) + 2h + 30min;
  EXPECT_TRUE(sydney.instants_of(skipped).empty());
  EXPECT_EQ(sydney.instants_of(skipped + 1h), (std::vector<sys_seconds>{skipped + 1h - 11h}));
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
    EXPECT_EQ(offset_at(*rule, instant).count(), each.offset)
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
  const auto refusal_of = [](const std::string& name) -> std::string {
    try {
      zone_named(name);
    } catch (const Refusal& refusal) {
      return refusal.what();
    }
    return "(accepted)";
  };
  EXPECT_EQ(refusal_of("../../etc/passwd"),
            "--tz: '../../etc/passwd' is not a time-zone name such as America/Toronto");
  EXPECT_EQ(refusal_of("Mars/Olympus_Mons"),
            "--tz: no time zone 'Mars/Olympus_Mons' in /usr/share/zoneinfo");
  EXPECT_EQ(refusal_of("America"), "--tz: no time zone 'America' in /usr/share/zoneinfo");
  EXPECT_EQ(refusal_of("zone.tab"),
            "--tz: 'zone.tab' is not a time-zone name such as America/Toronto");
  EXPECT_EQ(refusal_of("iso3166.tab"),
            "--tz: 'iso3166.tab' is not a time-zone name such as America/Toronto");
}

TEST(ZoneDatabase, HonoursTzdir) {
  const TemporaryDirectory folder;
  std::filesystem::create_directories(folder.path() / "Test");
  std::filesystem::copy_file(std::string(kDatabase) + "/Asia/Kathmandu",
                             folder.path() / "Test" / "Zone");
  std::ofstream(folder.file("Broken")) << "TZif2 but nothing more";
  setenv("TZDIR", folder.path().c_str(), 1);
  const TimeZone zone = zone_named("Test/Zone");
  EXPECT_EQ(zone.offset_at(sys_days(std::chrono::year(2026) / 1 / 1)), 5h + 45min);
  try {
    zone_named("Broken");
    ADD_FAILURE() << "a broken file was taken";
  } catch (const Refusal& refusal) {
    EXPECT_STREQ(refusal.what(), "--tz: 'Broken' is not a time-zone file");
  }
  unsetenv("TZDIR");
}

TEST(TimeZone, EveryCutOfAZoneFileIsRefusedOrReadWithoutFault) {
  const std::string whole = file_bytes(std::string(kDatabase) + "/America/Toronto");
  ASSERT_TRUE(TimeZone::from_tzif(whole));
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // A cut before the footer's end loses the footer's closing newline, or the table itself.
    EXPECT_FALSE(TimeZone::from_tzif(std::string_view(whole).substr(0, length))) << length;
  }
  std::string version_1 = whole;
  version_1[4] = '\0';
  EXPECT_FALSE(TimeZone::from_tzif(version_1));
}

}  // namespace
}  // namespace meridane::cli
