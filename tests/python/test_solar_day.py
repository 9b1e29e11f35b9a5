"""solar_day: the declination and the equation of time as `meridane day` gives them, on both
engines; the classic engine's local date on a zone's clock."""

import numpy as np
import pandas as pd
import pytest

import meridane


def test_gives_the_command_lines_day_on_both_engines(command):
    dates = ["1950-03-21", "2000-01-01", "2026-02-11", "2026-11-03", "2099-07-04"]
    noons = np.array([date + "T12:00" for date in dates], dtype="datetime64[us]")
    for engine in ("precise", "classic"):
        days = meridane.solar_day(noons, engine=engine)
        for index, date in enumerate(dates):
            (row,) = command("day", "--date", date, "--offset", "0", "--engine", engine)
            for name in ("declination", "equation_of_time"):
                assert round(days[name][index], 4) == pytest.approx(float(row[name]), abs=1.5e-4)


def test_the_classic_engine_reads_the_local_date():
    # 13:30 UTC on 4 April is already 5 April on Lord Howe Island, whose table row it reads.
    instant = pd.Timestamp("2026-04-04T13:30Z")
    local = meridane.solar_day(instant.tz_convert("Australia/Lord_Howe"), engine="classic")
    next_day = meridane.solar_day(pd.Timestamp("2026-04-05T12:00Z"), engine="classic")
    same_day = meridane.solar_day(instant, engine="classic")
    assert local["declination"].iloc[0] == next_day["declination"].iloc[0]
    assert same_day["declination"].iloc[0] != next_day["declination"].iloc[0]
    with pytest.raises(meridane.OutOfSpan, match="time"):
        meridane.solar_day(np.datetime64("2101-01-01T00:00"))
    assert np.isnan(meridane.solar_day(np.datetime64("NaT"))["declination"])
