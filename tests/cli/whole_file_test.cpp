// A file written whole or not at all: the old file stays as it was on any failure, nothing is
// left beside it, a link stays a link (a dangling one made good, a loop refused), a FIFO or a
// device is written as it stands and a FIFO without reader is not waited for beyond its time;
// names in messages cut as every echoed argument is.
#include "cli/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/output.h"
#include "cli/refusal.h"
#include "support/owned_process.h"
#include "support/process.h"
#include "support/scoped_places.h"

namespace meridane::cli {
namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void put_file(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// The names in the folder, sorted.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

mode_t permission_bits(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

TEST(WholeFile, ReplacesTheFileKeepingItsPermissionsAndTheLinkThatNamesIt) {
  const TemporaryDirectory folder;
  const fs::path chart = folder.path() / "chart.svg";
  put_file(chart, "the old chart, longer than the new one\n");
  ::chmod(chart.c_str(), 0640);
  const fs::path link = folder.path() / "latest.svg";
  fs::create_symlink("chart.svg", link);
  write_whole_file("--output", link.string(), "new\n");
  EXPECT_EQ(file_text(chart), "new\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(permission_bits(chart), 0640u);
  EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"chart.svg", "latest.svg"}));
  // A name as long as a name may be: its temporary file's name is no longer.
  const fs::path longest = folder.path() / std::string(255, 'n');
  write_whole_file("--output", longest.string(), "long\n");
  EXPECT_EQ(file_text(longest), "long\n");
  fs::remove(longest);
  // A new name in a folder given relative to the working folder.
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  write_whole_file("--output", "fresh.txt", "fresh\n");
  fs::current_path(before);
  EXPECT_EQ(file_text(folder.path() / "fresh.txt"), "fresh\n");
}

TEST(WholeFile, ANameThatCannotTakeAFileIsRefusedTouchingNothing) {
  const TemporaryDirectory folder;
  struct Case {
    std::string path;
    std::string refusal;
  };
  const std::string too_long = folder.file(std::string(256, 'n'));
  const std::string beyond_any_path = folder.file(std::string(5000, 'd') + "/chart.svg");
  const Case kCases[] = {
      {folder.file("no/such.svg"), "--output: cannot write " + echoed(folder.file("no/such.svg")) +
                                       ": No such file or directory"},
      {folder.path().string(), "--output: " + echoed(folder.path().string()) + " is a folder"},
      {folder.file("sub") + "/", "--output: " + echoed(folder.file("sub") + "/") + " is a folder"},
      {too_long, "--output: cannot write " + echoed(too_long) + ": File name too long"},
      {beyond_any_path,
       "--output: cannot write " + echoed(beyond_any_path) + ": File name too long"},
  };
  fs::create_directory(folder.path() / "sub");
  for (const Case& c : kCases) {
    try {
      write_whole_file("--output", c.path, "bytes");
      ADD_FAILURE() << c.path << " written";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.what(), c.refusal);
    }
  }
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"sub"});
  EXPECT_TRUE(fs::is_empty(folder.path() / "sub"));
}

// A dangling link is made good: the file is made where it points, in the folder named, and the
// link stays (relative to the link's folder, or absolute). A loop of links is refused, nothing
// made.
TEST(WholeFile, ALinkStaysALinkDanglingOrLooping) {
  const TemporaryDirectory folder;
  fs::create_directory(folder.path() / "charts");
  const fs::path relative = folder.path() / "latest.svg";
  fs::create_symlink("charts/2026.svg", relative);
  write_whole_file("--output", relative.string(), "relative\n");
  EXPECT_TRUE(fs::is_symlink(relative));
  EXPECT_EQ(file_text(folder.path() / "charts" / "2026.svg"), "relative\n");
  // A link to a link that dangles, absolute.
  const fs::path absolute = folder.path() / "absolute.svg";
  const fs::path chain = folder.path() / "chain.svg";
  fs::create_symlink(folder.path() / "charts" / "2027.svg", absolute);
  fs::create_symlink("absolute.svg", chain);
  write_whole_file("--output", chain.string(), "absolute\n");
  EXPECT_TRUE(fs::is_symlink(chain));
  EXPECT_TRUE(fs::is_symlink(absolute));
  EXPECT_EQ(file_text(folder.path() / "charts" / "2027.svg"), "absolute\n");
  // Pointing into a folder that does not exist, or round in a loop: refused.
  const fs::path nowhere = folder.path() / "nowhere.svg";
  fs::create_symlink("no/such/folder/chart.svg", nowhere);
  const fs::path one = folder.path() / "one.svg";
  const fs::path two = folder.path() / "two.svg";
  fs::create_symlink("two.svg", one);
  fs::create_symlink("one.svg", two);
  const fs::path self = folder.path() / "self.svg";
  fs::create_symlink("self.svg", self);
  struct Case {
    fs::path link;
    std::string reason;
  };
  for (const Case& c :
       {Case{nowhere, "No such file or directory"}, Case{one, "Too many levels of symbolic links"},
        Case{self, "Too many levels of symbolic links"}}) {
    try {
      write_whole_file("--output", c.link.string(), "bytes");
      ADD_FAILURE() << c.link << " written";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.what(),
                "--output: cannot write " + echoed(c.link.string()) + ": " + c.reason);
    }
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
  }
  EXPECT_EQ(names_in(folder.path()),
            (std::vector<std::string>{"absolute.svg", "chain.svg", "charts", "latest.svg",
                                      "nowhere.svg", "one.svg", "self.svg", "two.svg"}));
  EXPECT_EQ(names_in(folder.path() / "charts"), (std::vector<std::string>{"2026.svg", "2027.svg"}));
}

