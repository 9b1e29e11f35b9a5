#!/usr/bin/python3
"""PyEphem's rows for the precise engine's fixtures in daylight_fixtures_test.cpp: each date's
kind, sunrise and sunset (local clock readings to the second) and noon elevation, by the daylight
rule applied to PyEphem's own crossings (bench/accuracy/accuracy.py). The default rule is the
upper limb, refracted at its own elevation by PyEphem's refraction at 1010 hPa and 10 C; an
elevation is the centre's, without air, while the noon elevation is refracted in that air.
Prints the table's precise rows:

    /usr/bin/python3 tests/library/daylight_fixtures.py
"""
import datetime
import math
import os
import sys

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bench", "accuracy"))
import accuracy  # noqa: E402

# latitude, longitude (east positive), offset in minutes, date, elevation (None: the default rule)
DATES = [
    (58.0, -12.37, -240, "2026-05-28", None),
    (58.0, -12.37, -240, "2026-07-07", None),
    (58.0, -12.37, -240, "2026-07-08", None),
    (58.0, -12.37, -240, "2026-07-09", None),
    (66.0, -12.37, 0, "2026-06-12", None),
    (66.0, -12.37, 0, "2026-06-13", None),
    (60.0, 0.0, 0, "2026-12-21", 10.0),
    (67.5, -113.522, -465, "2026-07-12", None),
    (67.5, -113.522, -465, "2026-07-13", None),
]


def local(date, offset_minutes):
    if date is None:
        return '""'
    moment = datetime.datetime(1970, 1, 1) + datetime.timedelta(
        seconds=round(accuracy.unix_seconds_of(date)) + offset_minutes * 60)
    return '"%s"' % moment.isoformat()


def main():
    for latitude, longitude, offset_minutes, date, elevation in DATES:
        y, m, d = (int(part) for part in date.split("-"))
        sample = accuracy.case(latitude, longitude, y, m, d, offset_minutes / 60)
        start = accuracy.local_midnight(sample[2], sample[3], offset_minutes)
        end = ephem.Date(start + 1)
        if elevation is None:
            site = accuracy.rule_site(latitude, longitude, accuracy.DEFAULT_RULE,
                                      ephem.Date(start + 0.5))
        else:
            site = accuracy.observer(latitude, longitude, 0, 0)
            site.horizon = math.radians(elevation)
        crossings = accuracy.ephem_crossings(site, ephem.Date(start - 1), ephem.Date(end + 1))
        rise, set_, kind = accuracy.daylight_rule(crossings, start, end,
                                                  accuracy.height_above(site, start) > 0)
        noon_elevation = accuracy.ephem_daylight(sample, accuracy.DEFAULT_RULE)[3]
        rule = "kDefaultRule" if elevation is None else "%g" % elevation
        print('    {"precise", {%g, %g}, %d, "%s", %s, Daylight::%s, %s, %s, %.4f},' % (
            latitude, longitude, offset_minutes, date, rule, kind, local(rise, offset_minutes),
            local(set_, offset_minutes), noon_elevation))


if __name__ == "__main__":
    main()
