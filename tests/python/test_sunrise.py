"""sun_rise_set_transit: the very rows of `meridane sunrise` over changes of daylight-saving time
(Toronto, Sydney, Lord Howe Island's half hour), sunsets after midnight (Fairbanks), the ends of
the polar day and night (Tromso), twilight, and the classic engine; numpy dates; a skipped date;
bad arguments."""

import datetime

import numpy as np
import pandas as pd
import pytest

import meridane

# The kind of each row as the command line's note names it.
NOTES = {
    "rises_and_sets": "",
    "sets_only": "no sunrise: the sun is up since the day before",
    "sets_for_day_before": "no sunrise: the day before's daylight ends on this date",
    "rises_only": "no sunset: the sun stays up past the next day",
    "up_all_day": "polar day",
    "down_all_day": "polar night",
}

# place, first and last date, zone (a name, or an offset in hours), extra arguments of the
# command line and of the function
CASES = [
    ("43.6532,-79.3832", "2026-03-06", "2026-03-10", "America/Toronto", (), {}),
    ("43.6532,-79.3832", "2026-10-30", "2026-11-03", "America/Toronto", (), {}),
    ("-33.8688,151.2093", "2026-04-03", "2026-04-06", "Australia/Sydney", (), {}),
    ("-31.5553,159.0821", "2026-04-03", "2026-04-07", "Australia/Lord_Howe", (), {}),
    ("64.8378,-147.7164", "2026-06-19", "2026-06-23", "America/Anchorage", (), {}),
    ("69.6492,18.9553", "2026-05-15", "2026-05-20", "Europe/Oslo", (), {}),
    ("69.6492,18.9553", "2026-07-24", "2026-07-28", "Europe/Oslo", (), {}),
    ("69.6492,18.9553", "2026-11-24", "2026-11-30", "Europe/Oslo", (), {}),
    ("69.6492,18.9553", "2026-12-19", "2026-12-22", "Europe/Oslo", ("--elevation", "-6"),
     {"elevation": -6}),
    ("-77.8419,166.6863", "2026-02-18", "2026-02-24", "Antarctica/McMurdo", (), {}),
    # Clocks far from the sun's time: a date that begins with the sun up and sets once, and one
    # whose only sunset ends the day before's daylight.
    ("67.5,-113.522", "2026-07-11", "2026-07-14", -7.75, (), {}),
    ("58.0,-12.37", "2026-07-06", "2026-07-09", -4, (), {}),
    ("43.6532,-79.3832", "2026-03-06", "2026-03-10", "America/Toronto",
     ("--engine", "classic"), {"engine": "classic"}),
    ("69.6492,18.9553", "2026-05-15", "2026-05-20", "Europe/Oslo", ("--engine", "classic"),
     {"engine": "classic"}),
]


def _seconds_of(clock):
    hours, minutes, seconds = (int(part) for part in clock.split(":"))
    return hours * 3600 + minutes * 60 + seconds


def test_gives_the_command_lines_rows(command):
    for place, first, last, tz, options, arguments in CASES:
        classic = arguments.get("engine") == "classic"
        # pvlib's default air, which the classic engine's method knows nothing of.
        air = () if classic else ("--pressure", "1013.25", "--temperature", "12")
        clock = ("--tz", tz) if isinstance(tz, str) else ("--offset", str(tz))
        rows = command("sunrise", "--place", place, "--from", first, "--to", last, *clock, *air,
                       *options)
        latitude, longitude = (float(part) for part in place.split(","))
        dates = pd.date_range(first, last, tz=tz if isinstance(tz, str) else
                              datetime.timezone(datetime.timedelta(hours=tz)))
        days = meridane.sun_rise_set_transit(dates, latitude, longitude, tz, **arguments)
        assert days.index.equals(dates)
        noon_column = "transit_elevation" if classic else "transit_apparent_elevation"
        theirs_noon = "noon_elevation" if classic else "noon_apparent_elevation"
        assert len(rows) == len(days)
        for (date, ours), row in zip(days.iterrows(), rows):
            what = f"{place} {row['date']} {arguments}"
            assert row["date"] == date.strftime("%Y-%m-%d")
            if "elevation" not in arguments:
                assert NOTES[ours["kind"]] == row["note"], what
            for event, bearing in (("sunrise", "sunrise_bearing"), ("sunset", "sunset_bearing"),
                                   ("transit", "noon")):
                theirs = row["noon" if event == "transit" else event]
                if not theirs:
                    assert pd.isna(ours[event]), what
                    continue
                # Shown to the second on the zone's clock, its offset then included.
                assert ours[event].round("s").isoformat() == theirs, what
                if event != "transit":
                    assert round(ours[event + "_azimuth"], 4) == pytest.approx(
                        float(row[bearing]), abs=1.5e-4), what
            assert round(ours[noon_column], 4) == pytest.approx(float(row[theirs_noon]),
                                                                 abs=1.5e-4), what
            if row["day_length"]:
                assert abs(ours["day_length"].total_seconds()
                           - _seconds_of(row["day_length"])) <= 0.5, what
            else:
                assert pd.isna(ours["day_length"]), what


def test_numpy_dates_give_utc_instants_and_a_skipped_date_gives_no_day():
    dates = np.array(["2011-12-29", "2011-12-30", "2011-12-31", "NaT"], dtype="datetime64[D]")
    days = meridane.sun_rise_set_transit(dates, -13.83, -171.76, "Pacific/Apia")
    assert days["sunrise"].dtype == np.dtype("datetime64[us]")
    # Samoa skipped 30 December 2011 as it crossed the date line.
    assert list(days["kind"]) == ["rises_and_sets", None, "rises_and_sets", None]
    assert np.isnat(days["sunrise"][[1, 3]]).all() and np.isnan(days["sunset_azimuth"][1])
    assert np.isnat(days["day_length"][1])
    # The same dates as a tz-aware index: the same instants, on Apia's clock.
    framed = meridane.sun_rise_set_transit(
        pd.DatetimeIndex(["2011-12-29", "2011-12-31"]).tz_localize("Pacific/Apia"), -13.83,
        -171.76)
    assert framed["sunrise"].dt.tz is not None
    np.testing.assert_array_equal(
        framed["sunrise"].dt.tz_convert("UTC").dt.tz_localize(None).to_numpy()
        .astype("datetime64[us]"), days["sunrise"][[0, 2]])
    # An offset in hours (as pvlib's Location takes one) and one place after another.
    fixed = meridane.sun_rise_set_transit(np.datetime64("2026-06-21"), [43.65, -33.87],
                                          [-79.38, 151.21], -5)
    assert fixed["kind"].tolist() == ["rises_and_sets", "rises_and_sets"]


def test_refuses_bad_arguments_naming_them():
    dates = np.array(["2026-06-21"], dtype="datetime64[D]")
    cases = [
        (dict(tz=None), ValueError, "tz"),
        (dict(tz="Mars/Olympus_Mons"), ValueError, "Mars/Olympus_Mons"),
        (dict(tz=[1, 2]), TypeError, "tz"),
        (dict(elevation=95), ValueError, "elevation"),
        (dict(latitude=91), ValueError, "latitude"),
        (dict(engine="classic", altitude=100), ValueError, "altitude"),
        (dict(dates=np.array(["1850-06-21"], dtype="datetime64[D]")), meridane.OutOfSpan,
         "dates"),
    ]
    for change, error, text in cases:
        arguments = dict(dates=dates, latitude=43.65, longitude=-79.38, tz="America/Toronto")
        arguments.update(change)
        with pytest.raises(error, match=text):
            meridane.sun_rise_set_transit(**arguments)
