"""A field of heliostats aimed at one receiver."""

import numpy as np

from meridane import _meridane
from meridane._arguments import (DEFAULT_PRESSURE, DEFAULT_TEMPERATURE, DEFAULT_THREADS,
                                 check_engine, check_finite, check_threads, classic_takes_no_air,
                                 is_pandas, numbers, pandas_module, place_and_air, scalar, shaped)
from meridane._times import engine_clock, instants

AIM_COLUMNS = ("mirror_elevation", "mirror_azimuth", "cosine_efficiency")
FIELD_AXES = ("east", "north", "up")


def _field(heliostats):
    """The heliostats as an N x 3 array, their labels (a DataFrame's index), and whether one was
    given alone (three numbers)."""
    labels = None
    if is_pandas(heliostats) and hasattr(heliostats, "columns"):
        labels = heliostats.index
        if all(axis in heliostats.columns for axis in FIELD_AXES):
            heliostats = heliostats[list(FIELD_AXES)]
    field = numbers("heliostats", heliostats)
    alone = field.shape == (3,)
    if alone:
        field = field.reshape(1, 3)
    if field.ndim != 2 or field.shape[1] != 3:
        raise ValueError("heliostats: an N x 3 array of east, north, up [m] is expected, not "
                         "one of shape %s" % (field.shape,))
    check_finite("heliostats", field)
    return np.ascontiguousarray(field), labels, alone


def heliostat_aims(time, latitude, longitude, heliostats, receiver, altitude=0,
                   pressure=DEFAULT_PRESSURE, temperature=DEFAULT_TEMPERATURE, engine="precise",
                   *, numthreads=DEFAULT_THREADS):
    """The aims of a field of heliostats that reflect the sun onto one receiver, with each
    mirror's cosine efficiency.

    Parameters
    ----------
    time : pandas.DatetimeIndex, numpy datetime64 array or scalar, datetime
        One instant or many (naive ones UTC). NaT gives NaN.
    latitude, longitude : float
        [degrees] The field's place, north and east positive.
    heliostats : array-like of shape (N, 3), or pandas.DataFrame
        [m] Each heliostat's mirror, east, north and up from a point of the field (a DataFrame's
        columns ``east``, ``north``, ``up`` when it has them; its index labels the results). Three
        numbers alone are one heliostat. A heliostat with a NaN coordinate gives NaN.
    receiver : array-like of 3
        [m] The receiver's aim point, east, north and up in the same frame.
    altitude : float, default 0
        [m] The field's height above the WGS84 ellipsoid.
    pressure : float, default 101325
        [Pa] Air pressure, for the sun's refraction.
    temperature : float, default 12
        [degrees C] Air temperature, for the sun's refraction.
    engine : {'precise', 'classic'}, default 'precise'
        The engine of the sun (see ``solar_position``).
    numthreads : int, default 4
        Threads for the C++ loop over many instants.

    Returns
    -------
    dict
        ``mirror_elevation`` [degrees] and ``mirror_azimuth`` [degrees clockwise from north]: the
        direction of each mirror's perpendicular, the way its reflecting face looks;
        ``cosine_efficiency`` [unitless], (0, 1]: the cosine of the sun's angle of incidence on
        the mirror, the share of the sunlight it would catch facing the sun that it sends on.
        Each an array of shape (N,) for one instant, (T, N) for T instants (no N axis for a lone
        heliostat), or for a pandas time a DataFrame on its index with a column for each
        heliostat. NaN while the sun is down by the sunrise rule (the sun's upper limb below the
        refracted horizon).

    Raises
    ------
    ValueError
        Naming the argument, for a value outside its range, a receiver that is not a point, or a
        heliostat at the receiver's very point; meridane.OutOfSpan for an instant outside the
        engine's years.

    See also
    --------
    meridane.solar_position
    """
    check_engine(engine)
    threads = check_threads(numthreads)
    microseconds, index, time_zone = instants("time", time)
    if engine == "classic":
        classic_takes_no_air(altitude, pressure, temperature)
    given = (("latitude", latitude), ("longitude", longitude), ("altitude", altitude),
             ("pressure", pressure), ("temperature", temperature))
    for name, value in given:
        scalar(name, value)
    place = [float(value) for value in place_and_air(*(value for _, value in given))]
    for (name, _), value in zip(given, place):
        if np.isnan(value):
            raise ValueError("%s: NaN is no place for a field" % name)
    field, labels, alone = _field(heliostats)
    target = numbers("receiver", receiver)
    if target.shape != (3,) or not np.all(np.isfinite(target)):
        raise ValueError("receiver: three numbers, east, north, up [m], are expected, not %r"
                         % (receiver,))
    at_receiver = np.flatnonzero(np.all(field == target, axis=1))
    if at_receiver.size:
        raise ValueError("heliostats[%d]: stands at the receiver's very point" % at_receiver[0])
    clock = engine_clock(engine, time_zone)
    aims = _meridane.heliostat_aims(np.ascontiguousarray(microseconds.reshape(-1)), *place,
                                    engine, clock, field, np.ascontiguousarray(target), threads)
    shape = microseconds.shape + (() if alone else (field.shape[0],))
    if index is not None and len(index) == microseconds.size:
        pandas = pandas_module()
        columns = labels if labels is not None else range(field.shape[0])
        return {name: pandas.DataFrame(values.reshape(len(index), field.shape[0]), index=index,
                                       columns=columns)
                for name, values in zip(AIM_COLUMNS, aims)}
    return {name: shaped(values, shape) for name, values in zip(AIM_COLUMNS, aims)}
