"""Instants, local dates and zones as the package takes them from numpy, pandas and datetime.

Instants go to the module as counts of microseconds since 1970 in UTC, rounded down as the library
rounds; local dates as counts of days; numpy's NaT (and None, pandas' NaT) is a missing instant,
which gives a missing answer. A naive instant is read as UTC, as pvlib reads one.
"""

import datetime

import numpy as np

from meridane._arguments import pandas_module

NOT_A_TIME = np.iinfo(np.int64).min
NANOSECONDS_PER_MICROSECOND = 1000
MICROSECONDS_PER_SECOND = 1_000_000
SECONDS_PER_HOUR = 3600


def _floor_microseconds(nanoseconds):
    nanoseconds = np.asarray(nanoseconds, dtype=np.int64)
    return np.where(nanoseconds == NOT_A_TIME, NOT_A_TIME,
                    np.floor_divide(nanoseconds, NANOSECONDS_PER_MICROSECOND))


def _microseconds_of_datetime64(array):
    return np.asarray(array).astype("datetime64[us]").view(np.int64)


def _microseconds_of_object(value):
    pandas = pandas_module()
    if value is None or (pandas is not None and value is pandas.NaT):
        return NOT_A_TIME
    if isinstance(value, datetime.datetime):
        if value.tzinfo is not None and value.utcoffset() is not None:
            value = value.astimezone(datetime.timezone.utc).replace(tzinfo=None)
        return int(np.datetime64(value, "us").view(np.int64))
    if isinstance(value, (np.datetime64, str, datetime.date)):
        return int(np.datetime64(value, "us").view(np.int64))
    raise TypeError("not an instant: %r" % (value,))


def instants(name, time):
    """The instants of `time` as (microseconds in its shape, the pandas index to give results on
    or None, the tzinfo of tz-aware pandas times or None)."""
    pandas = pandas_module()
    if pandas is not None:
        if isinstance(time, pandas.Timestamp):
            time = pandas.DatetimeIndex([time])
            return _floor_microseconds(time.asi8).reshape(()), time, time.tz
        if isinstance(time, pandas.Series):
            values = pandas.DatetimeIndex(time)
            return _floor_microseconds(values.asi8), time.index, values.tz
        if isinstance(time, pandas.Index):
            if not isinstance(time, pandas.DatetimeIndex):
                try:
                    time = pandas.DatetimeIndex(time)
                except (TypeError, ValueError):
                    raise TypeError("%s: instants are expected, not %r" % (name, time)) from None
            return _floor_microseconds(time.asi8), time, time.tz
    array = np.asarray(time)
    try:
        if array.dtype.kind == "M":
            return _microseconds_of_datetime64(array), None, None
        if array.dtype.kind == "U":
            return _microseconds_of_datetime64(array.astype("datetime64[us]")), None, None
        if array.dtype.kind == "O":
            counts = [_microseconds_of_object(value) for value in array.reshape(-1)]
            return np.array(counts, dtype=np.int64).reshape(array.shape), None, None
    except (TypeError, ValueError) as error:
        raise TypeError("%s: instants are expected (%s)" % (name, error)) from None
    raise TypeError("%s: instants are expected (numpy datetime64, pandas or datetime), not %r"
                    % (name, time))


def local_dates(name, dates, tz):
    """The local dates of `dates` as (days since 1970-01-01 in its shape, the pandas index or None,
    the zone: tz, or the zone of tz-aware pandas dates when tz is None). A tz-aware pandas time
    is taken on tz's clock; any other time's own date is taken."""
    pandas = pandas_module()
    index = None
    if pandas is not None and isinstance(dates, (pandas.Series, pandas.Index, pandas.Timestamp)):
        if isinstance(dates, pandas.Timestamp):
            values = pandas.DatetimeIndex([dates])
            index = values
        elif isinstance(dates, pandas.Series):
            values = pandas.DatetimeIndex(dates)
            index = dates.index
        else:
            values = pandas.DatetimeIndex(dates)
            index = dates
        if values.tz is not None:
            if tz is None:
                tz = values.tz
            values = values.tz_convert(pandas_zone(tz)).tz_localize(None)
        days = values.to_numpy().astype("datetime64[D]").view(np.int64)
        if isinstance(dates, pandas.Timestamp):
            days = days.reshape(())
        return days, index, tz
    array = np.asarray(dates)
    try:
        if array.dtype.kind == "O":
            array = np.array([_wall_date(value) for value in array.reshape(-1)],
                             dtype="datetime64[D]").reshape(array.shape)
        elif array.dtype.kind not in "MU":
            raise TypeError("not a date")
        return array.astype("datetime64[D]").view(np.int64), None, tz
    except (TypeError, ValueError) as error:
        raise TypeError("%s: local dates are expected (%s)" % (name, error)) from None


def _wall_date(value):
    pandas = pandas_module()
    if value is None or (pandas is not None and value is pandas.NaT):
        return np.datetime64("NaT")
    if isinstance(value, datetime.datetime):
        return np.datetime64(value.date())
    return np.datetime64(value, "D")


def _is_hours(tz):
    """Whether tz is an offset in hours east of UTC (a number, not a bool)."""
    return isinstance(tz, (int, float, np.integer, np.floating)) and not isinstance(tz, bool)


def zone_of(name, tz):
    """The module's name for a zone: an IANA zone's name, or a fixed offset in whole seconds east
    of UTC. Takes a name ("America/Toronto"), an offset in hours east (-5, as pvlib's Location
    takes one), or a tzinfo: zoneinfo's and pytz's zones by their names, a fixed offset by its
    offset."""
    if tz is None:
        return "UTC"
    if isinstance(tz, str):
        return tz
    if _is_hours(tz):
        seconds = float(tz) * SECONDS_PER_HOUR
        if not np.isfinite(seconds) or seconds != round(seconds):
            raise ValueError("%s: an offset of whole seconds is expected, not %r" % (name, tz))
        return int(round(seconds))
    if isinstance(tz, datetime.tzinfo):
        for attribute in ("key", "zone"):
            zone_name = getattr(tz, attribute, None)
            if isinstance(zone_name, str):
                return zone_name
        offset = tz.utcoffset(None)
        if offset is not None:
            return int(offset.total_seconds())
        if tz.tzname(None) in ("UTC", "Z"):
            return "UTC"
    raise TypeError("%s: a zone's name, an offset in hours or a tzinfo is expected, not %r"
                    % (name, tz))


def engine_clock(engine, tz):
    """The clock an engine reads the instants of `time` on: the classic engine's method takes a
    local date and clock time, on the zone of tz-aware times (UTC for naive ones); the precise
    engine reads instants alone."""
    return zone_of("time", tz) if engine == "classic" else "UTC"


def pandas_zone(tz):
    """tz as pandas takes it, for tz-aware results."""
    if _is_hours(tz):
        return datetime.timezone(datetime.timedelta(hours=float(tz)))
    return tz


def datetimes(microseconds, tz, as_pandas):
    """Instants (microseconds, NaT where missing) as numpy datetime64[us] in UTC, or pandas
    tz-aware times on tz's clock."""
    values = np.asarray(microseconds, dtype=np.int64).view("datetime64[us]")
    if not as_pandas:
        return values
    pandas = pandas_module()
    flat = pandas.DatetimeIndex(values.reshape(-1)).tz_localize("UTC")
    return flat.tz_convert(pandas_zone(tz)) if tz is not None else flat
