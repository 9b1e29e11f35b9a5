/*
 * Settles the one length that broadcast columns share, and makes result arrays filled beforehand,
 * by default with the missing value, so that a loop need write only the elements it has an answer
 * for.
 */
#include "python/columns.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace meridane::python {

std::size_t element_count(std::initializer_list<std::size_t> sizes, const char* names) {
  // An empty column broadcasts the others to nothing, as numpy broadcasts a length of 0.
  const bool empty = std::find(sizes.begin(), sizes.end(), 0) != sizes.end();
  // Sizes 1, 5 and 5 give 5, and 0 with 1 gives 0; but 0 with 5 throws, since 5 is neither 1 nor
  // the count.
  const std::size_t count = empty ? 0 : std::max(sizes);
  for (const std::size_t size : sizes) {
    if (size != 1 && size != count) {
      throw std::invalid_argument(std::string("meridane: the arrays of ") + names +
                                  " are not broadcast to one length");
    }
  }
  return count;
}

Array<double> filled(std::size_t count, double fill) {
  Array<double> array(static_cast<py::ssize_t>(count));
  std::fill_n(array.mutable_data(), count, fill);
  return array;
}

Array<std::int64_t> filled_counts(std::size_t count, std::int64_t fill) {
  Array<std::int64_t> array(static_cast<py::ssize_t>(count));
  std::fill_n(array.mutable_data(), count, fill);
  return array;
}

}  // namespace meridane::python
