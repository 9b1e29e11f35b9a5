// The library's errors as Python meets them: std::invalid_argument as ValueError (pybind11's own
// translation), and meridane::OutOfSpan as meridane.OutOfSpan, a ValueError that carries the
// engine's first_year and last_year and names the package's argument.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <utility>

#include "meridane/types.hpp"

namespace meridane::python {

// Registers the exception type OutOfSpan in the module and its translation.
void add_errors(pybind11::module_& module);

// The library's message without the name of the function that gave it ("meridane::precise: ").
[[nodiscard]] std::string reason_of(const std::exception& error);

// Runs work(); an OutOfSpan it throws is thrown again, its message led by the argument's name as
// the package calls it ("time: the date 1850-01-01 lies outside ...").
template <typename Work>
decltype(auto) naming_span(const char* argument, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const OutOfSpan& error) {
    throw OutOfSpan(std::string(argument) + ": " + reason_of(error), error.first_year(),
                    error.last_year());
  }
}

}  // namespace meridane::python
