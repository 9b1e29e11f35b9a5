"""solar_position: against PyEphem at real places and dates, apparent and geometric; against the
command line over a change of daylight-saving time and a zone's half hour, on both engines; the
shapes of numpy and pandas results; NaN and bad arguments."""

import math

import numpy as np
import pandas as pd
import pytest

import meridane
from pyephem_positions import POSITIONS, PRESSURE_PA, TEMPERATURE_C

# PyEphem reads the instant as UT1, the engine as UTC with the IERS's UT1 - UTC: up to 0.9 s of
# the Earth's turn, 0.004 degrees of the sun's path across the sky (in practice some tenths of a
# second). The two refraction formulas part by up to some 0.003 degrees at low elevations.
GEOMETRIC_DEGREES = 0.004
APPARENT_DEGREES = 0.006


def _toward(elevation, azimuth):
    elevation, azimuth = np.radians(elevation), np.radians(azimuth)
    return np.array([np.cos(elevation) * np.sin(azimuth), np.cos(elevation) * np.cos(azimuth),
                     np.sin(elevation)])


def _degrees_between(one, other):
    return math.degrees(math.acos(min(1.0, float(np.dot(_toward(*one), _toward(*other))))))


def test_agrees_with_pyephem_apparent_and_geometric():
    for name, latitude, longitude, height, instant, apparent, geometric, azimuth in POSITIONS:
        sun = meridane.solar_position(np.datetime64(instant), latitude, longitude, height,
                                      PRESSURE_PA, TEMPERATURE_C)
        assert _degrees_between((sun["elevation"], sun["azimuth"]),
                                (geometric, azimuth)) < GEOMETRIC_DEGREES, name
        assert sun["zenith"] == 90 - sun["elevation"]
        assert sun["apparent_zenith"] == 90 - sun["apparent_elevation"]
        if geometric > 0:
            assert _degrees_between((sun["apparent_elevation"], sun["azimuth"]),
                                    (apparent, azimuth)) < APPARENT_DEGREES, name
            # The refraction itself, as PyEphem's own formula gives it in the same air.
            assert sun["apparent_elevation"] - sun["elevation"] == pytest.approx(
                apparent - geometric, abs=0.003), name
        else:
            # From 2 degrees below the horizon down no sunlight arrives through the air, which
            # PyEphem refracts all the same: the apparent sun is the geometric one.
            assert sun["apparent_elevation"] == sun["elevation"], name


def _table(command, place, start, end, step, tz, *extra):
    return command("table", "--place", place, "--from", start, "--to", end, "--step", step,
                   "--tz", tz, *extra)


def test_follows_a_zones_clock_as_the_command_line_does_on_both_engines(command):
    # Toronto as the clocks go forward and back, and Lord Howe Island, whose clocks change by
    # half an hour: the instants of a tz-aware index, and on the classic engine the local date
    # and clock it reads them on.
    cases = [("43.6532,-79.3832", "2026-03-08T00:00", "2026-03-08T04:00", "America/Toronto"),
             ("43.6532,-79.3832", "2026-11-01T00:00", "2026-11-01T03:00", "America/Toronto"),
             ("-31.5553,159.0821", "2026-04-05T00:00", "2026-04-05T03:00", "Australia/Lord_Howe"),
             ("-31.5553,159.0821", "2026-10-04T00:30", "2026-10-04T03:30", "Australia/Lord_Howe")]
    for place, start, end, tz in cases:
        latitude, longitude = (float(part) for part in place.split(","))
        for engine, extra in (("precise", ("--pressure", "1013.25", "--temperature", "12")),
                              ("classic", ("--engine", "classic"))):
            rows = _table(command, place, start, end, "15m", tz, *extra)
            times = pd.to_datetime([row["time"] for row in rows], utc=True).tz_convert(tz)
            sun = meridane.solar_position(times, latitude, longitude, engine=engine)
            assert sun.index.equals(times)
            column = "apparent_elevation" if engine == "precise" else "elevation"
            got = np.round(sun[column].to_numpy(), 4)
            want = np.array([float(row[column]) for row in rows])
            np.testing.assert_allclose(got, want, atol=1.5e-4, err_msg=f"{tz} {engine}")
            got = np.round(sun["azimuth"].to_numpy(), 4)
            want = np.array([float(row["bearing"]) for row in rows])
            np.testing.assert_allclose(got, want, atol=1.5e-4, err_msg=f"{tz} {engine}")
    # The same instants, tz-aware or as UTC, are the same sun.
    local = pd.date_range("2026-03-08T00:00", periods=20, freq="13min", tz="America/Toronto")
    as_utc = meridane.solar_position(local.tz_convert("UTC").tz_localize(None), 43.65, -79.38)
    pd.testing.assert_frame_equal(meridane.solar_position(local, 43.65, -79.38),
                                  as_utc.set_axis(local))


