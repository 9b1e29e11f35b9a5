// The floors of the code as the README draws them, held to by every #include line of src/ and of
// the public headers: an include never climbs to a higher floor, the folders' includes close no
// cycle, and every folder and public header stands on the picture. The library's archive holds
// nothing of the faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace meridane {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = MERIDANE_SOURCE_DIR;

std::string text_of(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A unit on the picture: a folder of src/ ("src/cli"), src/main.cpp, or a public header
// ("include/meridane/types.hpp"). Floor 0 is the lowest.
using Floors = std::map<std::string, int>;

// The README's picture: the block fenced as ```floors, a floor a line from the top down, its name
// and then its units; a line that starts with blanks goes on with the floor above it.
Floors readme_floors() {
  const std::string readme = text_of(kSource / "README.md");
  const std::size_t start = readme.find("```floors\n");
  const std::size_t end = readme.find("```\n", start + 1);
  if (start == std::string::npos || end == std::string::npos) {
    ADD_FAILURE() << "README.md has no ```floors block";
    return {};
  }
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(readme.substr(start + 10, end - start - 10));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    const bool continued = !line.empty() && line.front() == ' ';
    if (!continued) {
      rows.emplace_back();
      std::string floor_name;
      words >> floor_name;
    }
    for (std::string unit; words >> unit;) rows.back().push_back(unit);
  }
  Floors floors;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (const std::string& unit : rows[row]) {
      floors[unit] = static_cast<int>(rows.size() - 1 - row);
    }
  }
  return floors;
}

// The unit a file of the tree belongs to.
std::string unit_of_file(const fs::path& relative) {
  const std::string path = relative.generic_string();
  if (path.starts_with("include/") || path == "src/main.cpp") return path;
  const std::size_t second_slash = path.find('/', 4);
  return path.substr(0, second_slash);
}

// The unit an #include names, or "" for one outside the tree's floors (the standard library,
// ERFA, CLI11).
std::string unit_of_include(const std::string& name) {
  if (name.starts_with("meridane/")) return "include/" + name;
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return "";
  const fs::path folder = kSource / "src" / name.substr(0, slash);
  return fs::is_directory(folder) ? "src/" + name.substr(0, slash) : "";
}

struct Include {
  std::string file;  // relative to the source folder
  int line;
  std::string name;
};

std::vector<Include> includes_of_tree() {
  static const std::regex kInclude(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<Include> includes;
  for (const char* top : {"src", "include"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / top)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() ||
          (extension != ".h" && extension != ".hpp" && extension != ".cpp")) {
        continue;
      }
      std::istringstream lines(text_of(entry.path()));
      int number = 0;
      for (std::string line; std::getline(lines, line);) {
        ++number;
        std::smatch match;
        if (std::regex_search(line, match, kInclude)) {
          includes.push_back(
              {entry.path().lexically_relative(kSource).generic_string(), number, match[1]});
        }
      }
    }
  }
  return includes;
}

TEST(Floors, EveryFolderOfSrcAndEveryPublicHeaderStandsOnThePicture) {
  const Floors floors = readme_floors();
  std::set<std::string> units;
  for (const auto& entry : fs::directory_iterator(kSource / "src")) {
    units.insert(unit_of_file(entry.path().lexically_relative(kSource)));
  }
  for (const auto& entry : fs::directory_iterator(kSource / "include/meridane")) {
    units.insert(entry.path().lexically_relative(kSource).generic_string());
  }
  units.insert("include/meridane/version.hpp");  // generated into the build folder
  units.erase("src/CMakeLists.txt");
  for (const std::string& unit : units) {
    EXPECT_EQ(floors.count(unit), 1U) << unit << " is missing from the README's floors";
  }
  for (const auto& [unit, floor] : floors) {
    EXPECT_EQ(units.count(unit), 1U) << "the README's floors name " << unit << ", which is gone";
  }
}

