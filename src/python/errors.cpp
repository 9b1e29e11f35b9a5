/*
 * Carries OutOfSpan into Python as a ValueError with the engine's years, and strips the library's
 * prefix from a message so that naming_span can put the argument's name there instead.
 */
#include "python/errors.h"

#include <exception>

namespace meridane::python {

std::string reason_of(const std::exception& error) {
  const std::string message = error.what();
  // The "::" in "meridane::precise: " does not match, having no space after it, so the cut falls
  // after the whole prefix.
  const std::size_t colon = message.find(": ");
  if (message.starts_with("meridane") && colon != std::string::npos) {
    return message.substr(colon + 2);
  }
  return message;
}

void add_errors(pybind11::module_& module) {
  // Kept for the module's lifetime: the translator raises instances of it.
  static pybind11::exception<OutOfSpan> out_of_span(module, "OutOfSpan", PyExc_ValueError);
  out_of_span.doc() =
      "An instant or a date outside the years an engine covers (first_year to last_year, both "
      "included).";
  pybind11::register_exception_translator([](std::exception_ptr pending) {
    try {
      // Any other exception leaves the lambda uncaught, and pybind11 hands it to the next
      // translator.
      if (pending) std::rethrow_exception(pending);
    } catch (const OutOfSpan& error) {
      const auto type = pybind11::reinterpret_borrow<pybind11::object>(out_of_span.ptr());
      pybind11::object instance = type(error.what());
      instance.attr("first_year") = error.first_year();
      instance.attr("last_year") = error.last_year();
      PyErr_SetObject(out_of_span.ptr(), instance.ptr());
    }
  });
}

}  // namespace meridane::python
