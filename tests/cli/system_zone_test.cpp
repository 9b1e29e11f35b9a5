// The clock of a command given neither --offset nor --tz: the system's zone (TZ, else
// /etc/localtime, else UTC with a note), and zone files that no UTC clock keeps, refused when a
// command loads them with status 2 naming the zone. The zone files are crafted in a temporary
// folder that TZDIR names.
#include "cli/system_zone.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/civil_time.h"
#include "cli/command_line.h"
#include "cli/command_line_run.h"
#include "command_output.h"
#include "fixed_clock.h"
#include "support/files.h"
#include "support/scoped_places.h"

namespace meridane::cli {
namespace {

using std::chrono::sys_days;
using namespace std::chrono_literals;

// A local time type of a crafted zone file: its offset from UTC in seconds.
struct CraftedType {
  std::int32_t offset;
  bool daylight_saving;
};

// What a crafted zone file holds: its transitions (seconds since 1970) with the type each leads
// to, its types, and how many leap seconds it counts.
struct CraftedZone {
  std::vector<std::int64_t> transitions;
  std::vector<std::uint8_t> type_after;
  std::vector<CraftedType> types;
  std::uint32_t leap_seconds = 0;
};

void put_big_endian(std::string& bytes, std::uint64_t value, int size) {
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>(value >> shift & 0xFF);
  }
}

// One header and data block of a TZif file, with times of `time_size` bytes; the first block
// (of 32-bit times) holds no transitions, as readers of version 2 skip it.
void put_block(std::string& bytes, const CraftedZone& zone, int time_size) {
  const bool full = time_size == 8;
  const std::uint32_t transitions = full ? static_cast<std::uint32_t>(zone.transitions.size()) : 0;
  const std::uint32_t leaps = full ? zone.leap_seconds : 0;
  const std::uint32_t types = static_cast<std::uint32_t>(zone.types.size());
  const std::string abbreviation("LMT\0", 4);
  bytes += "TZif2";
  bytes.append(15, '\0');
  for (const std::uint32_t count :
       {0U, 0U, leaps, transitions, types, static_cast<std::uint32_t>(abbreviation.size())}) {
    put_big_endian(bytes, count, 4);
  }
  for (std::uint32_t index = 0; index < transitions; ++index) {
    put_big_endian(bytes, static_cast<std::uint64_t>(zone.transitions[index]), time_size);
  }
  for (std::uint32_t index = 0; index < transitions; ++index) bytes += char(zone.type_after[index]);
  for (const CraftedType& type : zone.types) {
    put_big_endian(bytes, static_cast<std::uint32_t>(type.offset), 4);
    bytes += static_cast<char>(type.daylight_saving);
    bytes += '\0';
  }
  bytes += abbreviation;
  for (std::uint32_t index = 0; index < leaps; ++index) {
    put_big_endian(bytes, 78796800 + index * 15778800ULL, time_size);  // 1972-07-01, ...
    put_big_endian(bytes, index + 1, 4);
  }
}

std::string tzif(const CraftedZone& zone) {
  std::string bytes;
  put_block(bytes, zone, 4);
  put_block(bytes, zone, 8);
  return bytes + "\n\n";  // no rule after the table
}

constexpr std::int64_t kMarch2026 = 1772323200;  // 2026-03-01T00:00Z
const CraftedZone kGood{{kMarch2026}, {1}, {{3600, false}, {7200, true}}};

// A folder of crafted zones, named by TZDIR while a command runs.
class CraftedZones : public ::testing::Test {
 protected:
  CraftedZones() {
    std::filesystem::create_directories(folder_.path() / "Test");
    std::filesystem::create_directories(folder_.path() / "right" / "Test");
    write_file(folder_.path() / "Test" / "Good", tzif(kGood));
    CraftedZone far = kGood;
    far.types[1].offset = 26 * 3600;
    write_file(folder_.path() / "Test" / "Far", tzif(far));
    CraftedZone west = kGood;
    west.types[0].offset = -25 * 3600;
    write_file(folder_.path() / "Test" / "West", tzif(west));
    CraftedZone disordered = kGood;
    disordered.transitions = {kMarch2026, kMarch2026 - 86400};
    disordered.type_after = {1, 0};
    write_file(folder_.path() / "Test" / "Disordered", tzif(disordered));
    CraftedZone leaping = kGood;
    leaping.leap_seconds = 27;
    write_file(folder_.path() / "right" / "Test" / "Good", tzif(leaping));
    write_file(folder_.path() / "Test" / "Text", "this is not a zone file\n");
  }

  ProcessResult run(const std::vector<std::string>& arguments,
                    std::vector<std::string> environment = {}) const {
    environment.push_back("TZDIR=" + folder_.path().string());
    return meridane_run(arguments, environment);
  }

