// The libFuzzer entry of one fuzz case; the build names the case in MERIDANE_FUZZ_CASE.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_cases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MERIDANE_FUZZ_CASE(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
