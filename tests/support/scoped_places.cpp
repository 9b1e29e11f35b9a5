#include "support/scoped_places.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "platform/device_printer.h"

namespace meridane {

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "meridane-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

PrinterVariable::PrinterVariable(const std::string& place) {
  ::setenv(kPrinterVariable, place.c_str(), 1);
}

PrinterVariable::~PrinterVariable() { ::unsetenv(kPrinterVariable); }

}  // namespace meridane
