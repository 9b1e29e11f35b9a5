// The installed package as a user meets it: installed into a fresh prefix, the stand-alone
// example configured with find_package(meridane) against that prefix alone, built with every
// warning fatal and run; and the README's example built with pkg-config's flags alone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "meridane/meridane.hpp"
#include "support/process.h"
#include "support/scoped_places.h"

namespace meridane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWarnings =
    "-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Werror";

ProcessResult shell(const std::string& command) {
  return run_process("/bin/sh", {"-c", command}, "");
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Installs this build into the folder's prefix/; fails the test when that does not work.
fs::path install_into(const TemporaryDirectory& folder) {
  const fs::path prefix = folder.path() / "prefix";
  const ProcessResult installed = run_process(
      MERIDANE_CMAKE, {"--install", MERIDANE_BUILD_DIR, "--prefix", prefix.string()}, "");
  EXPECT_EQ(installed.status, 0) << installed.output << installed.errors;
  return prefix;
}

std::set<std::string> files_below(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Lexically: a shared library's names are links to its versioned file, kept as they are.
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder).string());
  }
  return files;
}

// The example's line for a clock time, as it prints it.
std::string example_line(const Place& place, const SolarDay& day, std::chrono::seconds offset,
                         int hours, int minutes, const Direction& target) {
  const Direction sun =
      classic::sun(place, day, {static_cast<double>(hours), static_cast<double>(minutes)}, offset);
  const auto mirror = geometry::mirror_aim(sun, target);
  char line[128];
  std::snprintf(line, sizeof line, "%02d:%02d  %13.1f  %7.1f  %17.1f  %7.1f  %6.3f\n", hours,
                minutes, sun.elevation, sun.bearing, mirror->elevation, mirror->bearing,
                tracking::cosine_efficiency(sun, target));
  return line;
}

TEST(PackageTest, InstallsThePublicHeadersConfigsAndBinariesOnly) {
  const TemporaryDirectory folder;
  const fs::path prefix = install_into(folder);
  const std::set<std::string> headers = files_below(prefix / "include");
  EXPECT_EQ(headers, (std::set<std::string>{
                         "meridane/classic.hpp", "meridane/engine.hpp", "meridane/geometry.hpp",
                         "meridane/meridane.hpp", "meridane/precise.hpp", "meridane/tracking.hpp",
                         "meridane/types.hpp", "meridane/version.hpp", "meridane/zone.hpp"}));
  const std::set<std::string> files = files_below(prefix);
  for (const char* file :
       {"bin/meridane", "lib/cmake/meridane/meridaneConfig.cmake",
        "lib/cmake/meridane/meridaneConfigVersion.cmake",
        "lib/cmake/meridane/meridaneTargets.cmake", "lib/pkgconfig/meridane.pc"}) {
    EXPECT_EQ(files.count(file), 1U) << file;
  }
  EXPECT_EQ(files.count("lib/libmeridane.a") + files.count("lib/libmeridane.so"), 1U)
      << testing::PrintToString(files);
  // The installed program runs from its prefix: the menu's way out ends it.
  const ProcessResult program =
      run_process((prefix / "bin/meridane").string(), {}, "n0,0\n1,1\n0\n7");
  EXPECT_EQ(program.status, 0) << program.errors;
}

