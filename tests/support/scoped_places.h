// Places a test holds for its own lifetime: a fresh folder for files and pipes, and the printer
// setting of the built program.
//
//   const TemporaryDirectory folder;
//   const PrinterVariable printer(folder.file("printout"));
//   run_process(MERIDANE_BINARY, {}, "yy\n\n");  // prints to that file
#pragma once

#include <filesystem>
#include <string>

namespace meridane {

// A new, empty folder below the system's temporary folder, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The built program prints to the device or file named here while this lives.
class PrinterVariable {
 public:
  explicit PrinterVariable(const std::string& place);
  ~PrinterVariable();
  PrinterVariable(const PrinterVariable&) = delete;
  PrinterVariable& operator=(const PrinterVariable&) = delete;
};

}  // namespace meridane
