"""singleaxis and the slope helpers: pvlib's published test figures (the ones the library's own
tracker tests carry), the command line's tracker over a day, the shapes, NaN and bad
arguments."""

import numpy as np
import pandas as pd
import pytest

import meridane

GCR = 2.0 / 7.0
NAN = float("nan")

# Cases of pvlib-python's test suite (tests/test_tracking.py), named by their tests and typed
# with their arguments: apparent_zenith, apparent_azimuth, axis_tilt, axis_azimuth, max_angle,
# backtrack, gcr, cross_axis_tilt; then tracker_theta, aoi, surface_tilt, surface_azimuth (an aoi
# of NaN is not published).
PVLIB_CASES = [
    ("test_axis_tilt, heading south", 30, 135, 30, 180, 90, True, GCR, 0,
     -20.88121, 7.286245, 35.98741, 142.65730),
    ("test_axis_tilt, heading north", 30, 135, 30, 0, 90, True, GCR, 0,
     31.6655, 47.6632, 42.5152, 50.96969),
    ("test_low_sun_angles", 80, 338, 30, 180, 60, True, 0.35, 0,
     60, 80.420987, 64.341094, 253.897886),
    ("test_backtrack, without", 80, 90, 0, 0, 90, False, GCR, 0, 80, 0, 80, 90),
    ("test_backtrack, with", 80, 90, 0, 0, 90, True, GCR, 0, 27.4283, 52.5716, 27.42833, 90),
    ("test_azimuth_north_south, heading south", 60, 90, 0, 180, 90, True, GCR, 0, -60, 0, 60, 90),
    ("test_azimuth_north_south, heading north", 60, 90, 0, 0, 90, True, GCR, 0, 60, 0, 60, 90),
    ("test_axis_azimuth, heading east", 30, 90, 0, 90, 90, True, GCR, 0, 0, 30, 0, 0),
    ("test_axis_azimuth, heading south", 30, 90, 0, 180, 90, True, GCR, 0, -30, 0, 30, 90),
    ("test_axis_azimuth, the sun south", 30, 180, 0, 90, 90, True, GCR, 0, 30, 0, 30, 180),
    ("test_max_angle", 60, 90, 0, 0, 45, True, GCR, 0, 45, 15, 45, 90),
    ("test_min_angle", 60, 270, 0, 0, (-45, 50), True, GCR, 0, -45, 15, 45, 270),
    ("test_solar_noon", 10, 180, 0, 0, 90, True, GCR, 0, 0, 10, 0, 270),
    ("test_horizon_flat", 45, 180, 0, 180, 180, False, GCR, 0, 0, 45, 0, 90),
    ("test_horizon_tilted", 45, 180, 90, 180, 180, False, GCR, 0, 0, 45, 90, 180),
    ("test_calc_surface_orientation_kwargs, -10", 45, 180, 20, 180, (-10, -10), False, GCR, 0,
     -10, NAN, 22.2687445, 152.72683041),
    ("test_calc_surface_orientation_kwargs, 10", 45, 180, 20, 180, (10, 10), False, GCR, 0,
     10, NAN, 22.2687445, 207.27316959),
]

# The validation day of K. Anderson and M. Mikofski, "Slope-Aware Backtracking for Single-Axis
# Trackers", NREL/TP-5K00-76626 (2020), as pvlib's test_slope_aware_backtracking carries it:
# ground falling 10 degrees toward 180, axes heading 195, gcr 0.5; the sun's apparent elevation
# and azimuth, the true-tracking and backtracking rotations.
VALIDATION_DAY = np.array([
    (2.404287, 122.79177, -84.440, -10.899), (11.263058, 133.288729, -72.604, -25.747),
    (18.733558, 145.285552, -59.861, -59.861), (24.109076, 158.939435, -45.578, -45.578),
    (26.810735, 173.931802, -28.764, -28.764), (26.482495, 189.371536, -8.475, -8.475),
    (23.170447, 204.13681, 15.120, 15.120), (17.296785, 217.446538, 39.562, 39.562),
    (9.461862, 229.102218, 61.587, 32.339), (0.524817, 239.330401, 79.530, 5.490),
])


def test_agrees_with_pvlibs_published_cases():
    for (what, zenith, azimuth, axis_tilt, axis_azimuth, max_angle, backtrack, gcr, cross,
         theta, aoi, tilt, surface_azimuth) in PVLIB_CASES:
        aim = meridane.singleaxis(zenith, azimuth, axis_tilt, axis_azimuth, max_angle, backtrack,
                                  gcr, cross)
        assert aim["tracker_theta"] == pytest.approx(theta, abs=1e-4), what
        assert aim["surface_tilt"] == pytest.approx(tilt, abs=1e-4), what
        assert aim["surface_azimuth"] == pytest.approx(surface_azimuth, abs=1e-4), what
        if not np.isnan(aoi):
            assert aim["aoi"] == pytest.approx(aoi, abs=1e-4), what


