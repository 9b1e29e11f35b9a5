"""The package's arguments: numbers and their ranges, broadcasting, and the shape of results.

Every range is the library's own (``_meridane.ranges``), so that the package refuses exactly what
the library would, but names the argument as the caller typed it. NaN is never out of range: it is
a missing value, and gives a missing answer.
"""

import sys

import numpy as np

from meridane import _meridane

ENGINES = ("precise", "classic")
PASCALS_PER_HECTOPASCAL = 100.0
# pvlib's air: the standard atmosphere's pressure at sea level and its mean temperature.
DEFAULT_PRESSURE = 101325.0
DEFAULT_TEMPERATURE = 12.0
# The Python loops' default number of threads, as pvlib's numba functions default to four.
DEFAULT_THREADS = 4


def pandas_module():
    """pandas, when the caller has imported it (only then can an argument be a pandas object)."""
    return sys.modules.get("pandas")


def is_pandas(value):
    pandas = pandas_module()
    return pandas is not None and isinstance(value, (pandas.Series, pandas.Index, pandas.DataFrame))


def numbers(name, value):
    """The value as a float64 array; a ValueError naming the argument when it holds no numbers."""
    if is_pandas(value):
        value = value.to_numpy()
    try:
        return np.asarray(value, dtype=np.float64)
    except (TypeError, ValueError):
        raise ValueError("%s: numbers are expected, not %r" % (name, value)) from None


def scalar(name, value):
    """A single number, as a mount or a field's place is given."""
    array = numbers(name, value)
    if array.ndim != 0:
        raise ValueError("%s: one number is expected, not an array of shape %s"
                         % (name, array.shape))
    return float(array)


def describe_range(range_name, scale=1.0):
    low, high, low_open, high_open = _meridane.ranges[range_name]
    return "%s%g, %g%s" % ("(" if low_open else "[", low * scale, high * scale,
                           ")" if high_open else "]")


def check_range(name, values, range_name, unit, scale=1.0):
    """Refuses a value outside the library's range (scaled into the package's unit)."""
    low, high, low_open, high_open = _meridane.ranges[range_name]
    low, high = low * scale, high * scale
    with np.errstate(invalid="ignore"):
        above = values > low if low_open else values >= low
        below = values < high if high_open else values <= high
        outside = ~(above & below) & ~np.isnan(values)
    if np.any(outside):
        bad = np.asarray(values)[outside].flat[0]
        raise ValueError("%s: %r lies outside %s%s" % (name, float(bad),
                                                       describe_range(range_name, scale),
                                                       " " + unit if unit else ""))


def check_finite(name, values):
    """Refuses an infinity: NaN is a missing value, an infinity no angle at all."""
    if np.any(np.isinf(values)):
        raise ValueError("%s: an infinity is not a value" % name)


def place_and_air(latitude, longitude, altitude, pressure, temperature):
    """The place and air, checked against the library's ranges and in its units."""
    latitude = numbers("latitude", latitude)
    longitude = numbers("longitude", longitude)
    altitude = numbers("altitude", altitude)
    pressure = numbers("pressure", pressure)
    temperature = numbers("temperature", temperature)
    check_range("latitude", latitude, "latitude", "degrees")
    check_finite("longitude", longitude)
    check_range("altitude", altitude, "height", "metres")
    check_range("pressure", pressure, "pressure", "Pa", PASCALS_PER_HECTOPASCAL)
    check_range("temperature", temperature, "temperature", "degrees Celsius")
    return latitude, longitude, altitude, pressure / PASCALS_PER_HECTOPASCAL, temperature


def classic_takes_no_air(altitude, pressure, temperature):
    """The classic engine's method knows neither the observer's height nor the air."""
    for name, values, default in (("altitude", altitude, 0.0),
                                  ("pressure", pressure, DEFAULT_PRESSURE),
                                  ("temperature", temperature, DEFAULT_TEMPERATURE)):
        given = numbers(name, values)
        if np.any((given != default) & ~np.isnan(given)):
            raise ValueError("%s: the classic engine takes no %s (its method is geometric and "
                             "has no height); leave it at %g" % (name, name, default))


def check_engine(engine):
    if engine not in ENGINES:
        raise ValueError("engine: %r is not an engine: 'precise' or 'classic'" % (engine,))


def check_threads(numthreads):
    if isinstance(numthreads, bool) or not isinstance(numthreads, (int, np.integer)) \
            or numthreads < 1:
        raise ValueError("numthreads: a whole number of at least 1, not %r" % (numthreads,))
    return int(numthreads)


def broadcast(names, arrays):
    """The shape the arrays broadcast to, and each array flat: one value or one per element."""
    try:
        shape = np.broadcast_shapes(*(array.shape for array in arrays))
    except ValueError:
        raise ValueError("%s: the shapes %s do not broadcast together"
                         % (", ".join(names), ", ".join(str(a.shape) for a in arrays))) from None
    flat = []
    for array in arrays:
        if array.size == 1:
            flat.append(np.ascontiguousarray(array.reshape(1)))
        else:
            flat.append(np.ascontiguousarray(np.broadcast_to(array, shape)).reshape(-1))
    return shape, flat


def shaped(values, shape):
    """A flat result in the broadcast shape; a lone number for a shape of ()."""
    array = np.asarray(values).reshape(shape)
    return array[()] if array.ndim == 0 else array


def _on_index(shape, index):
    """Whether a result of the broadcast shape is one value for each entry of the caller's index."""
    return index is not None and len(shape) <= 1 and int(np.prod(shape)) == len(index)


def columns_out(columns, shape, index):
    """pandas in, pandas out: a DataFrame on the caller's index when the result is one value for
    each of its entries; otherwise a dict of numpy arrays (or numbers) in the broadcast shape."""
    if _on_index(shape, index):
        pandas = pandas_module()
        return pandas.DataFrame({name: np.asarray(values).reshape(-1)
                                 for name, values in columns.items()}, index=index)
    return {name: shaped(values, shape) for name, values in columns.items()}


def column_out(values, shape, index):
    """One result as columns_out gives several: a Series on the caller's index, or a numpy array
    (or a number) in the broadcast shape."""
    if _on_index(shape, index):
        return pandas_module().Series(np.asarray(values).reshape(-1), index=index)
    return shaped(values, shape)


def pandas_index_of(*values):
    """The index of the first pandas Series among the values (a DatetimeIndex is its own)."""
    pandas = pandas_module()
    if pandas is None:
        return None
    for value in values:
        if isinstance(value, pandas.Series):
            return value.index
        if isinstance(value, pandas.Index):
            return value
    return None
