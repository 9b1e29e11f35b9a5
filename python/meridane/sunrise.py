"""Each local date's sunrise, sunset and solar noon by the library's daylight rule."""

import numpy as np

from meridane import _meridane
from meridane._arguments import (DEFAULT_PRESSURE, DEFAULT_TEMPERATURE, DEFAULT_THREADS,
                                 broadcast, check_engine, check_range, check_threads,
                                 classic_takes_no_air, columns_out, place_and_air, scalar)
from meridane._times import NOT_A_TIME, datetimes, local_dates, zone_of

NO_DAY = -1
MICROSECONDS_PER_DAY = 86_400_000_000


def sun_rise_set_transit(dates, latitude, longitude, tz=None, altitude=0,
                         pressure=DEFAULT_PRESSURE, temperature=DEFAULT_TEMPERATURE,
                         elevation=None, engine="precise", *, numthreads=DEFAULT_THREADS):
    """Each local date's sunrise, sunset and solar noon (transit), as ``meridane sunrise`` gives
    them, with the kind of day and the sun's bearings.

    A date's daylight runs from its sunrise, the sun's first upward crossing within the local
    date, to the sunset that ends it, even after local midnight (then on the next date's
    calendar); each crossing is reported on one date's row at most. Polar day and night have no
    made-up times: their sunrise and sunset are NaT, and ``kind`` says which.

    Parameters
    ----------
    dates : pandas.DatetimeIndex, pandas.Series, numpy datetime64 array or scalar, datetime.date
        The local dates: a tz-aware pandas time's date on the clock of ``tz``; any other time's
        own date (a naive time is a local clock reading). NaT gives no day.
    latitude : float or array-like
        [degrees] North positive, -90 to 90.
    longitude : float or array-like
        [degrees] East positive.
    tz : str, float or tzinfo
        The zone of the dates: an IANA name ("America/Toronto", daylight-saving time included),
        an offset in hours east of UTC (-5), or a tzinfo; by default the zone of tz-aware dates.
    altitude : float or array-like, default 0
        [m] Height above the WGS84 ellipsoid.
    pressure : float or array-like, default 101325
        [Pa] Air pressure: the sunrise rule refracts the sun's upper limb in this air (0: no
        air, the sun's centre at -0.8333 degrees).
    temperature : float or array-like, default 12
        [degrees C] Air temperature, for refraction.
    elevation : float, optional
        [degrees] The sun centre's geometric elevation to cross, -90 to 90, in place of the
        sunrise rule (-6, -12, -18 for civil, nautical and astronomical twilight). On the classic
        engine the default is its preset -0.75.
    engine : {'precise', 'classic'}, default 'precise'
        The precise engine for 1900 to 2100, or the calculator's method (years 1 to 9999).
    numthreads : int, default 4
        Threads for the C++ loop over many dates.

    Returns
    -------
    pandas.DataFrame or dict of numpy.ndarray
        On the caller's index for pandas dates (times tz-aware on the clock of ``tz``), else
        numpy arrays (times datetime64[us] in UTC), with:

        - ``sunrise``, ``sunset``, ``transit``: the instants, NaT where there is none.
        - ``kind``: 'rises_and_sets', 'sets_only', 'rises_only', 'up_all_day', 'down_all_day'
          or 'sets_for_day_before' (a date with no daylight of its own, whose sunset ends the
          day before's); None for a missing date or one the zone skipped.
        - ``sunrise_azimuth``, ``sunset_azimuth`` [degrees]: the sun's bearings then.
        - ``transit_apparent_elevation`` [degrees]: the sun's elevation at noon, refracted
          (``transit_elevation``, geometric, on the classic engine).
        - ``day_length``: sunset minus sunrise; 24 hours for a polar day and 0 for a polar
          night (or a day above or below ``elevation`` throughout); NaT otherwise without
          both.

    Raises
    ------
    ValueError
        Naming the argument, for a value outside its range or a zone that is not installed;
        meridane.OutOfSpan for a date outside the engine's years.

    See also
    --------
    meridane.solar_position
    """
    check_engine(engine)
    threads = check_threads(numthreads)
    days, index, zone = local_dates("dates", dates, tz)
    if zone is None:
        raise ValueError("tz: give the zone of the dates (naive dates carry none)")
    if engine == "classic":
        classic_takes_no_air(altitude, pressure, temperature)
    threshold = np.nan
    if elevation is not None:
        threshold = scalar("elevation", elevation)
        if np.isnan(threshold):
            raise ValueError("elevation: NaN is no elevation (None for the sunrise rule)")
        check_range("elevation", np.float64(threshold), "elevation", "degrees")
    observer = place_and_air(latitude, longitude, altitude, pressure, temperature)
    shape, flat = broadcast(("dates", "latitude", "longitude", "altitude", "pressure",
                             "temperature"), (days,) + observer)
    kind, sunrise, sunset, transit, sunrise_azimuth, sunset_azimuth, transit_elevation = \
        _meridane.sunrise_sunset(*flat, threshold, engine, zone_of("tz", zone), threads)
    as_pandas = index is not None
    names = np.array(list(_meridane.daylight_kinds) + [None], dtype=object)
    kinds = names[np.where(kind == NO_DAY, len(names) - 1, kind)]
    # A polar day lasts the whole day, a polar night none of it, as `meridane sunrise` says.
    length = np.where((sunrise == NOT_A_TIME) | (sunset == NOT_A_TIME), NOT_A_TIME,
                      sunset - sunrise)
    length = np.where(kinds == "up_all_day", MICROSECONDS_PER_DAY, length)
    length = np.where(kinds == "down_all_day", 0, length).view("timedelta64[us]")
    columns = {
        "sunrise": datetimes(sunrise, zone, as_pandas),
        "sunset": datetimes(sunset, zone, as_pandas),
        "transit": datetimes(transit, zone, as_pandas),
        "kind": kinds,
        "sunrise_azimuth": sunrise_azimuth,
        "sunset_azimuth": sunset_azimuth,
        ("transit_apparent_elevation" if engine == "precise" else "transit_elevation"):
            transit_elevation,
        "day_length": length,
    }
    return columns_out(columns, shape, index)