TEST(WholeFile, AReadOnlyFileStaysAsItWas) {
  // Through the program, as a user who owns the folder (root may write any file: as root the
  // test runs the program as nobody).
  const TemporaryDirectory folder;
  const fs::path kept = folder.path() / "kept.svg";
  put_file(kept, "kept\n");
  ::chmod(kept.c_str(), 0444);
  std::string program = "/bin/sh";
  std::vector<std::string> arguments = {"-c", "exec \"$0\" \"$@\"", MERIDANE_BINARY};
  if (::geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(kept.c_str(), kNobody, kNobody), 0);
    program = "/usr/bin/setpriv";
    arguments = {"--reuid=65534", "--regid=65534", "--clear-groups", MERIDANE_BINARY};
  }
  arguments.insert(arguments.end(), {"chart", "--place", "1,1", "--output", kept.string()});
  const ProcessResult result = run_process(program, arguments, "");
  EXPECT_EQ(result.status, 2) << result.errors;
  EXPECT_EQ(result.errors, "meridane chart: --output: cannot write " + echoed(kept.string()) +
                               ": Permission denied\n");
  EXPECT_EQ(file_text(kept), "kept\n");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"kept.svg"});
}

TEST(WholeFile, AFullDeviceIsAFailureNamingIt) {
  try {
    write_whole_file("--output", "/dev/full", "bytes");
    ADD_FAILURE() << "/dev/full written";
  } catch (const OutputFailure& failure) {
    EXPECT_STREQ(failure.what(), "--output: cannot write '/dev/full': No space left on device");
  }
  write_whole_file("--output", "/dev/null", "bytes");  // a device that takes them
}

TEST(WholeFile, AFifoIsWrittenToItsReaderAndNotWaitedForBeyondItsTime) {
  const TemporaryDirectory folder;
  const std::string fifo = folder.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // More than a pipe holds, to a reader that comes a moment after the writing begins.
  const std::string bytes(200'000, 'x');
  std::string read;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    read = file_text(fifo);
  });
  write_whole_file("--output", fifo, bytes);
  reader.join();
  EXPECT_EQ(read.size(), bytes.size());
  EXPECT_TRUE(fs::is_fifo(fifo));

  const auto start = std::chrono::steady_clock::now();
  try {
    write_whole_file("--output", fifo, bytes);
    ADD_FAILURE() << "a FIFO without reader written";
  } catch (const OutputFailure& failure) {
    EXPECT_EQ(failure.what(), "--output: cannot write " + echoed(fifo) +
                                  ": no program opened the FIFO for reading within 5 seconds");
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, kFifoReaderWait);
  EXPECT_LT(waited, kFifoReaderWait + std::chrono::seconds{2});
}

// A stop signal that comes while the temporary file is being written waits for the file to be
// whole and in place, then ends the writer: no temporary file is left, nor a part of one.
TEST(WholeFile, AStopSignalMidWriteWaitsForTheWholeFile) {
  const TemporaryDirectory folder;
  const std::string chart = folder.file("chart.svg");
  put_file(chart, "the old chart\n");
  // Enough bytes that writing them and flushing them to the disk takes a while.
  constexpr std::size_t kSize = 32 << 20;
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    try {
      write_whole_file("--output", chart, std::string(kSize, 'x'));
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  OwnedProcess writer(pid);
  // The temporary file beside the chart appears: the writing is under way.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool writing = false;
  while (!writing && std::chrono::steady_clock::now() < give_up) {
    for (const std::string& name : names_in(folder.path())) writing |= name.starts_with(".chart");
    if (!writing) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(writing) << "no temporary file seen";
  writer.send(SIGTERM);
  ASSERT_TRUE(writer.wait_for_end(std::chrono::seconds(20)));
  const std::optional<int> status = writer.wait_status();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"chart.svg"});
  EXPECT_EQ(fs::file_size(chart), kSize);
}

// As root, a file system of 64 KiB of its own (a tmpfs in a mount namespace of the test's own,
// gone with it): the old file stays whole and the folder holds nothing else.
TEST(WholeFile, AFullFileSystemLeavesTheOldFileAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const TemporaryDirectory folder;
  const std::string script =
      "mount -t tmpfs -o size=64k meridane-test \"$1\" || exit 99\n"
      "printf 'the old chart\\n' > \"$1/chart.svg\"\n"
      "head -c 40000 /dev/zero > \"$1/other\"\n"
      "\"$2\" chart --place 43.65,-79.38 --year 2026 --output \"$1/chart.svg\"\n"
      "echo \"status $?\"\n"
      "ls -a \"$1\"\n"
      "cat \"$1/chart.svg\"\n"
      "umount \"$1\"\n";
  const ProcessResult result = run_process("/usr/bin/unshare",
                                           {"--mount", "--propagation", "private", "/bin/sh", "-c",
                                            script, "sh", folder.path().string(), MERIDANE_BINARY},
                                           "");
  if (result.status == 99 || result.errors.find("unshare:") == 0) {
    GTEST_SKIP() << "no mount namespace here: " << result.errors;
  }
  EXPECT_EQ(result.output, "status 1\n.\n..\nchart.svg\nother\nthe old chart\n");
  EXPECT_EQ(result.errors, "meridane chart: --output: cannot write " +
                               echoed(folder.file("chart.svg")) + ": No space left on device\n");
  EXPECT_TRUE(fs::is_empty(folder.path()));  // the mount was the test's own
}

}  // namespace
}  // namespace meridane::cli
