"""The sun's position and the solar day, as pvlib's get_solarposition gives them."""

import numpy as np

from meridane import _meridane
from meridane._arguments import (DEFAULT_PRESSURE, DEFAULT_TEMPERATURE, DEFAULT_THREADS,
                                 broadcast, check_engine, check_threads, classic_takes_no_air,
                                 columns_out, place_and_air)
from meridane._times import engine_clock, instants


def solar_position(time, latitude, longitude, altitude=0, pressure=DEFAULT_PRESSURE,
                   temperature=DEFAULT_TEMPERATURE, engine="precise", *,
                   numthreads=DEFAULT_THREADS):
    """The sun's position, as pvlib's ``get_solarposition`` gives it.

    Parameters
    ----------
    time : pandas.DatetimeIndex, pandas.Series, numpy datetime64 array or scalar, datetime
        The instants. Naive times are UTC; tz-aware ones any zone. NaT gives NaN.
    latitude : float or array-like
        [degrees] North positive, -90 to 90.
    longitude : float or array-like
        [degrees] East positive (190 is 170 west).
    altitude : float or array-like, default 0
        [m] Height above the WGS84 ellipsoid, -1000 to 100000.
    pressure : float or array-like, default 101325
        [Pa] Air pressure for refraction, 0 (no air) to 120000.
    temperature : float or array-like, default 12
        [degrees C] Air temperature for refraction, -100 to 100.
    engine : {'precise', 'classic'}, default 'precise'
        'precise': the IAU's routines through ERFA, to about an arcsecond, 1900 to 2100.
        'classic': the calculator's method (a ten-day table, geometric, to some 0.3 degrees),
        years 1 to 9999, read on the clock of tz-aware times (else UTC); it takes no altitude or
        air, and gives no apparent columns.
    numthreads : int, default 4
        Threads for the C++ loop over large inputs (at least 20000 elements a thread); 1 where
        the caller runs its own threads or processes (a Dask worker per core).

    Returns
    -------
    pandas.DataFrame or dict of numpy.ndarray
        A DataFrame on the caller's index when ``time`` is a pandas object with one entry per
        result, otherwise a dict of arrays in the shape of the arguments broadcast together (numpy
        rules). Columns, as pvlib names them:

        - ``apparent_zenith`` [degrees]: 90 - apparent_elevation.
        - ``zenith`` [degrees]: 90 - elevation.
        - ``apparent_elevation`` [degrees]: refracted by the air as a tracker or a heliostat
          sees the sun (Saemundsson's formula scaled by pressure and temperature; none from 2
          degrees below the horizon down).
        - ``elevation`` [degrees]: geometric, without air.
        - ``azimuth`` [degrees]: clockwise from true north, [0, 360).
        - ``equation_of_time`` [minutes]: apparent minus mean solar time.

        NaN wherever an argument is NaN (or NaT).

    Raises
    ------
    ValueError
        Naming the argument, for a value outside its range or an unknown engine.
    meridane.OutOfSpan
        A ValueError, for an instant outside the engine's years (``first_year``,
        ``last_year``).

    Notes
    -----
    One place and many instants are computed through the library's ``precise::Site``, many
    places at one instant through its ``precise::Sky``, and anything else place by place;
    Python's lock is released while the C++ loop runs.

    See also
    --------
    meridane.singleaxis, meridane.solar_day, meridane.sun_rise_set_transit
    """
    check_engine(engine)
    threads = check_threads(numthreads)
    microseconds, index, time_zone = instants("time", time)
    if engine == "classic":
        classic_takes_no_air(altitude, pressure, temperature)
    observer = place_and_air(latitude, longitude, altitude, pressure, temperature)
    shape, flat = broadcast(("time", "latitude", "longitude", "altitude", "pressure",
                             "temperature"), (microseconds,) + observer)
    clock = engine_clock(engine, time_zone)
    apparent, geometric, azimuth, equation_of_time = _meridane.sun_positions(
        *flat, engine, clock, threads)
    columns = {}
    if engine == "precise":
        columns["apparent_zenith"] = 90.0 - apparent
    columns["zenith"] = 90.0 - geometric
    if engine == "precise":
        columns["apparent_elevation"] = apparent
    columns["elevation"] = geometric
    columns["azimuth"] = azimuth
    columns["equation_of_time"] = equation_of_time
    return columns_out(columns, shape, index)


def solar_day(time, engine="precise", *, numthreads=DEFAULT_THREADS):
    """The sun's declination and the equation of time.

    Parameters
    ----------
    time : pandas.DatetimeIndex, pandas.Series, numpy datetime64 array or scalar, datetime
        The instants (naive ones UTC). NaT gives NaN.
    engine : {'precise', 'classic'}, default 'precise'
        'precise': at each instant, 1900 to 2100. 'classic': the calculator's ten-day table for
        each instant's local date (on the clock of tz-aware times, else UTC), years 1 to 9999.
    numthreads : int, default 4
        Threads for the C++ loop over large inputs.

    Returns
    -------
    pandas.DataFrame or dict of numpy.ndarray
        ``declination`` [degrees], north of the celestial equator (the apparent geocentric one
        on the precise engine), and ``equation_of_time`` [minutes], apparent (sundial) minus mean
        (clock) time, positive when the sundial is ahead; on the caller's pandas index, or numpy
        arrays in the shape of ``time``.

    Raises
    ------
    ValueError
        For an unknown engine; meridane.OutOfSpan for an instant outside the engine's years.

    See also
    --------
    meridane.solar_position
    """
    check_engine(engine)
    threads = check_threads(numthreads)
    microseconds, index, time_zone = instants("time", time)
    clock = engine_clock(engine, time_zone)
    declination, equation_of_time = _meridane.solar_days(
        np.ascontiguousarray(microseconds.reshape(-1)), engine, clock, threads)
    return columns_out({"declination": declination, "equation_of_time": equation_of_time},
                       microseconds.shape, index)