def test_reproduces_the_slope_aware_backtracking_validation_day():
    axis_tilt = meridane.calc_axis_tilt(180, 10, 195)
    cross_axis_tilt = meridane.calc_cross_axis_tilt(180, 10, 195, axis_tilt)
    assert axis_tilt == pytest.approx(9.666, abs=5e-4)
    assert cross_axis_tilt == pytest.approx(-2.576, abs=5e-4)
    # pvlib's test_calc_axis_tilt, vectorised beside the validation case.
    tilts = meridane.calc_axis_tilt([180, 77.34], [10, 10.1149], [195, 0])
    np.testing.assert_allclose(tilts, [axis_tilt, 2.239], atol=5e-4)
    assert meridane.calc_cross_axis_tilt(77.34, 10.1149, 0, tilts[1]) == pytest.approx(
        9.86649274360294, abs=1e-7)
    elevation, azimuth, true_tracking, backtracking = VALIDATION_DAY.T
    for backtrack, want in ((False, true_tracking), (True, backtracking)):
        aim = meridane.singleaxis(90 - elevation, azimuth, axis_tilt, 195, 90, backtrack, 0.5,
                                  cross_axis_tilt)
        # The table's own rounding is 0.0005.
        np.testing.assert_allclose(aim["tracker_theta"], want, atol=6e-4)


def test_aims_as_the_command_lines_tracker_does(command):
    # A day at Albuquerque on the report's sloping field, the sun in pvlib's default air.
    rows = command("tracker", "--place", "35.1,-106.6", "--from", "2026-01-01T06:00",
                   "--to", "2026-01-01T18:00", "--step", "10m", "--tz", "America/Denver",
                   "--slope", "10,180", "--axis-azimuth", "195", "--gcr", "0.5",
                   "--pressure", "1013.25", "--temperature", "12")
    times = pd.to_datetime([row["time"] for row in rows], utc=True)
    sun = meridane.solar_position(times, 35.1, -106.6)
    axis_tilt = meridane.calc_axis_tilt(180, 10, 195)
    aim = meridane.singleaxis(sun["apparent_zenith"], sun["azimuth"], axis_tilt, 195, gcr=0.5,
                              cross_axis_tilt=meridane.calc_cross_axis_tilt(180, 10, 195,
                                                                            axis_tilt))
    assert aim.index.equals(times)
    columns = {"tracker_theta": "rotation", "aoi": "incidence", "surface_tilt": "surface_tilt",
               "surface_azimuth": "surface_azimuth"}
    compared = 0
    for (_, ours), row in zip(aim.iterrows(), rows):
        if row["note"] == "night":
            # The sunrise rule's night holds the sun's centre below the horizon too.
            assert np.isnan(ours["tracker_theta"])
            continue
        if np.isnan(ours["tracker_theta"]):
            # pvlib's night (the centre below the horizon) where the upper limb is up.
            assert float(row["apparent_elevation"]) < 0
            continue
        compared += 1
        for name, theirs in columns.items():
            assert round(ours[name], 4) == pytest.approx(float(row[theirs]), abs=1.5e-4), name
    assert compared > 50


def test_shapes_nan_and_night():
    zenith = pd.Series([30.0, np.nan, 95.0, 60.0], index=list("abcd"))
    azimuth = pd.Series([135.0, 135.0, 135.0, np.nan], index=list("abcd"))
    frame = meridane.singleaxis(zenith, azimuth, 30, 180)
    assert list(frame.columns) == ["tracker_theta", "aoi", "surface_tilt", "surface_azimuth"]
    assert list(frame.index) == list("abcd")
    assert frame.loc["a", "tracker_theta"] == pytest.approx(-20.88121, abs=1e-4)
    assert frame.loc[["b", "c", "d"]].isna().all().all()
    assert meridane.singleaxis(np.array([]), 180)["aoi"].shape == (0,)
    grid = meridane.singleaxis(np.array([[20.0], [40.0]]), np.array([100.0, 200.0, 300.0]))
    assert grid["aoi"].shape == (2, 3)
    assert grid["aoi"][1, 2] == meridane.singleaxis(40.0, 300.0)["aoi"]
    many = np.random.default_rng(29).uniform(0, 90, (2, 300_000))
    alone = meridane.singleaxis(many[0], many[1] * 4, 10, 180, numthreads=1)
    shared = meridane.singleaxis(many[0], many[1] * 4, 10, 180, numthreads=5)
    for name in alone:
        np.testing.assert_array_equal(alone[name], shared[name])


def test_refuses_a_mount_outside_its_range_naming_the_argument():
    cases = [
        (dict(axis_tilt=95), "axis_tilt"),
        (dict(axis_tilt=np.nan), "axis_tilt"),
        (dict(axis_azimuth=np.inf), "axis_azimuth"),
        (dict(max_angle=200), "max_angle"),
        (dict(max_angle=(10, -10)), "max_angle"),
        (dict(max_angle=(0, 1, 2)), "max_angle"),
        (dict(max_angle=-5), "max_angle"),
        (dict(gcr=0), "gcr"),
        (dict(gcr=1.5), "gcr"),
        (dict(cross_axis_tilt=90), "cross_axis_tilt"),
        (dict(apparent_zenith=np.inf), "apparent_zenith"),
        (dict(axis_tilt=[10, 20]), "axis_tilt"),
    ]
    for change, name in cases:
        arguments = dict(apparent_zenith=30, apparent_azimuth=135)
        arguments.update(change)
        with pytest.raises(ValueError, match=name):
            meridane.singleaxis(**arguments)
    # A ratio has no unit to name after its range.
    with pytest.raises(ValueError) as refused:
        meridane.singleaxis(30, 135, gcr=1.5)
    assert str(refused.value) == "gcr: 1.5 lies outside (0, 1]"
    with pytest.raises(ValueError, match="slope_tilt"):
        meridane.calc_axis_tilt(180, 90, 0)
    with pytest.raises(ValueError, match="axis_tilt"):
        meridane.calc_cross_axis_tilt(180, 10, 0, -91)
    assert np.isnan(meridane.calc_axis_tilt(np.nan, 10, 0))
