"""heliostat_aims: a field's aims as the command line gives each heliostat's, on both engines;
the shapes of one instant, many and a pandas index; NaN, night and bad arguments."""

import numpy as np
import pandas as pd
import pytest

import meridane

SEVILLE = (37.4, -5.9)
RECEIVER = (0.0, 0.0, 115.0)
FIELD = pd.DataFrame({"east": [-120.0, 80.0, 0.0, 300.5], "north": [150.0, 40.0, -90.0, 2.5],
                      "up": [2.0, 1.5, 3.0, 0.0]}, index=["h1", "h2", "h3", "h4"])


def test_aims_each_heliostat_as_the_command_line_does_on_both_engines(command):
    times = pd.date_range("2026-06-21T05:00", "2026-06-21T22:00", freq="1h", tz="Europe/Madrid")
    for engine, air in (("precise", ("--pressure", "1013.25", "--temperature", "12")),
                        ("classic", ("--engine", "classic"))):
        aims = meridane.heliostat_aims(times, *SEVILLE, FIELD, RECEIVER, engine=engine)
        assert list(aims) == ["mirror_elevation", "mirror_azimuth", "cosine_efficiency"]
        lit = 0
        for label, heliostat in FIELD.iterrows():
            rows = command("table", "--place", "37.4,-5.9", "--from", "2026-06-21T05:00",
                           "--to", "2026-06-21T22:00", "--step", "1h", "--tz", "Europe/Madrid",
                           "--heliostat", ",".join("%g" % v for v in heliostat),
                           "--receiver", ",".join("%g" % v for v in RECEIVER), *air)
            for at, row in zip(times, rows):
                ours = [aims[name].loc[at, label] for name in aims]
                if row["note"] == "sun below the horizon":
                    assert np.isnan(ours).all(), (engine, label, at)
                    continue
                lit += 1
                for value, theirs in zip(ours, ("mirror_elevation", "mirror_bearing",
                                                "cosine_efficiency")):
                    assert round(value, 4) == pytest.approx(float(row[theirs]), abs=1.5e-4)
        assert lit > 40


def test_one_instant_many_and_a_lone_heliostat():
    instant = np.datetime64("2026-06-21T09:00")
    field = FIELD.to_numpy()
    one = meridane.heliostat_aims(instant, *SEVILLE, field, RECEIVER)
    assert one["cosine_efficiency"].shape == (4,)
    times = instant + np.arange(3) * np.timedelta64(1, "h")
    many = meridane.heliostat_aims(times, *SEVILLE, field, RECEIVER)
    assert many["cosine_efficiency"].shape == (3, 4)
    np.testing.assert_array_equal(many["mirror_azimuth"][0], one["mirror_azimuth"])
    lone = meridane.heliostat_aims(times, *SEVILLE, field[1], RECEIVER)
    assert lone["mirror_elevation"].shape == (3,)
    np.testing.assert_array_equal(lone["mirror_elevation"], many["mirror_elevation"][:, 1])
    single = meridane.heliostat_aims(instant, *SEVILLE, field[1], RECEIVER)
    assert isinstance(single["cosine_efficiency"], float)
    # The field's sun is the sun solar_position gives, refracted in the same air: a mirror
    # aimed at a receiver in the sun's very direction faces the sun, cosine 1.
    sun = meridane.solar_position(instant, *SEVILLE)
    elevation, azimuth = np.radians(sun["apparent_elevation"]), np.radians(sun["azimuth"])
    toward_sun = 1000 * np.array([np.cos(elevation) * np.sin(azimuth),
                                  np.cos(elevation) * np.cos(azimuth), np.sin(elevation)])
    facing = meridane.heliostat_aims(instant, *SEVILLE, [0, 0, 0], toward_sun)
    assert facing["cosine_efficiency"] == pytest.approx(1, abs=1e-12)
    assert facing["mirror_elevation"] == pytest.approx(sun["apparent_elevation"], abs=1e-6)


def test_nan_night_and_bad_arguments():
    times = np.array(["2026-06-21T09:00", "NaT", "2026-06-21T01:00"], dtype="datetime64[s]")
    field = np.array([[-120.0, 150.0, 2.0], [np.nan, 1.0, 1.0]])
    aims = meridane.heliostat_aims(times, *SEVILLE, field, RECEIVER)
    assert not np.isnan(aims["cosine_efficiency"][0, 0])
    assert np.isnan(aims["cosine_efficiency"][0, 1])   # a heliostat with a missing coordinate
    assert np.isnan(aims["cosine_efficiency"][1:]).all()  # no instant, and the night
    cases = [
        (dict(heliostats=[[1.0, 2.0, 3.0], [0.0, 0.0, 115.0]]), "heliostats\\[1\\]"),
        (dict(heliostats=[[1.0, 2.0]]), "heliostats"),
        (dict(heliostats=[[1.0, np.inf, 2.0]]), "heliostats"),
        (dict(receiver=[0.0, np.nan, 100.0]), "receiver"),
        (dict(receiver=[0.0, 100.0]), "receiver"),
        (dict(latitude=[37.4, 38.0]), "latitude"),
        (dict(latitude=np.nan), "latitude"),
        (dict(pressure=-5), "pressure"),
        (dict(engine="classic", temperature=30), "temperature"),
    ]
    for change, name in cases:
        arguments = dict(time=times[0], latitude=SEVILLE[0], longitude=SEVILLE[1],
                         heliostats=field[:1], receiver=RECEIVER)
        arguments.update(change)
        with pytest.raises(ValueError, match=name):
            meridane.heliostat_aims(**arguments)