TEST(PackageTest, TheHeliostatExampleBuildsAgainstTheInstalledPackageAlone) {
  const TemporaryDirectory folder;
  const fs::path prefix = install_into(folder);
  const fs::path build = folder.path() / "heliostat";
  const std::string flags = std::string(kWarnings) + " " + MERIDANE_CONSUMER_FLAGS;
  const ProcessResult configured = run_process(
      MERIDANE_CMAKE,
      {"-S", std::string(MERIDANE_SOURCE_DIR) + "/examples/heliostat", "-B", build.string(),
       "-DCMAKE_PREFIX_PATH=" + prefix.string(), "-DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF",
       "-DCMAKE_CXX_COMPILER=" MERIDANE_CXX, "-DCMAKE_CXX_FLAGS=" + flags,
       "-DCMAKE_EXE_LINKER_FLAGS=" MERIDANE_CONSUMER_FLAGS},
      "");
  ASSERT_EQ(configured.status, 0) << configured.output << configured.errors;
  std::ifstream cache(build / "CMakeCache.txt");
  const std::string cache_text{std::istreambuf_iterator<char>(cache), {}};
  EXPECT_NE(cache_text.find("meridane_DIR:PATH=" + (prefix / "lib/cmake/meridane").string()),
            std::string::npos);
  const ProcessResult built = run_process(MERIDANE_CMAKE, {"--build", build.string()}, "");
  ASSERT_EQ(built.status, 0) << built.output << built.errors;

  // Toronto at midsummer, a target due north 10 degrees up: a line each half hour of daylight.
  const ProcessResult day = run_process((build / "heliostat").string(),
                                        {"43.6", "-79.3", "6", "21", "-5", "0", "10"}, "");
  ASSERT_EQ(day.status, 0) << day.errors;
  const Place toronto{43.6, -79.3};
  const SolarDay midsummer = classic::solar_day(6, 21);
  std::string expected = "time   sun elevation  bearing   mirror elevation  bearing  cosine\n";
  for (int half_hour = 0; half_hour < 48; ++half_hour) {
    const int hours = half_hour / 2;
    const int minutes = half_hour % 2 * 30;
    const classic::ClockTime clock{static_cast<double>(hours), static_cast<double>(minutes)};
    // Up by the calculator's sunrise rule.
    const double elevation = classic::sun(toronto, midsummer, clock, std::chrono::hours(-5)).elevation;
    if (elevation < classic::kPresetElevation) continue;
    expected += example_line(toronto, midsummer, std::chrono::hours(-5), hours, minutes, {10, 0});
  }
  EXPECT_EQ(day.output, expected);

  const ProcessResult refused = run_process((build / "heliostat").string(),
                                            {"43.6", "-79.3", "13", "1", "-5", "0", "10"}, "");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.errors.find("meridane::classic::solar_day: month 13"), std::string::npos)
      << refused.errors;
}

// Each of the README's example programs and the output it shows under it ("prints", then
// indented lines).
struct ReadmeExample {
  std::string source;
  std::string output;
};

std::vector<ReadmeExample> readme_examples() {
  std::ifstream file(std::string(MERIDANE_SOURCE_DIR) + "/README.md");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  std::vector<ReadmeExample> examples;
  for (std::size_t code = text.find("```cpp\n"); code != std::string::npos;
       code = text.find("```cpp\n", code + 1)) {
    const std::size_t code_end = text.find("```\n", code + 7);
    if (code_end == std::string::npos || text.compare(code_end + 4, 9, "\nprints\n\n") != 0)
      continue;
    ReadmeExample example{text.substr(code + 7, code_end - code - 7), ""};
    std::istringstream lines(text.substr(code_end + 13));
    for (std::string line; std::getline(lines, line) && line.rfind("    ", 0) == 0;) {
      example.output += line.substr(4) + "\n";
    }
    examples.push_back(example);
  }
  return examples;
}

TEST(PackageTest, TheReadmeExamplesBuildWithPkgConfigAloneAndPrintWhatTheReadmeShows) {
  const std::vector<ReadmeExample> examples = readme_examples();
  // The library's first steps, and the tracker's controller that wakes at sunrise.
  ASSERT_EQ(examples.size(), 2U);
  const TemporaryDirectory folder;
  const fs::path prefix = install_into(folder);
  for (std::size_t index = 0; index < examples.size(); ++index) {
    const ReadmeExample& example = examples[index];
    ASSERT_FALSE(example.output.empty()) << index;
    const fs::path source = folder.path() / ("example" + std::to_string(index) + ".cpp");
    std::ofstream(source) << example.source;
    const fs::path program = folder.path() / ("example" + std::to_string(index));
    const ProcessResult built = shell(
        "PKG_CONFIG_PATH=" + quoted(prefix / "lib/pkgconfig") + " && export PKG_CONFIG_PATH && " +
        MERIDANE_CXX + " -std=c++20 " + kWarnings + " " + MERIDANE_CONSUMER_FLAGS + " " +
        quoted(source) + " -o " + quoted(program) + " $(pkg-config --cflags --libs meridane)");
    ASSERT_EQ(built.status, 0) << built.output << built.errors;
    // A shared library in a prefix of its own is found as users find it there.
    const ProcessResult run =
        shell("LD_LIBRARY_PATH=" + quoted(prefix / "lib") + " " + quoted(program));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, example.output) << example.source;
  }
}