  std::string path_of(const std::string& name) const { return folder_.file(name); }

 private:
  TemporaryDirectory folder_;
};

const std::vector<std::string> kSunAt = {"sun", "--place", "1,2", "--at", "2026-06-21T12:00"};

TEST_F(CraftedZones, ZonesNoUtcClockKeepsAreRefusedNamingTheZone) {
  const ProcessResult good =
      run({"sun", "--place", "1,2", "--at", "2026-06-21T12:00", "--tz", "Test/Good"});
  EXPECT_EQ(good.status, 0) << good.errors;
  EXPECT_NE(good.output.find("2026-06-21T12:00:00+02:00"), std::string::npos) << good.output;

  struct Case {
    const char* zone;
    std::string reason;
  };
  const Case cases[] = {
      {"Test/Far", "'Test/Far' has an offset from UTC of 25 hours or more"},
      {"Test/West", "'Test/West' has an offset from UTC of 25 hours or more"},
      {"Test/Disordered", "'Test/Disordered' has its transitions out of order"},
      {"right/Test/Good",
       "'right/Test/Good' counts leap seconds (a right/ zone): use the zone of the same name "
       "without right/"},
      {"Test/Text", "'Test/Text' is not a time-zone file"},
      {"Test/Missing",
       "no time zone 'Test/Missing' in " + path_of("").substr(0, path_of("").size() - 1)},
  };
  for (const Case& each : cases) {
    // By --tz, for sun and for the commands that read a date.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"sun", "--place", "1,2", "--tz", each.zone},
          std::vector<std::string>{"sunrise", "--place", "1,2", "--tz", each.zone},
          std::vector<std::string>{"day", "--tz", each.zone}}) {
      const ProcessResult refused = run(arguments);
      EXPECT_EQ(refused.status, 2) << each.zone;
      EXPECT_EQ(refused.output, "") << each.zone;
      EXPECT_EQ(refused.errors, "meridane " + arguments[0] + ": --tz: " + each.reason + "\n");
    }
    // By TZ, when the command needs the system's zone.
    const ProcessResult by_variable = run(kSunAt, {"TZ=" + std::string(each.zone)});
    EXPECT_EQ(by_variable.status, 2) << each.zone;
    EXPECT_EQ(by_variable.errors,
              "meridane sun: TZ: " + each.reason + " (or give --offset or --tz)\n");
    // A command that names its clock, or a time with its offset, does not need it.
    const ProcessResult clock_given =
        run({"sun", "--place", "1,2", "--at", "2026-06-21T12:00", "--offset", "1"},
            {"TZ=" + std::string(each.zone)});
    EXPECT_EQ(clock_given.status, 0) << each.zone << clock_given.errors;
    const ProcessResult offset_written = run({"sun", "--place", "1,2", "--at", "2026-06-21T12:00Z"},
                                             {"TZ=" + std::string(each.zone)});
    EXPECT_EQ(offset_written.status, 0) << each.zone << offset_written.errors;
  }
}

TEST_F(CraftedZones, TzNamesAZoneByNameOrByPath) {
  const std::string expected =
      run({"sun", "--place", "1,2", "--at", "2026-06-21T12:00", "--tz", "Test/Good"}).output;
  for (const std::string& tz : {std::string("Test/Good"), std::string(":Test/Good"),
                                path_of("Test/Good"), ":" + path_of("Test/Good")}) {
    const ProcessResult read = run(kSunAt, {"TZ=" + tz});
    EXPECT_EQ(read.status, 0) << tz << read.errors;
    EXPECT_EQ(read.output, expected) << tz;
    EXPECT_EQ(read.errors, "") << tz;
  }
}

