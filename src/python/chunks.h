// The module's loops over many elements, split across threads: each chunk a contiguous run of the
// elements with its own engine state (a precise::Site, a Sun, a SunriseSunset are one per
// thread), so that every answer is the one a single loop gives. The caller releases Python's
// lock around the call; nothing here touches a Python object.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace meridane::python {

// Given the number of elements, the most threads to use (0 or 1: the caller's thread alone), the
// fewest elements that earn a thread of their own, and work(begin, end) for a chunk.
// Runs the chunks, the first on the caller's thread, and waits for them all. Rethrows the
// exception of the earliest chunk that threw, so that the first bad element is the one reported.
template <typename Work>
void in_chunks(std::size_t count, unsigned threads, std::size_t smallest_chunk, const Work& work) {
  const std::size_t most =
      std::max<std::size_t>(1, count / std::max<std::size_t>(1, smallest_chunk));
  const std::size_t chunks = std::min<std::size_t>(std::max(1U, threads), most);
  if (chunks <= 1) {
    work(std::size_t{0}, count);
    return;
  }
  std::vector<std::exception_ptr> failures(chunks);
  const auto run = [&](std::size_t chunk) {
    try {
      work(count * chunk / chunks, count * (chunk + 1) / chunks);
    } catch (...) {
      failures[chunk] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    helpers.reserve(chunks - 1);
    for (std::size_t chunk = 1; chunk < chunks; ++chunk) helpers.emplace_back(run, chunk);
    run(0);
  }  // the helpers are joined here
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace meridane::python