// A program over both engines needs ERFA at its link, from the package's own files: the CMake
// config's dependency and the pkg-config file's requirement. It reads Toronto's clock from the
// system's zone files and asks each engine through the one Sun.
constexpr const char* kPreciseProgram =
    "#include <chrono>\n"
    "#include <cstdio>\n"
    "#include <meridane/meridane.hpp>\n"
    "int main() {\n"
    "  using namespace std::chrono;\n"
    "  const meridane::Instant instant{sys_days{2024y / June / 21} + 18h};\n"
    "  const meridane::Zone toronto = meridane::Zone::locate(\"America/Toronto\");\n"
    "  std::printf(\"%lld\\n\", static_cast<long long>(toronto.offset_at(instant).count()));\n"
    "  for (const auto engine : {meridane::Engine::classic, meridane::Engine::precise}) {\n"
    "    meridane::Sun sun(engine, {43.6, -79.3}, {}, toronto);\n"
    "    const meridane::Direction now = sun(instant);\n"
    "    std::printf(\"%.3f %.3f\\n\", now.elevation, now.bearing);\n"
    "  }\n"
    "}\n";

TEST(PackageTest, AProgramOverBothEnginesGetsErfaFromTheCMakeConfigAndFromPkgConfig) {
  const TemporaryDirectory folder;
  const fs::path prefix = install_into(folder);
  const fs::path project = folder.path() / "precise";
  fs::create_directory(project);
  std::ofstream(project / "sun.cpp") << kPreciseProgram;
  std::ofstream(project / "CMakeLists.txt")
      << "cmake_minimum_required(VERSION 3.20)\nproject(precise_sun LANGUAGES CXX)\n"
         "find_package(meridane 1.0 REQUIRED)\nadd_executable(sun sun.cpp)\n"
         "target_link_libraries(sun PRIVATE meridane::meridane)\n";
  const fs::path build = folder.path() / "build";
  const ProcessResult configured =
      run_process(MERIDANE_CMAKE,
                  {"-S", project.string(), "-B", build.string(),
                   "-DCMAKE_PREFIX_PATH=" + prefix.string(), "-DCMAKE_CXX_COMPILER=" MERIDANE_CXX,
                   "-DCMAKE_CXX_FLAGS=" + std::string(kWarnings) + " " + MERIDANE_CONSUMER_FLAGS,
                   "-DCMAKE_EXE_LINKER_FLAGS=" MERIDANE_CONSUMER_FLAGS},
                  "");
  ASSERT_EQ(configured.status, 0) << configured.output << configured.errors;
  const ProcessResult built = run_process(MERIDANE_CMAKE, {"--build", build.string()}, "");
  ASSERT_EQ(built.status, 0) << built.output << built.errors;

  const fs::path program = folder.path() / "sun";
  const ProcessResult pkg_config_built =
      shell("PKG_CONFIG_PATH=" + quoted(prefix / "lib/pkgconfig") +
            " && export PKG_CONFIG_PATH && " + MERIDANE_CXX + " -std=c++20 " + kWarnings + " " +
            MERIDANE_CONSUMER_FLAGS + " " + quoted(project / "sun.cpp") + " -o " + quoted(program) +
            " $(pkg-config --cflags --libs meridane)");
  ASSERT_EQ(pkg_config_built.status, 0) << pkg_config_built.output << pkg_config_built.errors;

  // Toronto at 14:00 Eastern Daylight Time on 21 June: where each engine in this build puts it.
  const Instant instant{std::chrono::sys_days{std::chrono::June / 21 / 2024} +
                        std::chrono::hours{18}};
  std::string expected = "-14400\n";
  for (const Engine engine : {Engine::classic, Engine::precise}) {
    Sun sun(engine, {43.6, -79.3}, {}, Zone::locate("America/Toronto"));
    const Direction now = sun(instant);
    char line[32];
    std::snprintf(line, sizeof line, "%.3f %.3f\n", now.elevation, now.bearing);
    expected += line;
  }
  for (const fs::path& each : {build / "sun", program}) {
    const ProcessResult run =
        shell("LD_LIBRARY_PATH=" + quoted(prefix / "lib") + " " + quoted(each));
    EXPECT_EQ(run.status, 0) << each << ": " << run.errors;
    EXPECT_EQ(run.output, expected) << each;
  }
}

}  // namespace
}  // namespace meridane