TEST(SystemZone, LocalTimesDatesAndShownTimesFollowTz) {
  const std::vector<std::string> toronto = {"TZ=America/Toronto"};
  // A local time is read on the zone and shown there, as with --tz.
  const ProcessResult sun = meridane_run(kSunAt, toronto);
  EXPECT_EQ(sun.status, 0) << sun.errors;
  std::vector<std::string> with_tz = kSunAt;
  with_tz.insert(with_tz.end(), {"--tz", "America/Toronto"});
  EXPECT_EQ(sun.output, meridane_run(with_tz).output);
  EXPECT_NE(sun.output.find("2026-06-21T12:00:00-04:00"), std::string::npos) << sun.output;
  // A time written with its offset is shown at that offset, as it always was.
  const ProcessResult written =
      meridane_run({"sun", "--place", "1,2", "--at", "2026-06-21T12:00+01:00"}, toronto);
  EXPECT_NE(written.output.find("2026-06-21T12:00:00+01:00"), std::string::npos);
  // A local date: Toronto's sunrise on 21 June, times in EDT; in winter, EST.
  for (const char* date : {"2026-06-21", "2026-12-21"}) {
    const ProcessResult sunrise =
        meridane_run({"sunrise", "--place", "43.65N,79.38W", "--date", date}, toronto);
    EXPECT_EQ(sunrise.status, 0) << sunrise.errors;
    EXPECT_EQ(sunrise.output, meridane_run({"sunrise", "--place", "43.65N,79.38W", "--date", date,
                                            "--tz", "America/Toronto"})
                                  .output);
  }
  // Local noon of the day in Kolkata: 06:30 UTC.
  const ProcessResult day =
      meridane_run({"day", "--date", "2026-06-21", "--format", "csv"}, {"TZ=Asia/Kolkata"});
  EXPECT_NE(day.output.find("2026-06-21T12:00:00+05:30"), std::string::npos) << day.output;
  // An empty TZ is UTC itself, shown with Z; so are the database's names for UTC.
  for (const char* utc : {"TZ=", "TZ=Etc/UTC", "TZ=UTC", "TZ=:Zulu"}) {
    const ProcessResult run = meridane_run(kSunAt, {utc});
    EXPECT_NE(run.output.find("2026-06-21T12:00:00Z"), std::string::npos) << utc << run.output;
  }
}

TEST(SystemZone, NowAndTodayAreTheDefaults) {
  const std::vector<std::string> kolkata = {"TZ=Asia/Kolkata"};
  const Zone zone = Zone::locate("Asia/Kolkata");
  const auto now = [] {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  };
  const Instant before = now();
  const ProcessResult sun = meridane_run({"sun", "--place", "1,2", "--format", "csv"}, kolkata);
  const Instant after = now();
  ASSERT_EQ(sun.status, 0) << sun.errors;
  const std::string time = csv_records(sun.output).at(0)["time"];
  const TimeText read = time_argument("time", time);
  ASSERT_EQ(read.offset, std::chrono::seconds(5 * 3600 + 1800)) << time;
  const Instant shown = Instant{read.local.time_since_epoch()} - *read.offset;
  EXPECT_GE(shown, before);
  EXPECT_LE(shown, after);

  // Today, on the zone: the date of the row is that of the moment the command ran.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"day", "--format", "csv"},
        std::vector<std::string>{"sunrise", "--place", "1,2", "--format", "csv"}}) {
    const Instant start = now();
    const ProcessResult run = meridane_run(arguments, kolkata);
    const Instant end = now();
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string date = csv_records(run.output).at(0)["date"];
    const std::string first = std::string(iso_date(zone.date_of(start)).view());
    const std::string last = std::string(iso_date(zone.date_of(end)).view());
    EXPECT_TRUE(date == first || date == last) << arguments[0] << " " << date << " " << first;
  }
}

TEST(SystemZone, UtcWithANoteWhenTheSystemNamesNone) {
  const TemporaryDirectory folder;
  // No TZ and no local-time file: UTC, and a note that says why.
  const SystemZone missing = system_zone(nullptr, folder.file("localtime"));
  EXPECT_EQ(missing.zone.name(), "UTC");
  EXPECT_TRUE(missing.zone.is_fixed());
  EXPECT_EQ(missing.note,
            "no TZ, and '" + folder.file("localtime") + "' cannot be read: times are in UTC");
  EXPECT_EQ(missing.fault, "");
  // A local-time file that links into a zone database: the zone, by the name after zoneinfo/.
  const std::filesystem::path link = folder.path() / "localtime";
  std::filesystem::create_symlink("/usr/share/zoneinfo/Europe/Paris", link);
  const SystemZone paris = system_zone(nullptr, link.string());
  EXPECT_EQ(paris.zone.name(), "Europe/Paris");
  EXPECT_EQ(paris.note, "");
  EXPECT_EQ(paris.zone.offset_at(sys_days{std::chrono::year(2026) / 6 / 21}), 2h);
  // A FIFO is not waited on.
  const std::string fifo = folder.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_NE(system_zone(fifo.c_str(), "/etc/localtime").fault, "");
  EXPECT_EQ(system_zone(nullptr, fifo).zone.name(), "UTC");
  // A local-time file that is not a zone file: UTC with the note.
  write_file(folder.path() / "broken", "not a zone");
  const SystemZone broken = system_zone(nullptr, folder.file("broken"));
  EXPECT_EQ(broken.zone.name(), "UTC");
  EXPECT_NE(broken.note.find("is not a time-zone file"), std::string::npos) << broken.note;
  // TZ set to a rule of the POSIX form, naming no zone file: the rule's offsets, as Paris keeps
  // them since 1996.
  const SystemZone rule = system_zone("CET-1CEST,M3.5.0,M10.5.0/3", "/etc/localtime");
  EXPECT_EQ(rule.fault, "");
  const Zone paris_zone = Zone::locate("Europe/Paris");
  for (int day = 0; day < 3650; day += 5) {
    const Instant instant = sys_days{std::chrono::year(2020) / 1 / 1} + std::chrono::days(day) + 1h;
    EXPECT_EQ(rule.zone.offset_at(instant), paris_zone.offset_at(instant)) << day;
  }
  // Neither a zone nor a rule: a fault that names TZ's value as the database does.
  const SystemZone neither = system_zone("Mars/Base", "/etc/localtime");
  EXPECT_NE(neither.fault.find("'Mars/Base'"), std::string::npos) << neither.fault;
  EXPECT_EQ(neither.zone.name(), "UTC");
}

