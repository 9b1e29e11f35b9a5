// The sun over Toronto now, by both engines, and the version of the library it was built with.
#include <chrono>
#include <cstdio>
#include <meridane/meridane.hpp>

int main() {
  const meridane::Place toronto{43.6, -79.3};
  const auto now = std::chrono::system_clock::now();
  const meridane::Direction precise = meridane::precise::sun(toronto, now);
  const meridane::Direction classic = meridane::classic::sun(
      toronto, meridane::classic::solar_day(6, 21), {12, 0}, std::chrono::hours(-5));
  std::printf("meridane %s (%d.%d.%d): precise %.2f %.2f, classic %.1f %.1f\n", meridane::version,
              MERIDANE_VERSION_MAJOR, MERIDANE_VERSION_MINOR, MERIDANE_VERSION_PATCH,
              precise.elevation, precise.bearing, classic.elevation, classic.bearing);
}
