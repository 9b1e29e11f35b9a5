#!/usr/bin/python3
"""PyEphem's sun at real places and instants, for test_solar_position.py: the apparent elevation
(refracted by PyEphem's own formula in pvlib's default air, 1013.25 hPa and 12 C), the geometric
elevation (no air) and the azimuth, each to 1e-6 degrees. PyEphem reads an instant as UT1.
Writes the table module beside this script:

    /usr/bin/python3 tests/python/pyephem_figures.py > tests/python/pyephem_positions.py
"""

import math

import ephem

PRESSURE_HPA = 1013.25
TEMPERATURE_C = 12.0

# name, latitude, longitude (east positive), height [m], instant (UTC)
CASES = [
    ("Toronto, midsummer noon", 43.6532, -79.3832, 76, "2026-06-21 16:00:00"),
    ("Toronto, midwinter noon", 43.6532, -79.3832, 76, "2026-12-21 17:00:00"),
    ("Toronto, the morning the clocks go forward", 43.6532, -79.3832, 76, "2026-03-08 12:30:00"),
    ("Sydney, midsummer morning", -33.8688, 151.2093, 58, "2026-12-21 00:30:00"),
    ("Sydney, midwinter noon", -33.8688, 151.2093, 58, "2026-06-21 02:00:00"),
    ("Tromso, the midnight sun", 69.6492, 18.9553, 10, "2026-06-21 22:00:00"),
    ("Tromso, the polar night", 69.6492, 18.9553, 10, "2026-12-21 10:00:00"),
    ("Quito, the equinox near the zenith", -0.1807, -78.4678, 2850, "2026-03-20 17:20:00"),
    ("McMurdo, midnight in polar day", -77.8419, 166.6863, 10, "2026-12-21 12:00:00"),
    ("Lord Howe Island, the morning daylight-saving time ends", -31.5553, 159.0821, 5,
     "2026-04-04 21:00:00"),
    ("Phoenix, 1950", 33.4484, -112.0740, 331, "1950-06-21 19:00:00"),
    ("Phoenix, 2090", 33.4484, -112.0740, 331, "2090-01-15 20:00:00"),
    ("Reykjavik, a low equinox sun", 64.1466, -21.9426, 20, "2026-03-20 09:00:00"),
    ("Cape Town, 1999", -33.9249, 18.4241, 10, "1999-08-11 11:00:00"),
    ("Singapore, the September equinox", 1.3521, 103.8198, 15, "2026-09-23 05:00:00"),
    ("Fairbanks, the evening after midsummer", 64.8378, -147.7164, 136, "2026-06-22 07:30:00"),
]


def sun_at(latitude, longitude, height, instant, pressure):
    observer = ephem.Observer()
    observer.lat = math.radians(latitude)
    observer.lon = math.radians(longitude)
    observer.elevation = height
    observer.pressure = pressure
    observer.temp = TEMPERATURE_C
    observer.date = ephem.Date(instant)
    sun = ephem.Sun(observer)
    return math.degrees(sun.alt), math.degrees(sun.az)


def main():
    print('"""PyEphem %s\'s sun, made by tests/python/pyephem_figures.py:' % ephem.__version__)
    print()
    print("    /usr/bin/python3 tests/python/pyephem_figures.py > tests/python/pyephem_positions.py")
    print()
    print("Each row: name, latitude, longitude, height [m], instant (UTC), apparent elevation at")
    print("%.2f hPa and %g C, geometric elevation, azimuth [degrees]." % (PRESSURE_HPA,
                                                                           TEMPERATURE_C))
    print('"""')
    print()
    print("PRESSURE_PA = %r" % (PRESSURE_HPA * 100))
    print("TEMPERATURE_C = %r" % TEMPERATURE_C)
    print()
    print("POSITIONS = [")
    for name, latitude, longitude, height, instant in CASES:
        apparent, azimuth = sun_at(latitude, longitude, height, instant, PRESSURE_HPA)
        geometric, _ = sun_at(latitude, longitude, height, instant, 0)
        print("    (%r, %r, %r, %r, %r, %.6f, %.6f, %.6f)," % (
            name, latitude, longitude, height, instant.replace(" ", "T"), apparent, geometric,
            azimuth))
    print("]")


if __name__ == "__main__":
    main()
