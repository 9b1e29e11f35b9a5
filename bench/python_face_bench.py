#!/usr/bin/python3
"""The Python package's speed beside PyEphem's loop and astropy's vectorised get_sun and AltAz:
solar_position for a million one-minute instants at one place (with the pandas DataFrame),
singleaxis over a million suns, and a field of ten thousand heliostats at one instant. Each
figure is the median of a few rounds; the peers are timed over fewer positions and given per
position, and as the time a million would take.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_face_bench.py   (make bench runs it)
"""

import math
import statistics
import time
import warnings

import numpy as np
import pandas as pd

import meridane

POSITIONS = 1_000_000
PYEPHEM_POSITIONS = 20_000
ASTROPY_POSITIONS = 20_000
FIELD = 10_000
ROUNDS = 5
PLACE = (43.6532, -79.3832)  # Toronto
# The targets the package is held to: seconds.
SOLAR_POSITION_TARGET = 0.5
SINGLEAXIS_TARGET = 0.2
FIELD_TARGET = 0.010


def median_seconds(work, rounds=ROUNDS):
    spent = []
    for _ in range(rounds):
        start = time.perf_counter()
        work()
        spent.append(time.perf_counter() - start)
    return statistics.median(spent)


def minutes(count):
    return pd.date_range("2026-01-01", periods=count, freq="1min", tz="UTC")


def pyephem_seconds_per_position():
    import ephem
    observer = ephem.Observer()
    observer.lat, observer.lon = math.radians(PLACE[0]), math.radians(PLACE[1])
    observer.pressure, observer.temp = 1013.25, 12
    sun = ephem.Sun()
    start_day = ephem.Date("2026/1/1")
    minute = 1.0 / 1440

    def loop():
        total = 0.0
        for step in range(PYEPHEM_POSITIONS):
            observer.date = start_day + step * minute
            sun.compute(observer)
            total += sun.alt + sun.az
        return total

    return median_seconds(loop, 3) / PYEPHEM_POSITIONS


def astropy_seconds_per_position():
    from astropy.utils import iers
    iers.conf.auto_download = False
    iers.conf.iers_degraded_accuracy = "warn"
    warnings.simplefilter("ignore")
    import astropy.units as units
    from astropy.coordinates import AltAz, EarthLocation, get_sun
    from astropy.time import Time
    location = EarthLocation.from_geodetic(lon=PLACE[1] * units.deg, lat=PLACE[0] * units.deg,
                                           height=0 * units.m)
    instants = Time(minutes(ASTROPY_POSITIONS).tz_localize(None).to_numpy(), scale="utc")

    def vectorised():
        frame = AltAz(obstime=instants, location=location, pressure=1013.25 * units.hPa,
                      temperature=12 * units.deg_C)
        seen = get_sun(instants).transform_to(frame)
        return seen.alt.deg.sum()

    return median_seconds(vectorised, 3) / ASTROPY_POSITIONS


def row(what, seconds, target=None):
    verdict = "" if target is None else ("  (target %.3f s: %s)" % (target, "met" if seconds <=
                                                                   target else "MISSED"))
    print("  %-58s %9.4f s%s" % (what, seconds, verdict))


def main():
    print("python_face_bench: meridane %s, numpy %s, pandas %s" % (
        meridane.__version__, np.__version__, pd.__version__))
    times = minutes(POSITIONS)
    print("solar_position, %d one-minute instants at one place, to a DataFrame:" % POSITIONS)
    ours = median_seconds(lambda: meridane.solar_position(times, *PLACE))
    row("meridane (numthreads=4, the default)", ours, SOLAR_POSITION_TARGET)
    alone = median_seconds(lambda: meridane.solar_position(times, *PLACE, numthreads=1))
    row("meridane (numthreads=1)", alone)
    try:
        pyephem = pyephem_seconds_per_position() * POSITIONS
        row("PyEphem, a loop over Observer and Sun.compute (per million)", pyephem)
        print("    meridane is %.0fx PyEphem's loop (%.0fx with one thread); at least 20x asked"
              % (pyephem / ours, pyephem / alone))
    except ImportError:
        print("  PyEphem is not installed (python3-ephem)")
    try:
        astropy = astropy_seconds_per_position() * POSITIONS
        row("astropy, get_sun to AltAz over %d instants (per million)" % ASTROPY_POSITIONS,
            astropy)
        print("    meridane is %.0fx astropy's vectorised frames (%.0fx with one thread); at least "
              "100x asked" % (astropy / ours, astropy / alone))
    except ImportError:
        print("  astropy is not installed (python3-astropy)")

    rng = np.random.default_rng(3)
    zenith = rng.uniform(0, 100, POSITIONS)
    azimuth = rng.uniform(0, 360, POSITIONS)
    print("singleaxis, %d suns (backtracking, gcr 2/7):" % POSITIONS)
    row("meridane (numthreads=4)", median_seconds(lambda: meridane.singleaxis(zenith, azimuth)),
        SINGLEAXIS_TARGET)
    row("meridane (numthreads=1)", median_seconds(
        lambda: meridane.singleaxis(zenith, azimuth, numthreads=1)))

    side = int(math.sqrt(FIELD))
    east, north = np.meshgrid(np.linspace(-600, 600, side), np.linspace(-600, 600, side))
    field = np.column_stack([east.ravel(), north.ravel(), np.full(east.size, 2.0)])
    instant = np.datetime64("2026-06-21T16:00")
    print("heliostat_aims, a field of %d heliostats at one instant:" % field.shape[0])
    row("meridane", median_seconds(
        lambda: meridane.heliostat_aims(instant, *PLACE, field, (0, 0, 150)), 20), FIELD_TARGET)


if __name__ == "__main__":
    main()
