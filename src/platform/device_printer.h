// The machine's line printer: a printer device such as /dev/usb/lp0, or a plain file that collects
// the printout. It is opened when the first character is sent, not before, so that a program that
// never prints never touches it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "console/printer.h"

namespace meridane {

// How long the printer may take to accept one character before it counts as not responding.
inline constexpr std::chrono::milliseconds kPrinterTimeout{5000};

// The environment variable that names the printer device or file.
inline constexpr const char* kPrinterVariable = "MERIDANE_PRINTER";

// Where to look for the printer: the path named by the configured value (the printer variable)
// when it is set and not empty, otherwise the usual printer devices /dev/usb/lp0 and /dev/lp0.
std::vector<std::string> printer_places(const char* configured_path);

class DevicePrinter : public Printer {
 public:
  // At the first character the first of the places that exists is opened (a plain file for
  // appending); when none exists, or it cannot be opened, the printer is unavailable. The time-out
  // bounds the wait for each character.
  explicit DevicePrinter(std::vector<std::string> places,
                         std::chrono::milliseconds timeout = kPrinterTimeout);
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  // Sends one character. A character the printer does not take in time is a time-out; an
  // input/output error a device fault; no space left on the device (how printer drivers report
  // paper out) is out of paper. After the first failure nothing more is sent, and every later
  // call answers that same failure.
  PrinterStatus send(char character) override;

 private:
  PrinterStatus open_printer();
  PrinterStatus write_character(char character);

  std::vector<std::string> places_;
  std::chrono::milliseconds timeout_;
  int descriptor_ = -1;
  PrinterStatus failure_ = PrinterStatus::accepted;
};

}  // namespace meridane