TEST(Floors, NoIncludeClimbsToAHigherFloor) {
  const Floors floors = readme_floors();
  for (const Include& include : includes_of_tree()) {
    const std::string to = unit_of_include(include.name);
    if (to.empty()) continue;
    const std::string from = unit_of_file(include.file);
    ASSERT_EQ(floors.count(from), 1U) << from;
    ASSERT_EQ(floors.count(to), 1U) << to << ", included by " << include.file;
    EXPECT_LE(floors.at(to), floors.at(from))
        << include.file << ":" << include.line << " includes \"" << include.name
        << "\" from a higher floor";
    if (from.starts_with("include/")) {
      EXPECT_TRUE(to.starts_with("include/"))
          << include.file << " is a public header and includes " << include.name;
    }
  }
}

TEST(Floors, TheFoldersIncludesCloseNoCycle) {
  std::map<std::string, std::set<std::string>> edges;
  std::map<std::pair<std::string, std::string>, std::string> witness;
  for (const Include& include : includes_of_tree()) {
    const std::string from = unit_of_file(include.file);
    const std::string to = unit_of_include(include.name);
    if (to.empty() || to == from) continue;
    edges[from].insert(to);
    witness.try_emplace({from, to}, include.file + ":" + std::to_string(include.line));
  }
  // A depth-first search that reports the first cycle it closes, with a line for each step.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::string cycle;
  std::function<void(const std::string&)> visit = [&](const std::string& unit) {
    state[unit] = 1;
    path.push_back(unit);
    for (const std::string& next : edges[unit]) {
      if (!cycle.empty()) break;
      if (state[next] == 1) {
        auto step = std::find(path.begin(), path.end(), next);
        for (; step + 1 != path.end(); ++step) cycle += witness[{*step, *(step + 1)}] + "\n";
        cycle += witness[{unit, next}] + "\n";
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    path.pop_back();
    state[unit] = 2;
  };
  for (const auto& [unit, targets] : edges) {
    if (state[unit] == 0 && cycle.empty()) visit(unit);
  }
  EXPECT_TRUE(cycle.empty()) << "a cycle of folders:\n" << cycle;
}

// The Python face is a program over the installed library as a user's would be: it includes the
// public headers and its own, nothing else of the tree.
TEST(Floors, ThePythonFaceIncludesThePublicHeadersAlone) {
  for (const Include& include : includes_of_tree()) {
    if (unit_of_file(include.file) != "src/python") continue;
    const std::string to = unit_of_include(include.name);
    EXPECT_TRUE(to.empty() || to == "src/python" || to.starts_with("include/"))
        << include.file << ":" << include.line << " includes \"" << include.name << "\"";
  }
}

// The library archive as built: no object of a face's file, and no line of the calculator's
// document.
TEST(Floors, TheLibraryArchiveHoldsNothingOfTheFaces) {
  fs::path archive;
  for (const char* name : {"src/libmeridane.a", "src/libmeridane.so"}) {
    if (fs::exists(fs::path(MERIDANE_BUILD_DIR) / name))
      archive = fs::path(MERIDANE_BUILD_DIR) / name;
  }
  ASSERT_FALSE(archive.empty()) << "no libmeridane in " << MERIDANE_BUILD_DIR << "/src";
  const std::string contents = text_of(archive);
  for (const char* face : {"calculator", "console", "platform", "cli", "chart", "python"}) {
    for (const auto& entry : fs::directory_iterator(kSource / "src" / face)) {
      if (entry.path().extension() != ".cpp") continue;
      const std::string object = entry.path().filename().string() + ".o";
      // A name that a library folder shares (sunrise_sunset.cpp) says nothing.
      bool shared = false;
      for (const char* floor :
           {"arithmetic", "checks", "classic", "precise", "tracking", "library"}) {
        shared = shared || fs::exists(kSource / "src" / floor / entry.path().filename());
      }
      // An archive names each member "name/", in its header or in its table of long names.
      if (!shared) {
        EXPECT_EQ(contents.find(object + "/"), std::string::npos) << object;
      }
    }
  }
  EXPECT_EQ(contents.find("startdocument"), std::string::npos) << "the document's marker";
}

}  // namespace
}  // namespace meridane
