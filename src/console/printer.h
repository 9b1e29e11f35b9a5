// The line printer, reached one character at a time with a status after each.
#pragma once

namespace meridane {

enum class PrinterStatus { accepted, unavailable, timeout, device_fault, out_of_paper };

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends one character and reports whether the printer took it.
  virtual PrinterStatus send(char character) = 0;
};

}  // namespace meridane
