// The time of a benchmark's loop: `runs` calls of work(i), each call's result added to a checksum
// that is printed, so that the compiler cannot drop the work.
#pragma once

#include <chrono>

struct LoopTiming {
  double nanoseconds_each;
  double checksum;  // the sum of what the calls returned
};

template <typename Work>
LoopTiming time_loop(int runs, Work&& work) {
  double checksum = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) checksum += work(i);
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count() / runs, checksum};
}
