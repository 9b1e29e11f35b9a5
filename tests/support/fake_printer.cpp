#include "support/dialogue.h"

namespace meridane {

void FakePrinter::fail_at(std::size_t index, PrinterStatus status) {
  failing_index_ = index;
  failure_ = status;
}

PrinterStatus FakePrinter::send(char character) {
  const std::size_t index = offered_++;
  if (failing_index_ && index >= *failing_index_) return failure_;
  received_ += character;
  return PrinterStatus::accepted;
}

}  // namespace meridane
