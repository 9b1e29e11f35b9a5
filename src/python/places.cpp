/*
 * Puts a call's elements in order by observer: element_count checks that the columns broadcast
 * together, present_elements keeps the indices with nothing missing, and by_observer sorts those
 * so that elements of equal observers stand side by side.
 */
#include "python/places.h"

#include <algorithm>
#include <tuple>

namespace meridane::python {

namespace {

// Tuples compare latitude first, then each later value on a tie. The values must not be NaN, which
// would break the strict ordering that the sort in by_observer relies on.
auto key_of(const ObserverColumns& observers, std::size_t index) {
  return std::make_tuple(observers.latitude[index], observers.longitude[index],
                         observers.altitude[index], observers.pressure[index],
                         observers.temperature[index]);
}

}  // namespace

bool ObserverColumns::same(std::size_t a, std::size_t b) const {
  return key_of(*this, a) == key_of(*this, b);
}

std::size_t element_count(std::size_t moments, const ObserverColumns& observers,
                          const char* names) {
  return element_count(
      {moments, observers.latitude.size(), observers.longitude.size(), observers.altitude.size(),
       observers.pressure.size(), observers.temperature.size()},
      names);
}

std::vector<std::size_t> present_elements(const Counts& moments, const ObserverColumns& observers,
                                          std::size_t count) {
  std::vector<std::size_t> elements;
  elements.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    if (!is_missing(moments[index]) && !observers.is_missing_at(index)) elements.push_back(index);
  }
  return elements;
}

std::vector<std::size_t> by_observer(const ObserverColumns& observers,
                                     std::vector<std::size_t> elements) {
  if (!observers.is_one()) {
    // Stable, so one observer's elements keep the order they came in: indices 0, 1, 2 with
    // observers B, A, B, where A sorts first, become 1, 0, 2.
    std::stable_sort(elements.begin(), elements.end(), [&](std::size_t a, std::size_t b) {
      return key_of(observers, a) < key_of(observers, b);
    });
  }
  return elements;
}

}  // namespace meridane::python
