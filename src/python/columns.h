// The arrays the Python package hands to the module: flat and contiguous, each either one value
// for every element (a scalar, broadcast) or one value per element, in the library's units.
// Instants are counts of microseconds since 1970 (UTC), local dates counts of days, and numpy's
// "not a time" (NaT), the most negative count, is a missing value as NaN is for a number.
#pragma once

#include <pybind11/numpy.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "meridane/types.hpp"

namespace meridane::python {

namespace py = pybind11;

template <typename T>
using Array = py::array_t<T, py::array::c_style | py::array::forcecast>;

// numpy's NaT as an int64 count.
inline constexpr std::int64_t kNotATime = std::numeric_limits<std::int64_t>::min();

// One argument's values: the same value for every element, or one for each.
template <typename T>
class Column {
 public:
  explicit Column(const Array<T>& array)
      : data_(array.data()), size_(static_cast<std::size_t>(array.size())) {}

  [[nodiscard]] T operator[](std::size_t index) const {
    return size_ == 1 ? data_[0] : data_[index];
  }
  [[nodiscard]] std::size_t size() const noexcept { return size_; }
  [[nodiscard]] bool is_one() const noexcept { return size_ == 1; }

 private:
  const T* data_;
  std::size_t size_;
};

using Numbers = Column<double>;
using Counts = Column<std::int64_t>;

[[nodiscard]] inline bool is_missing(double value) noexcept { return std::isnan(value); }
[[nodiscard]] inline bool is_missing(std::int64_t count) noexcept { return count == kNotATime; }

[[nodiscard]] inline Instant instant_of(std::int64_t microseconds) noexcept {
  return Instant{std::chrono::microseconds{microseconds}};
}
[[nodiscard]] inline std::int64_t count_of(Instant instant) noexcept {
  return static_cast<std::int64_t>(instant.time_since_epoch().count());
}

// The number of elements of columns broadcast together: the longest, or none when one is empty;
// every other column has one value or as many. Throws std::invalid_argument naming the first column
// of another length (the package broadcasts its arguments before it calls the module).
std::size_t element_count(std::initializer_list<std::size_t> sizes, const char* names);

// A new array of `count` values, each `fill`.
Array<double> filled(std::size_t count, double fill = std::numeric_limits<double>::quiet_NaN());
Array<std::int64_t> filled_counts(std::size_t count, std::int64_t fill = kNotATime);

}  // namespace meridane::python
