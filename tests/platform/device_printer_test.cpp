// The device printer against real files, devices and pipes.
#include "platform/device_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/scoped_places.h"

namespace meridane {
namespace {

using namespace std::chrono_literals;

constexpr auto kShortTimeout = 50ms;

class DevicePrinterTest : public testing::Test {
 protected:
  std::string path(const std::string& name) const { return directory_.file(name); }
  std::string make_fifo(const std::string& name) const {
    const std::string fifo = path(name);
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    return fifo;
  }
  static std::string contents(const std::string& file) { return read_file(file); }
  static std::vector<PrinterStatus> send_all(Printer& printer, const std::string& text) {
    std::vector<PrinterStatus> statuses;
    for (char character : text) {
      statuses.push_back(printer.send(character));
    }
    return statuses;
  }

  const TemporaryDirectory directory_;
};

TEST(PrinterPlaces, TheVariableNamesThePrinterOtherwiseTheUsualDevices) {
  const std::vector<std::string> usual = {"/dev/usb/lp0", "/dev/lp0"};
  EXPECT_EQ(printer_places(nullptr), usual);
  EXPECT_EQ(printer_places(""), usual);
  EXPECT_EQ(printer_places("/tmp/printout"), std::vector<std::string>{"/tmp/printout"});
  // Only a place the user named may be created; the usual devices never are.
  EXPECT_EQ(missing_printer_place(nullptr), MissingPlace::skipped);
  EXPECT_EQ(missing_printer_place(""), MissingPlace::skipped);
  EXPECT_EQ(missing_printer_place("/tmp/printout"), MissingPlace::created);
}

TEST_F(DevicePrinterTest, APlainFileReceivesTheExactBytesAfterWhatItHeld) {
  const std::string file = path("printout");
  write_file(file, "earlier\r\n");
  {
    DevicePrinter printer({file}, kShortTimeout);
    const std::string sent = "Halifax: 44.6 N, 63.5 W\r\n\r\n";
    EXPECT_EQ(send_all(printer, sent),
              std::vector<PrinterStatus>(sent.size(), PrinterStatus::accepted));
  }
  EXPECT_EQ(contents(file), "earlier\r\nHalifax: 44.6 N, 63.5 W\r\n\r\n");
}

TEST_F(DevicePrinterTest, ThePrinterIsOpenedAtTheFirstCharacterAtTheFirstPlaceThatExists) {
  const std::string file = path("printout");
  DevicePrinter printer({path("missing"), file}, kShortTimeout);
  write_file(file, "");  // the printer appears after the program started
  EXPECT_EQ(printer.send('x'), PrinterStatus::accepted);
  EXPECT_EQ(contents(file), "x");
}

TEST_F(DevicePrinterTest, AMissingFileThatMayBeCreatedIsCreatedWithTheUsualMode) {
  const std::string file = path("printout");
  const mode_t umask_found = ::umask(022);
  {
    DevicePrinter printer({file}, kShortTimeout, MissingPlace::created);
    EXPECT_EQ(send_all(printer, "a\r\n"), std::vector<PrinterStatus>(3, PrinterStatus::accepted));
  }
  {
    DevicePrinter printer({file}, kShortTimeout, MissingPlace::created);
    EXPECT_EQ(printer.send('b'), PrinterStatus::accepted);
  }
  ::umask(umask_found);
  EXPECT_EQ(contents(file), "a\r\nb");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0644u);  // 0666 less the umask 022
}

TEST_F(DevicePrinterTest, CreatingLeavesDevicesAndPipesAsTheyAreAndNeedsTheFolder) {
  struct Case {
    const char* what;
    std::string place;
    PrinterStatus status;
  };
  const std::vector<Case> cases = {
      {"a folder that does not exist", path("missing/printout"), PrinterStatus::unavailable},
      {"a directory", directory_.path().string(), PrinterStatus::unavailable},
      {"a pipe no one reads", make_fifo("unread"), PrinterStatus::unavailable},
      {"a device that is always full", "/dev/full", PrinterStatus::out_of_paper},
      {"a device that takes everything", "/dev/null", PrinterStatus::accepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DevicePrinter printer({c.place}, kShortTimeout, MissingPlace::created);
    EXPECT_EQ(printer.send('a'), c.status);
  }
  EXPECT_FALSE(std::filesystem::exists(path("missing")));
}

TEST_F(DevicePrinterTest, FailuresAreMappedAndRepeatedWithoutSendingMore) {
  struct Case {
    const char* what;
    std::vector<std::string> places;
    PrinterStatus status;
  };
  const std::vector<Case> cases = {
      {"no printer anywhere", {}, PrinterStatus::unavailable},
      {"a missing path", {path("missing")}, PrinterStatus::unavailable},
      {"a directory", {directory_.path().string()}, PrinterStatus::unavailable},
      {"a pipe no one reads", {make_fifo("unread")}, PrinterStatus::unavailable},
      {"a device that is always full", {"/dev/full"}, PrinterStatus::out_of_paper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DevicePrinter printer(c.places, kShortTimeout);
    EXPECT_EQ(printer.send('a'), c.status);
    EXPECT_EQ(printer.send('b'), c.status);
  }
}

TEST_F(DevicePrinterTest, APipeWhoseReaderNeverReadsTimesOutOnceItsBufferIsFull) {
  const std::string fifo = make_fifo("stalled");
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
#ifdef F_SETPIPE_SZ
  ::fcntl(reader, F_SETPIPE_SZ, 4096);  // a small buffer fills quickly
#endif
  DevicePrinter printer({fifo}, kShortTimeout);
  long accepted = 0;
  PrinterStatus status = PrinterStatus::accepted;
  while (status == PrinterStatus::accepted && accepted <= 1'000'000) {
    status = printer.send('x');
    accepted += status == PrinterStatus::accepted ? 1 : 0;
  }
  EXPECT_EQ(status, PrinterStatus::timeout);
  EXPECT_EQ(printer.send('x'), PrinterStatus::timeout);

  long received = 0;
  char buffer[4096];
  for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;) {
    received += got;
  }
  EXPECT_GT(accepted, 0);
  EXPECT_EQ(received, accepted);  // nothing went out after the time-out
  ::close(reader);
}

TEST_F(DevicePrinterTest, APipeWhoseReaderLeavesIsUnavailableAndDoesNotKillTheProgram) {
  const std::string fifo = make_fifo("left");
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  DevicePrinter printer({fifo}, kShortTimeout);
  EXPECT_EQ(printer.send('a'), PrinterStatus::accepted);
  ::close(reader);
  EXPECT_EQ(printer.send('b'), PrinterStatus::unavailable);

  struct sigaction now {};
  ::sigaction(SIGPIPE, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);  // the disposition is put back after the write
}

}  // namespace
}  // namespace meridane