// A command line at noon on 21 June 2026, on the system's zone given.
Written run_on(const std::vector<std::string>& arguments, const SystemZone& system) {
  FixedClock clock(sys_days{std::chrono::year(2026) / 6 / 21} + 12h);
  return run_with_clock(arguments, clock, Environment{system, std::nullopt});
}

TEST(SystemZone, TheNoteIsWrittenWhenACommandUsesTheZoneTakenAsUtc) {
  const SystemZone none = system_zone(nullptr, "/nonexistent/localtime");
  const Written sun = run_on({"sun", "--place", "1,2"}, none);
  EXPECT_EQ(sun.status, 0);
  EXPECT_NE(sun.output.find("2026-06-21T12:00:00Z"), std::string::npos) << sun.output;
  EXPECT_EQ(sun.errors,
            "meridane sun: note: no TZ, and '/nonexistent/localtime' cannot be read: times are "
            "in UTC\n");
  // Nothing to say when the command does not use it.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"sun", "--place", "1,2", "--at", "2026-06-21T12:00Z"},
        std::vector<std::string>{"day", "--offset", "2"}}) {
    const Written quiet = run_on(arguments, none);
    EXPECT_EQ(quiet.status, 0) << arguments[0];
    EXPECT_EQ(quiet.errors, "") << arguments[0];
  }
  // Today on the system's zone: in Kolkata it is already 21 June at 00:30 UTC, not in Toronto.
  const SystemZone kolkata{Zone::locate("Asia/Kolkata"), "", ""};
  const SystemZone toronto{Zone::locate("America/Toronto"), "", ""};
  FixedClock clock(sys_days{std::chrono::year(2026) / 6 / 21} + 30min);
  const std::vector<std::string> day = {"day", "--format", "csv"};
  const auto date_of = [&](const SystemZone& system) {
    const Request request = parse_command_line(day, clock.now(), Environment{system, std::nullopt});
    return std::string(iso_date(request.date).view());
  };
  EXPECT_EQ(date_of(kolkata), "2026-06-21");
  EXPECT_EQ(date_of(toronto), "2026-06-20");
}

// A command refused when it runs (an instant beyond the engine's years) writes its refusal alone,
// without the notes it would have written before its rows: the zone taken as UTC, the tilts that
// a slope gives.
TEST(SystemZone, ARefusedCommandWritesItsOneLineWithoutItsNotes) {
  const SystemZone none = system_zone(nullptr, "/nonexistent/localtime");
  const Written far = run_on({"sun", "--place", "1,2", "--at", "1850-06-21T12:00"}, none);
  EXPECT_EQ(far.status, 2);
  EXPECT_EQ(far.output, "");
  EXPECT_EQ(far.errors,
            "meridane sun: --at: 1850-06-21T12:00:00Z lies outside 1900-01-01 to 2100-12-31 in "
            "UTC, the precise engine's span\n");
  const std::vector<std::string> sloped = {"tracker", "--place",        "35.1N,106.6W", "--slope",
                                           "10,180",  "--axis-azimuth", "195",          "--at"};
  std::vector<std::string> refused = sloped;
  refused.push_back("4052-02-01T08:00-07:00");
  const Written beyond = run_on(refused, {});
  EXPECT_EQ(beyond.status, 2);
  EXPECT_EQ(beyond.errors.find('\n'), beyond.errors.size() - 1) << beyond.errors;
  EXPECT_EQ(beyond.errors.find("note"), std::string::npos) << beyond.errors;
  std::vector<std::string> taken = sloped;
  taken.push_back("2026-02-01T08:00-07:00");
  const Written aimed = run_on(taken, {});
  EXPECT_EQ(aimed.status, 0) << aimed.errors;
  EXPECT_EQ(aimed.errors,
            "meridane tracker: note: --slope 10,180 with --axis-azimuth 195 gives --axis-tilt "
            "9.6658 and --cross-axis-tilt -2.5759\n");
}

}  // namespace
}  // namespace meridane::cli
