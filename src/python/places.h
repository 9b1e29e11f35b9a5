// The observer of each element, from the columns of place and air, and the order in which the
// module visits the elements so that each place's instants come together (one Site, one Sun or
// one SunriseSunset for each run of elements at one place).
#pragma once

#include <cstddef>
#include <vector>

#include "meridane/precise.hpp"
#include "meridane/types.hpp"
#include "python/columns.h"

namespace meridane::python {

struct ObserverColumns {
  Numbers latitude;
  Numbers longitude;
  Numbers altitude;     // metres
  Numbers pressure;     // hPa
  Numbers temperature;  // degrees Celsius

  [[nodiscard]] Place place(std::size_t index) const { return {latitude[index], longitude[index]}; }
  // The conditions of the element, refracted or not.
  [[nodiscard]] precise::Conditions conditions(std::size_t index,
                                               precise::Refraction refraction) const {
    precise::Conditions air;
    air.height = altitude[index];
    air.pressure = pressure[index];
    air.temperature = temperature[index];
    air.refraction = refraction;
    return air;
  }
  [[nodiscard]] bool is_missing_at(std::size_t index) const {
    return is_missing(latitude[index]) || is_missing(longitude[index]) ||
           is_missing(altitude[index]) || is_missing(pressure[index]) ||
           is_missing(temperature[index]);
  }
  [[nodiscard]] bool is_one() const {
    return latitude.is_one() && longitude.is_one() && altitude.is_one() && pressure.is_one() &&
           temperature.is_one();
  }
  // Whether two elements have the same observer.
  [[nodiscard]] bool same(std::size_t a, std::size_t b) const;
};

// Given the size of the column of instants or dates and the observers. Returns the number of
// elements they broadcast to, as element_count does with the columns' names.
[[nodiscard]] std::size_t element_count(std::size_t moments, const ObserverColumns& observers,
                                        const char* names);

// Given the instants or dates, the observers and the number of elements. Returns the elements
// with no missing value, in their order.
[[nodiscard]] std::vector<std::size_t> present_elements(const Counts& moments,
                                                        const ObserverColumns& observers,
                                                        std::size_t count);

// Given the observers and the elements to visit (those with no missing value). Returns them in an
// order that keeps each observer's elements together, each observer's in their own order: as
// they are when there is one observer for all.
[[nodiscard]] std::vector<std::size_t> by_observer(const ObserverColumns& observers,
                                                   std::vector<std::size_t> elements);

// Given an order from by_observer and a chunk [begin, end) of it. Calls visit(first, last) for
// each run of elements with one observer within the chunk.
template <typename Visit>
void for_each_observer(const ObserverColumns& observers, const std::vector<std::size_t>& order,
                       std::size_t begin, std::size_t end, const Visit& visit) {
  while (begin < end) {
    std::size_t last = begin + 1;
    while (last < end && observers.same(order[begin], order[last])) ++last;
    visit(begin, last);
    begin = last;
  }
}

}  // namespace meridane::python
