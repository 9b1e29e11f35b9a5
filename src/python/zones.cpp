/*
 * Turns Python's tz into a Zone by its type: a str is looked up by name, an int is a fixed offset,
 * and anything else throws.
 */
#include "python/zones.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace meridane::python {

Zone zone_of(const pybind11::object& tz) {
  if (pybind11::isinstance<pybind11::str>(tz)) return Zone::locate(tz.cast<std::string>());
  if (pybind11::isinstance<pybind11::int_>(tz)) {
    return Zone::fixed(std::chrono::seconds(tz.cast<long long>()));
  }
  throw std::invalid_argument("meridane: tz must be a zone's name or an offset in seconds");
}

}  // namespace meridane::python
