// Time per call of the number text conversions, for ordinary numbers and for the longest and most
// extreme texts a typed line can hold.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "arithmetic/number_format.h"
#include "arithmetic/number_syntax.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double nanoseconds_per_call(int calls, Work&& work) {
  const Clock::time_point start = Clock::now();
  for (int call = 0; call < calls; ++call) work();
  const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
  return elapsed.count() / calls;
}

}  // namespace

int main() {
  using meridane::Real;
  constexpr int kCalls = 20000;
  volatile double sink = 0;

  struct Text {
    const char* name;
    std::string text;
  };
  const std::vector<Text> texts = {
      {"12.008333", "12.008333"},
      {"-23.1", "-23.1"},
      {"&HFFFF", "&HFFFF"},
      {"1E-99999", "1E-99999"},
      {"1.7E38", "1.7E38"},
      {"255 digits", "." + std::string(254, '3')},
      {"halfway, 155 characters",
       "0.0000000000000000000000000000000000000029387357894745647496207744103225152389269056869"
       "13847436489643530879275405524875264262618657085113227367401123046875"},
  };
  std::printf("scan_number\n");
  for (const Text& t : texts) {
    const double time = nanoseconds_per_call(
        kCalls, [&] { sink = sink + meridane::scan_number(t.text, 0).value.to_double(); });
    std::printf("  %-24s %10.0f ns\n", t.name, time);
  }

  const std::vector<std::pair<const char*, Real>> values = {
      {"309.939148", Real(309.939148)},
      {"-.75", Real(-0.75)},
      {"1E+38", Real(1e38)},
      {"largest", Real::largest()},
      {"smallest", Real::smallest_positive()}};
  std::printf("format_number\n");
  for (const auto& [name, value] : values) {
    const double time = nanoseconds_per_call(kCalls, [&, v = value] {
      sink = sink + static_cast<double>(meridane::format_number(v).size());
    });
    std::printf("  %-24s %10.0f ns\n", name, time);
  }
  return 0;
}