def test_one_place_many_places_and_a_grid_give_each_element_its_own_sun():
    times = np.datetime64("2026-06-21T00:00") + np.arange(0, 1440, 37) * np.timedelta64(1, "m")
    latitudes = np.array([-89.5, -33.87, 0.0, 43.65, 69.65, 90.0])
    longitudes = np.array([0.0, 151.2, -78.5, -79.4, 18.96, 45.0])
    altitudes = np.array([2800, 58, 2850, 76, 10, 0])
    grid = meridane.solar_position(times[:, np.newaxis], latitudes, longitudes, altitudes,
                                   pressure=90000, temperature=-5)
    assert grid["azimuth"].shape == (times.size, latitudes.size)
    # Many places at one instant (through the Sky).
    sky = meridane.solar_position(times[5], latitudes, longitudes, altitudes, 90000, -5)
    for column in range(latitudes.size):
        # One place at many instants (through a Site), as each column of the grid.
        site = meridane.solar_position(times, latitudes[column], longitudes[column],
                                       altitudes[column], 90000, -5)
        for name in ("apparent_elevation", "elevation", "azimuth", "equation_of_time"):
            np.testing.assert_array_equal(grid[name][:, column], site[name], err_msg=name)
            # A Site keeps within 0.0001 degrees of the sun of one call, as the Sky gives it.
            assert sky[name][column] == pytest.approx(site[name][5], abs=1e-4), name


def test_threads_give_the_very_numbers_of_one_thread():
    times = pd.date_range("2026-01-01", periods=200_000, freq="3min", tz="UTC")
    for engine in ("precise", "classic"):
        alone = meridane.solar_position(times, -33.87, 151.2, engine=engine, numthreads=1)
        shared = meridane.solar_position(times, -33.87, 151.2, engine=engine, numthreads=7)
        pd.testing.assert_frame_equal(alone, shared, check_exact=True)


def test_numpy_in_numpy_out_pandas_in_pandas_out():
    instant = np.datetime64("2026-06-21T16:00")
    lone = meridane.solar_position(instant, 43.65, -79.38)
    assert isinstance(lone, dict) and isinstance(lone["azimuth"], float)
    assert list(lone) == ["apparent_zenith", "zenith", "apparent_elevation", "elevation",
                          "azimuth", "equation_of_time"]
    classic = meridane.solar_position(instant, 43.65, -79.38, engine="classic")
    assert list(classic) == ["zenith", "elevation", "azimuth", "equation_of_time"]
    series = pd.Series(pd.date_range("2026-06-21", periods=3, freq="h", tz="Europe/Oslo"),
                       index=["a", "b", "c"])
    framed = meridane.solar_position(series, 69.65, 18.96)
    assert list(framed.index) == ["a", "b", "c"]
    empty = meridane.solar_position(pd.DatetimeIndex([], tz="UTC"), 43.65, -79.38)
    assert empty.empty and list(empty.columns) == list(lone)
    assert meridane.solar_position(instant, np.zeros((2, 0)), 0)["azimuth"].shape == (2, 0)
    one = meridane.solar_position(pd.Timestamp("2026-06-21T16:00Z"), 43.65, -79.38)
    assert isinstance(one, pd.DataFrame) and len(one) == 1
    assert one["azimuth"].iloc[0] == lone["azimuth"]


def test_nan_and_nat_give_nan_and_leave_the_rest():
    times = np.array(["2026-06-21T16:00", "NaT", "2026-06-21T17:00", "2026-06-21T18:00"],
                     dtype="datetime64[s]")
    sun = meridane.solar_position(times, [43.65, 43.65, np.nan, 43.65], -79.38,
                                  pressure=[101325, 101325, 101325, np.nan])
    for values in sun.values():
        assert np.isnan(values[1:]).all()
        assert not np.isnan(values[0])
    assert sun["elevation"][0] == meridane.solar_position(times[0], 43.65, -79.38)["elevation"]


def test_refuses_a_value_outside_its_range_naming_the_argument():
    instant = np.datetime64("2026-06-21T16:00")
    cases = [
        (dict(latitude=90.5), "latitude"),
        (dict(longitude=np.inf), "longitude"),
        (dict(altitude=200_000), "altitude"),
        (dict(pressure=-1), "pressure"),
        (dict(pressure=130_000), "pressure"),
        (dict(temperature=150), "temperature"),
        (dict(engine="fast"), "engine"),
        (dict(engine="classic", pressure=90000), "pressure"),
        (dict(latitude=[10, 20, 95]), "latitude"),
        (dict(latitude=[10, 20], longitude=[1, 2, 3]), "latitude, longitude"),
        (dict(numthreads=0), "numthreads"),
    ]
    for change, name in cases:
        arguments = dict(time=instant, latitude=43.65, longitude=-79.38)
        arguments.update(change)
        with pytest.raises(ValueError) as refused:
            meridane.solar_position(**arguments)
        assert name in str(refused.value), change
    with pytest.raises(TypeError, match="time"):
        meridane.solar_position(12.5, 43.65, -79.38)


def test_refuses_an_instant_beyond_the_engines_years_by_its_type():
    with pytest.raises(meridane.OutOfSpan) as refused:
        meridane.solar_position(np.array(["2026-06-21", "1850-01-01"], "datetime64[D]"), 0, 0)
    assert isinstance(refused.value, ValueError)
    assert (refused.value.first_year, refused.value.last_year) == (1900, 2100)
    assert str(refused.value).startswith("time: the date 1850-01-01")
    # The classic engine takes the years 1 to 9999.
    meridane.solar_position(np.datetime64("1850-01-01"), 0, 0, engine="classic")
