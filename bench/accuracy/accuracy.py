#!/usr/bin/python3
"""Meridane's engines against astropy and PyEphem.

First the precise engine with its defaults against astropy (with the IERS's EOP 14 C04 series
that astropy ships, offline), by period (before 1962, the series' 1962-2022, after it):
  direction    random instants at random places (heights 0-2000 m): the angle between the two
               directions of the sun's centre, unrefracted (astropy: get_sun's apparent place,
               to AltAz at the place at pressure 0; get_body's sun would add the sun's
               deflection of its own light, an artefact of up to some arcseconds);
  rise / set   random local dates of the period at random places, the sun's centre at -0.8333
               degrees without refraction: astropy's crossing found from the engine's by Newton's
               step on astropy's own elevations.
Outside its series astropy holds the series' first or last values of UT1 - UTC and the pole, so
the rows of those periods compare two predictions, not an accuracy.

Then both engines against PyEphem, an independent solar theory that reads an instant as UT1 (so
the precise engine is given dut1 = 0 here), each printed as max / p95 / median per latitude
band:
  direction    random instants of 1950-2049 at random places (heights 0-2000 m): the angle
               between the two directions of the sun's centre, unrefracted;
  solar day    every day of 1950-2049 at 12:00 UTC: the declination and the equation of time;
  rise / set   a grid of latitudes and the days of 2026 (the local civil date at the zone of the
               longitude), each date's daylight by the daylight rule (meridane::Daylight), which
               daylight_rule() below applies to PyEphem's own crossings: its sunrise (the first
               upward crossing within the date) and the sunset that ends it (even after
               midnight; for a date without a sunrise, the one within it that the date before's
               row does not report); its solar noon (the transit nearest 12:00) with the sun's
               elevation then; the bearings at sunrise and sunset; and the dates on which the two
               disagree on the kind, or whether there is a sunrise (or a sunset). Twice: the sun's
               centre at -0.8333 degrees without refraction (both engines), and the precise
               engine's default rule, the upper limb on the horizon, refracted at its own
               elevation in the standard air (1010 hPa, 10 C), against PyEphem's upper limb
               refracted the same way by its own formula.

The engines' numbers come from the probe program (bench/accuracy/probe.cpp), one process driven
through its standard input. PyEphem is set to no refraction (pressure 0) and the sun's centre,
but for the default rule's rows.

  /usr/bin/python3 bench/accuracy/accuracy.py --probe build/accuracy_probe
  /usr/bin/python3 bench/accuracy/accuracy.py --reference tests/precise/pyephem_reference.h
  /usr/bin/python3 bench/accuracy/accuracy.py --astropy-reference tests/precise/astropy_reference.h
  /usr/bin/python3 bench/accuracy/accuracy.py --astropy-sky tests/precise/astropy_sky_reference.h
The second, third and fourth forms write the small tables of PyEphem's and astropy's values that
the unit tests sweep (the fourth a field of places at each of a few instants, for the Sky), so
that `make test` needs no Python.
"""

import argparse
import datetime
import math
import random
import statistics
import subprocess
import sys

import ephem

ENGINES = ("precise", "classic")
RISE_SET_ELEVATION = -0.8333
STANDARD_PRESSURE = 1010.0
STANDARD_TEMPERATURE = 10.0
# The rules compared: the centre at -0.8333 degrees without air, and the upper limb in the air.
GEOMETRIC_RULE = "geometric"
DEFAULT_RULE = "default"
# PyEphem counts days from 1899-12-31 12:00 UT; the Unix epoch is this many of them later.
UNIX_EPOCH_IN_EPHEM_DAYS = 25567.5
DAY_SECONDS = 86400.0
# The refracted noon elevation is compared above a degree: lower the two refractions part ways,
# and below the horizon no light arrives to measure one.
NOON_ELEVATION = 3
LOWEST_REFRACTED_NOON = 1.0
# How often PyEphem's rise and set search starts afresh over a span, days.
SEARCH_RESTART_DAYS = 0.125
BANDS = ((0, 30), (30, 50), (50, 65), (65, 90.01))


def ephem_date(unix_seconds):
    return ephem.Date(unix_seconds / DAY_SECONDS + UNIX_EPOCH_IN_EPHEM_DAYS)


def unix_seconds_of(date):
    return (float(date) - UNIX_EPOCH_IN_EPHEM_DAYS) * DAY_SECONDS


def observer(latitude, longitude, height, unix_seconds):
    site = ephem.Observer()
    site.lat = math.radians(latitude)
    site.lon = math.radians(longitude)
    site.elevation = height
    site.pressure = 0
    site.date = ephem_date(unix_seconds)
    return site


def band_of(latitude):
    for low, high in BANDS:
        if low <= abs(latitude) < high:
            return low, high
    raise ValueError(latitude)


def band_name(band):
    low, high = band
    return "|lat| %d-%d" % (low, round(high))


# ---- samples ----

def direction_samples(count, rng):
    first = -20 * 365.25 * DAY_SECONDS  # 1950
    last = 80 * 365.25 * DAY_SECONDS    # 2050
    return [(rng.uniform(-90, 90), rng.uniform(-180, 180), rng.uniform(first, last),
             rng.uniform(0, 2000)) for _ in range(count)]


def solar_day_samples(step_days):
    first = -20 * 365.25  # days from the epoch to 1950
    start = (math.floor(first) + 0.5) * DAY_SECONDS
    return [start + day * DAY_SECONDS for day in range(0, 36525, step_days)]


def rise_set_samples(latitude_step, day_step, rng):
    latitudes = sorted(set([float(l) for l in range(-88, 89, latitude_step)] +
                           [sign * l for sign in (1, -1)
                            for l in (64.0, 65.0, 66.0, 66.5, 67.0, 68.0)]))
    samples = []
    for latitude in latitudes:
        for day in range(0, 365, day_step):
            longitude = rng.uniform(-180, 180)
            offset_minutes = 60 * round(longitude / 15)
            samples.append((latitude, longitude, 2026, day, offset_minutes))
    return samples


def civil_date(year, day_of_year):
    date = datetime.date(year, 1, 1) + datetime.timedelta(days=day_of_year)
    return date.year, date.month, date.day


# ---- PyEphem ----

def ephem_direction(sample):
    latitude, longitude, unix_seconds, height = sample
    sun = ephem.Sun(observer(latitude, longitude, height, unix_seconds))
    return math.degrees(sun.alt), math.degrees(sun.az)


def ephem_solar_day(unix_seconds):
    site = observer(0, 0, 0, unix_seconds)
    sun = ephem.Sun(site)
    hour_angle = float(site.sidereal_time()) - float(sun.g_ra)
    apparent_solar = hour_angle / (2 * math.pi) + 0.5
    mean_solar = (unix_seconds / DAY_SECONDS) % 1.0
    difference = (apparent_solar - mean_solar + 0.5) % 1.0 - 0.5
    return math.degrees(float(sun.g_dec)), difference * 1440


def local_midnight(year, day_of_year, offset_minutes):
    y, m, d = civil_date(year, day_of_year)
    return ephem.Date("%d/%d/%d" % (y, m, d)) - offset_minutes * ephem.minute


def rule_site(latitude, longitude, rule, when):
    """PyEphem's observer for a rule at a date: its crossings are those of the sun's centre at the
    site's horizon without air. For the default rule that horizon is the upper limb's: the
    geometric elevation that PyEphem's refraction in the standard air lifts to 0, less the sun's
    radius, so that the limb is refracted at its own elevation."""
    site = observer(latitude, longitude, 0, 0)
    if rule == DEFAULT_RULE:
        site.date = when
        radius = float(ephem.Sun(site).radius)
        site.horizon = ephem.unrefract(STANDARD_PRESSURE, STANDARD_TEMPERATURE, 0.0) - radius
    else:
        site.horizon = math.radians(RISE_SET_ELEVATION)
    return site


def air_site(latitude, longitude, rule):
    """The observer whose altitudes the rule reports at noon: refracted for the default rule."""
    site = observer(latitude, longitude, 0, 0)
    if rule == DEFAULT_RULE:
        site.pressure = STANDARD_PRESSURE
        site.temp = STANDARD_TEMPERATURE
    return site


def height_above(site, date):
    """The sun's centre above the site's horizon at a date, degrees."""
    site.date = date
    return math.degrees(ephem.Sun(site).alt) - math.degrees(site.horizon)


def ephem_next(site, after, rising):
    site.date = after
    try:
        if rising:
            return site.next_rising(ephem.Sun(), use_center=True)
        return site.next_setting(ephem.Sun(), use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None


def ephem_crossings(site, first, last):
    """PyEphem's crossings of the horizon from first to last (ephem dates), in time order, each
    (date, upward). Its search gives up (always up, never up) when it starts on a day the sun
    does not cross, so it starts afresh every few hours."""
    found = []
    for step in range(int((last - first) / SEARCH_RESTART_DAYS) + 1):
        after = ephem.Date(first + step * SEARCH_RESTART_DAYS)
        for rising in (True, False):
            date = ephem_next(site, after, rising)
            if date is None or not first <= date < last:
                continue
            if all(abs(float(date) - other) > ephem.minute or rising != upward
                   for other, upward in found):
                found.append((float(date), rising))
    return sorted(found)


def daylight_rule(crossings, start, end, up_at_start):
    """The date's sunrise and sunset and its kind, by the daylight rule, from the crossings of the
    date before, the date and the day after it (ephem dates)."""
    def first(upward, low, high, after=None):
        for date, rising in crossings:
            if rising == upward and low <= date < high and (after is None or date > after):
                return date
        return None

    rise = first(True, start, end)
    if rise is not None:
        set_ = first(False, rise, end + 1, after=rise)
        return rise, set_, "rises_and_sets" if set_ is not None else "rises_only"
    set_ = first(False, start, end)
    if set_ is not None:
        rise_before = first(True, start - 1, start)
        if rise_before is not None and first(False, rise_before, start + 1,
                                             after=rise_before) == set_:
            return None, None, "sets_for_day_before"
        return None, set_, "sets_only"
    return None, None, "up_all_day" if up_at_start else "down_all_day"


def ephem_daylight(sample, rule):
    """PyEphem's answer for a date's daylight: sunrise, sunset and noon in Unix seconds, the noon
    elevation and the two bearings in degrees (None where there is none), and the kind."""
    latitude, longitude, year, day, offset_minutes = sample
    start = local_midnight(year, day, offset_minutes)
    end = ephem.Date(start + 1)
    site = rule_site(latitude, longitude, rule, ephem.Date(start + 0.5))
    crossings = ephem_crossings(site, ephem.Date(start - 1), ephem.Date(end + 1))
    rise, set_, kind = daylight_rule(crossings, start, end, height_above(site, start) > 0)
    # The transit nearest the date's 12:00.
    site = air_site(latitude, longitude, rule)
    site.date = ephem.Date(start + 0.5)
    after = site.next_transit(ephem.Sun())
    site.date = ephem.Date(start + 0.5)
    before = site.previous_transit(ephem.Sun())
    noon = after if after - (start + 0.5) < (start + 0.5) - before else before
    site.date = noon
    noon_elevation = math.degrees(ephem.Sun(site).alt)

    def bearing(date):
        if date is None:
            return None
        site.date = date
        return math.degrees(ephem.Sun(site).az)

    return (None if rise is None else unix_seconds_of(rise),
            None if set_ is None else unix_seconds_of(set_),
            unix_seconds_of(noon), noon_elevation, bearing(rise), bearing(set_), kind)


def ephem_search_missed(sample, rule):
    """Whether PyEphem's own altitudes, at one-minute steps over the date before, the date and the
    day after, cross the horizon more often than its rise and set search found: a graze that the
    search steps over, for which PyEphem gives no reference."""
    latitude, longitude, year, day, offset_minutes = sample
    start = local_midnight(year, day, offset_minutes)
    site = rule_site(latitude, longitude, rule, ephem.Date(start + 0.5))
    first, last = ephem.Date(start - 1), ephem.Date(start + 2)
    above = [height_above(site, first + minute * ephem.minute) > 0
             for minute in range(3 * 1440 + 1)]
    sampled = sum(1 for a, b in zip(above, above[1:]) if a != b)
    return sampled > len(ephem_crossings(site, first, last))


# ---- the probe ----

def probe_answers(probe, requests):
    result = subprocess.run([probe], input="\n".join(requests) + "\n", capture_output=True,
                            text=True, check=True)
    answers = result.stdout.splitlines()
    if len(answers) != len(requests):
        sys.exit("the probe answered %d of %d requests" % (len(answers), len(requests)))
    for request, answer in zip(requests, answers):
        if answer.startswith("error"):
            sys.exit("the probe refused %r: %s" % (request, answer))
    return answers


# The precise engine's UT1 - UTC against PyEphem, which reads an instant as UT1.
PYEPHEM_DUT1 = " 0"


def probe_directions(probe, engine, samples, dut1=PYEPHEM_DUT1):
    requests = ["sun %s %.10f %.10f %.6f %.3f%s" % ((engine,) + sample + (dut1,))
                for sample in samples]
    return [tuple(map(float, answer.split())) for answer in probe_answers(probe, requests)]


def probe_solar_days(probe, engine, samples):
    requests = ["day %s %.6f" % (engine, unix_seconds) for unix_seconds in samples]
    return [tuple(map(float, answer.split())) for answer in probe_answers(probe, requests)]


def probe_rise_sets(probe, engine, samples, rule, dut1=PYEPHEM_DUT1):
    requests = []
    argument = "default" if rule == DEFAULT_RULE else "%.4f" % RISE_SET_ELEVATION
    for latitude, longitude, year, day, offset_minutes in samples:
        y, m, d = civil_date(year, day)
        requests.append("riseset %s %.10f %.10f %d %d %d %d %s%s" % (
            engine, latitude, longitude, y, m, d, offset_minutes, argument, dut1))
    answers = []
    for answer in probe_answers(probe, requests):
        fields = answer.split()
        answers.append(tuple(None if field == "none" else float(field) for field in fields[:6]) +
                       (fields[6],))
    return answers


# ---- statistics ----

def angle_between(first, second):
    """The angle in degrees between two directions given as (elevation, bearing)."""
    (e1, b1), (e2, b2) = ((math.radians(e), math.radians(b)) for e, b in (first, second))
    cosine = (math.sin(e1) * math.sin(e2) +
              math.cos(e1) * math.cos(e2) * math.cos(b1 - b2))
    sine = math.hypot(math.cos(e2) * math.sin(b1 - b2),
                      math.cos(e1) * math.sin(e2) - math.sin(e1) * math.cos(e2) * math.cos(b1 - b2))
    return math.degrees(math.atan2(sine, cosine))


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(math.ceil(fraction * len(ordered))) - 1)]


def row(quantity, band, engine, errors, unit, digits):
    if not errors:
        print("%-22s %-12s %-8s %6d %12s %12s %12s  %s" % (quantity, band, engine, 0, "-", "-", "-",
                                                            unit))
        return
    print("%-22s %-12s %-8s %6d %12.*f %12.*f %12.*f  %s" % (
        quantity, band, engine, len(errors), digits, max(errors), digits,
        percentile(errors, 0.95), digits, statistics.median(errors), unit))


def by_band(pairs):
    bands = {band: [] for band in BANDS}
    for latitude, error in pairs:
        bands[band_of(latitude)].append(error)
    return bands


def report(probe, engines, rng, args):
    print("%-22s %-12s %-8s %6s %12s %12s %12s  %s" % (
        "quantity", "band", "engine", "n", "max", "p95", "median", "unit"))

    directions = direction_samples(args.directions, rng)
    reference = [ephem_direction(sample) for sample in directions]
    for engine in engines:
        mine = probe_directions(probe, engine, directions)
        errors = by_band((sample[0], angle_between(ours, theirs))
                         for sample, ours, theirs in zip(directions, mine, reference))
        for band in BANDS:
            row("direction", band_name(band), engine, errors[band], "degrees", 5)

    days = solar_day_samples(args.day_step)
    reference = [ephem_solar_day(unix_seconds) for unix_seconds in days]
    for engine in engines:
        mine = probe_solar_days(probe, engine, days)
        row("declination", "all", engine,
            [abs(ours[0] - theirs[0]) for ours, theirs in zip(mine, reference)], "degrees", 5)
        row("equation of time", "all", engine,
            [abs(ours[1] - theirs[1]) * 60 for ours, theirs in zip(mine, reference)], "seconds", 2)

    place_days = rise_set_samples(args.latitude_step, args.day_step_rise_set, rng)
    disagreements = []
    quantities = (("sunrise", 0, "seconds", 2), ("sunset", 1, "seconds", 2),
                  ("noon", 2, "seconds", 2), ("noon elevation", 3, "degrees", 5),
                  ("sunrise bearing", 4, "degrees", 5), ("sunset bearing", 5, "degrees", 5))
    for rule, engines_of_rule in ((GEOMETRIC_RULE, engines), (DEFAULT_RULE, ("precise",))):
        reference = [ephem_daylight(sample, rule) for sample in place_days]
        for engine in engines_of_rule:
            mine = probe_rise_sets(probe, engine, place_days, rule)
            for kind, index, unit, digits in quantities:
                errors = by_band((sample[0], abs(ours[index] - theirs[index]))
                                 for sample, ours, theirs in zip(place_days, mine, reference)
                                 if ours[index] is not None and theirs[index] is not None and
                                 not (index == NOON_ELEVATION and rule == DEFAULT_RULE and
                                      theirs[index] < LOWEST_REFRACTED_NOON))
                for band in BANDS:
                    row("%s (%s)" % (kind, rule[:3]), band_name(band), engine, errors[band], unit,
                        digits)
                if index > 1:
                    continue
                for sample, ours, theirs in zip(place_days, mine, reference):
                    if (ours[index] is None) != (theirs[index] is None):
                        disagreements.append((rule, engine, kind, sample, ours[index],
                                              theirs[index]))
            for sample, ours, theirs in zip(place_days, mine, reference):
                if ours[6] != theirs[6]:
                    disagreements.append((rule, engine, "kind", sample, ours[6], theirs[6]))

    print()
    print("sunrise / sunset / kind disagreements over %d place-days and each rule:" %
          len(place_days))
    verdicts = [ephem_search_missed(sample, rule)
                for rule, engine, kind, sample, ours, theirs in disagreements]
    for rule, engines_of_rule in ((GEOMETRIC_RULE, engines), (DEFAULT_RULE, ("precise",))):
        for engine in engines_of_rule:
            dates = set(sample for (r, name, _, sample, _, _) in disagreements
                        if name == engine and r == rule)
            missed = set(sample for (r, name, _, sample, _, _), verdict in
                         zip(disagreements, verdicts) if name == engine and r == rule and verdict)
            print("  %-9s %-8s %d dates, of which %d where PyEphem's own altitudes (one-minute"
                  " steps) show a crossing its search stepped over" % (
                      rule, engine, len(dates), len(missed)))

    def shown(value):
        if value is None:
            return "none"
        return value if isinstance(value, str) else "at %.0f" % value

    for (rule, engine, kind, sample, ours, theirs), missed in list(
            zip(disagreements, verdicts))[:args.show]:
        latitude, longitude, year, day, offset_minutes = sample
        y, m, d = civil_date(year, day)
        verdict = "; PyEphem's search stepped over a crossing" if missed else ""
        print("  %-9s %-8s %-8s lat %6.2f lon %8.3f %04d-%02d-%02d UTC%+05.1f h: %s %s, PyEphem"
              " %s%s" % (rule, engine, kind, latitude, longitude, y, m, d, offset_minutes / 60,
                         engine, shown(ours), shown(theirs), verdict))
    if len(disagreements) > args.show:
        print("  ... and %d more" % (len(disagreements) - args.show))


# ---- astropy ----

# The periods of the engine's Earth orientation, as Unix seconds: before the IERS series, the
# series (1962-01-01 to 2022-11-29), after it (to the end of 2100).
PERIODS = (("1900-1961", -2208988800.0, -252460800.0),
           ("1962-2022", -252460800.0, 1669680000.0),
           ("2022-2100", 1669680000.0, 4133980800.0))
ASTROPY_BANDS = ((0, 30), (30, 50), (50, 65))


def astropy_modules():
    """astropy, offline: the IERS series it ships and no download; outside the series it warns
    and holds the series' edge values."""
    import warnings
    from astropy.utils import iers
    iers.conf.auto_download = False
    iers.conf.iers_degraded_accuracy = "warn"
    warnings.simplefilter("ignore")
    import astropy
    import astropy.units as units
    from astropy.coordinates import AltAz, EarthLocation, get_sun
    from astropy.time import Time
    return astropy, units, AltAz, EarthLocation, get_sun, Time


def astropy_elevations(places, unix_seconds):
    """astropy's sun seen from each (latitude, longitude, height) at each instant: (elevation,
    azimuth) in degrees, unrefracted."""
    astropy, units, AltAz, EarthLocation, get_sun, Time = astropy_modules()
    # By the UTC calendar and clock: astropy's "unix" format stretches the day of a leap second
    # over 86401 of its seconds, so that its 07:00 there would be 0.3 s late.
    epoch = datetime.datetime(1970, 1, 1)
    time = Time([(epoch + datetime.timedelta(seconds=seconds)).isoformat()
                 for seconds in unix_seconds], format="isot", scale="utc")
    location = EarthLocation.from_geodetic(lon=[p[1] for p in places] * units.deg,
                                           lat=[p[0] for p in places] * units.deg,
                                           height=[p[2] for p in places] * units.m)
    seen = get_sun(time).transform_to(AltAz(obstime=time, location=location,
                                            pressure=0 * units.hPa))
    return list(zip(seen.alt.deg, seen.az.deg))


def period_direction_samples(count, first, last, rng):
    return [(math.degrees(math.asin(rng.uniform(-1, 1))), rng.uniform(-180, 180),
             rng.uniform(first, last), rng.uniform(0, 2000)) for _ in range(count)]


def astropy_directions(samples):
    return astropy_elevations([(s[0], s[1], s[3]) for s in samples], [s[2] for s in samples])


def period_rise_set_samples(count, first, last, rng, polar=False):
    samples = []
    for _ in range(count):
        limit = 90 if polar else 65
        latitude = rng.uniform(-limit, limit)
        longitude = rng.uniform(-180, 180)
        date = datetime.datetime(1970, 1, 1) + datetime.timedelta(
            seconds=rng.uniform(first, last - 2 * DAY_SECONDS))
        offset_minutes = 60 * round(longitude / 15)
        day = (date.date() - datetime.date(date.year, 1, 1)).days
        samples.append((latitude, longitude, date.year, day, offset_minutes))
    return samples


def astropy_crossings(samples, times, steps=2):
    """astropy's crossing of the sun's centre through -0.8333 degrees nearest each time (Unix
    seconds): Newton's steps on astropy's own elevations a second apart, from a start within a
    second or so, each leaving far less than the last. None where the sun barely moves in
    elevation (a graze)."""
    places = [(s[0], s[1], 0.0) for s in samples]
    crossings = list(times)
    for _ in range(steps):
        known = [i for i, time in enumerate(crossings) if time is not None]
        at = astropy_elevations([places[i] for i in known], [crossings[i] for i in known])
        later = astropy_elevations([places[i] for i in known],
                                   [crossings[i] + 1.0 for i in known])
        for i, (elevation, _), (elevation_later, _) in zip(known, at, later):
            rate = elevation_later - elevation
            crossings[i] = (None if abs(rate) < 1e-5 else
                            crossings[i] - (elevation - RISE_SET_ELEVATION) / rate)
    return crossings


def astropy_report(probe, rng, args):
    astropy = astropy_modules()[0]
    print("The precise engine with its defaults against astropy %s (IERS EOP 14 C04, offline)" %
          astropy.__version__)
    print("%-22s %-12s %-8s %6s %12s %12s %12s  %s" % (
        "quantity", "band", "period", "n", "max", "p95", "median", "unit"))
    for period, first, last in PERIODS:
        samples = period_direction_samples(args.astropy_directions, first, last, rng)
        mine = probe_directions(probe, "precise", samples, dut1="")
        theirs = astropy_directions(samples)
        errors = [angle_between(ours, reference) * 3600 for ours, reference in zip(mine, theirs)]
        row("direction", "all", period, errors, "arcseconds", 3)
    for period, first, last in PERIODS:
        samples = period_rise_set_samples(args.astropy_rise_sets, first, last, rng)
        mine = probe_rise_sets(probe, "precise", samples, GEOMETRIC_RULE, dut1="")
        for kind, index in (("sunrise", 0), ("sunset", 1)):
            chosen = [(sample, ours[index]) for sample, ours in zip(samples, mine)
                      if ours[index] is not None]
            crossings = astropy_crossings([c[0] for c in chosen], [c[1] for c in chosen])
            bands = {band: [] for band in ASTROPY_BANDS}
            for (sample, ours), reference in zip(chosen, crossings):
                if reference is not None:
                    bands[band_of(sample[0])].append(abs(ours - reference))
            for band in ASTROPY_BANDS:
                row("%s (geo)" % kind, band_name(band), period, bands[band], "seconds", 3)
    print()


# ---- the reference table for the unit tests ----

def case(latitude, longitude, year, month, day, offset_hours):
    day_of_year = (datetime.date(year, month, day) - datetime.date(year, 1, 1)).days
    return (latitude, longitude, year, day_of_year, round(offset_hours * 60))


# Real days whose daylight crosses midnight, starts the day before, has two sunsets, or lies at a
# polar edge, in both hemispheres; each in the order the tests name them.
CASES = (
    ("Fairbanks 2026-06-21, AKDT: the sunset after midnight",
     case(64.84, -147.72, 2026, 6, 21, -8)),
    ("Longyearbyen 2026-08-25, CEST: two sunsets, the evening one its own",
     case(78.22, 15.65, 2026, 8, 25, 2)),
    ("67.5N 113.522W 2026-07-13 at -8 h: a sunset before the sunrise",
     case(67.5, -113.522, 2026, 7, 13, -8)),
    ("66N 12.37W 2026-06-11 at -1 h: the polar day's edge",
     case(66.0, -12.37, 2026, 6, 11, -1)),
    ("Toronto 2026-06-21 in UTC: the sunset after midnight UTC",
     case(43.6, -79.3, 2026, 6, 21, 0)),
    ("Nuuk 2026-06-01, WGST: the sunset after midnight",
     case(64.18, -51.72, 2026, 6, 1, -2)),
    ("Reykjavik 2026-06-21, GMT: the sunset after midnight",
     case(64.15, -21.94, 2026, 6, 21, 0)),
    ("McMurdo 2026-10-24, NZDT: the polar day's edge in the south",
     case(-77.85, 166.67, 2026, 10, 24, 13)),
    ("McMurdo 2026-02-20, NZDT: the sun up at midnight in the south",
     case(-77.85, 166.67, 2026, 2, 20, 13)),
    ("Ushuaia 2026-12-21, ART: a long southern day",
     case(-54.8, -68.3, 2026, 12, 21, -3)),
    ("Tromso 2026-05-17 at +2 h: the last sunsets before the midnight sun",
     case(69.65, 18.96, 2026, 5, 17, 2)),
    ("67.5N 113.522W 2026-07-14 at -7:30: the date begins with the sun up (default rule)",
     case(67.5, -113.522, 2026, 7, 14, -7.5)),
    ("68S 140E 2026-01-15 at +9:30: the date begins with the sun up (geometric rule)",
     case(-68.0, 140.0, 2026, 1, 15, 9.5)),
    ("Tromso 2026-11-27 at +1 h: polar night",
     case(69.65, 18.96, 2026, 11, 27, 1)),
    ("Tromso 2026-05-18 at +2 h: the last sunrise before the midnight sun",
     case(69.65, 18.96, 2026, 5, 18, 2)),
    ("Tromso 2026-07-26 at +2 h: the first sunrise after the midnight sun",
     case(69.65, 18.96, 2026, 7, 26, 2)),
    ("Tromso 2026-01-15 at +1 h: the first sunrise after the polar night",
     case(69.65, 18.96, 2026, 1, 15, 1)),
    ("Murmansk 2026-01-10 at +3 h: the polar night's last day by the limb",
     case(68.97, 33.08, 2026, 1, 10, 3)),
    ("Longyearbyen 2026-08-24 at +2 h: up all day, though the sun sets after its midnight",
     case(78.22, 15.65, 2026, 8, 24, 2)),
    ("58N 12.37W 2026-05-28 at -4 h: two sunrises on the date, the first its own",
     case(58.0, -12.37, 2026, 5, 28, -4)),
    ("58N 12.37W 2026-07-07 at -4 h: a sunrise just before midnight",
     case(58.0, -12.37, 2026, 7, 7, -4)),
    ("58N 12.37W 2026-07-08 at -4 h: no sunrise, the day before's daylight ends on it",
     case(58.0, -12.37, 2026, 7, 8, -4)),
    ("58N 12.37W 2026-07-09 at -4 h: a sunrise just after midnight",
     case(58.0, -12.37, 2026, 7, 9, -4)),
    ("67.5N 113.522W 2026-07-12 at -7:45: up all day, though the sun sets after its midnight",
     case(67.5, -113.522, 2026, 7, 12, -7.75)),
    ("67.5N 113.522W 2026-07-13 at -7:45: up since the day before, the sunset within it",
     case(67.5, -113.522, 2026, 7, 13, -7.75)),
    ("67.5N 113.522W 2026-07-14 at -8 h: the day before's daylight ends on it",
     case(67.5, -113.522, 2026, 7, 14, -8)),
)

def write_reference(path, rng):
    directions = direction_samples(48, rng)
    days = solar_day_samples(1523)
    place_days = rise_set_samples(15, 46, rng)
    lines = [
        "// PyEphem %s's sun (pressure 0, the sun's centre; the default rule's tables in the" %
        ephem.__version__,
        "// standard air, the upper limb), for the sweep of",
        "// reference_sweep_test.cpp. Generated by",
        "//   /usr/bin/python3 bench/accuracy/accuracy.py --reference tests/precise/pyephem_reference.h",
        "#pragma once",
        "",
        "#include \"meridane/types.hpp\"",
        "",
        "namespace meridane::precise::reference {",
        "",
        "// Degrees and metres; the instant in Unix seconds (UTC).",
        "struct DirectionRow {",
        "  double latitude, longitude, unix_seconds, height;",
        "  double elevation, bearing;",
        "};",
        "",
        "inline constexpr DirectionRow kDirections[] = {",
    ]
    for sample in directions:
        elevation, bearing = ephem_direction(sample)
        lines.append("    {%.10f, %.10f, %.6f, %.3f, %.10f, %.10f}," % (sample + (elevation,
                                                                               bearing)))
    lines += [
        "};",
        "",
        "// Declination in degrees, equation of time in minutes.",
        "struct SolarDayRow {",
        "  double unix_seconds;",
        "  double declination, equation_of_time;",
        "};",
        "",
        "inline constexpr SolarDayRow kSolarDays[] = {",
    ]
    for unix_seconds in days:
        declination, equation_of_time = ephem_solar_day(unix_seconds)
        lines.append("    {%.6f, %.10f, %.10f}," % (unix_seconds, declination, equation_of_time))
    lines += [
        "};",
        "",
        "// Dates' daylights (see meridane::RiseSetDay), placed by the daylight rule on PyEphem's",
        "// own crossings: the kind; the sunrise within the local date and the sunset that ends its",
        "// daylight (or, for sets_only, the one within it), 0 where the kind has none; the transit",
        "// nearest 12:00, in Unix seconds; the elevation at noon and the bearings at sunrise and",
        "// sunset in degrees. The geometric rule is the centre at %.4f degrees without" %
        RISE_SET_ELEVATION,
        "// refraction, the default rule the upper limb on the horizon, refracted at its own",
        "// elevation at %g hPa and %g C (PyEphem's refraction)." %
        (STANDARD_PRESSURE, STANDARD_TEMPERATURE),
        "struct RiseSetRow {",
        "  double latitude, longitude;",
        "  int year;",
        "  unsigned month, day;",
        "  int offset_minutes;",
        "  Daylight kind;",
        "  double sunrise, sunset;",
        "  double noon, noon_elevation, sunrise_bearing, sunset_bearing;",
        "};",
        "",
    ]

    def rise_set_rows(samples, rule):
        rows = []
        for sample in samples:
            latitude, longitude, year, day, offset_minutes = sample
            y, m, d = civil_date(year, day)
            rise, set_, noon, noon_elevation, rise_bearing, set_bearing, kind = ephem_daylight(
                sample, rule)
            if kind != "rises_and_sets" and ephem_search_missed(sample, rule):
                continue  # a graze PyEphem's search stepped over: no reference for it
            rows.append("    {%.4f, %.10f, %d, %d, %d, %d, Daylight::%s, %.6f, %.6f, %.6f, %.6f,"
                        " %.6f, %.6f}," % (
                            latitude, longitude, y, m, d, offset_minutes, kind, rise or 0,
                            set_ or 0, noon, noon_elevation, rise_bearing or 0, set_bearing or 0))
        return rows

    lines.append("// The geometric rule over a grid of latitudes and dates of 2026.")
    lines.append("inline constexpr RiseSetRow kRiseSets[] = {")
    lines += rise_set_rows(place_days, GEOMETRIC_RULE)
    lines += ["};", "", "// The default rule over the same grid.",
              "inline constexpr RiseSetRow kDefaultRiseSets[] = {"]
    lines += rise_set_rows(place_days, DEFAULT_RULE)
    lines += ["};", "",
              "// The days people asked about, by the geometric rule, then by the default rule:"]
    for name, sample in CASES:
        lines.append("//   %s" % name)
    lines.append("inline constexpr RiseSetRow kGeometricCases[] = {")
    lines += rise_set_rows([sample for _, sample in CASES], GEOMETRIC_RULE)
    lines += ["};", "", "inline constexpr RiseSetRow kDefaultCases[] = {"]
    lines += rise_set_rows([sample for _, sample in CASES], DEFAULT_RULE)
    lines += ["};", "", "}  // namespace meridane::precise::reference", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def write_astropy_reference(path, probe, rng):
    astropy = astropy_modules()[0]
    _, first, last = PERIODS[1]
    directions = period_direction_samples(96, first, last, rng)
    seen = astropy_directions(directions)
    place_days = period_rise_set_samples(48, first, last, rng)
    mine = probe_rise_sets(probe, "precise", place_days, GEOMETRIC_RULE, dut1="")
    starts = [[ours[index] for ours in mine] for index in (0, 1)]
    crossings = []
    for index in (0, 1):
        known = [i for i, start in enumerate(starts[index]) if start is not None]
        found = astropy_crossings([place_days[i] for i in known], [starts[index][i] for i in known])
        crossing = [None] * len(place_days)
        for i, time in zip(known, found):
            crossing[i] = time
        crossings.append(crossing)
    lines = [
        "// astropy %s's sun within the IERS EOP 14 C04 series (1962-2022), with the series it" %
        astropy.__version__,
        "// ships and nothing downloaded: get_sun's apparent place, to AltAz at pressure 0;",
        "// for sunrise and sunset, the sun's centre at %.4f degrees, found by Newton's steps on"
        % RISE_SET_ELEVATION,
        "// astropy's elevations (started from the engine's crossing). For",
        "// astropy_reference_test.cpp. Generated by",
        "//   /usr/bin/python3 bench/accuracy/accuracy.py --probe build/accuracy_probe",
        "//     --astropy-reference tests/precise/astropy_reference.h  (one line)",
        "#pragma once",
        "",
        "namespace meridane::precise::astropy {",
        "",
        "// Degrees and metres; the instant in Unix seconds (UTC).",
        "struct DirectionRow {",
        "  double latitude, longitude, unix_seconds, height;",
        "  double elevation, bearing;",
        "};",
        "",
        "inline constexpr DirectionRow kDirections[] = {",
    ]
    for sample, (elevation, azimuth) in zip(directions, seen):
        lines.append("    {%.10f, %.10f, %.6f, %.3f, %.10f, %.10f}," % (
            sample + (elevation, azimuth % 360)))
    lines += [
        "};",
        "",
        "// A local date at a fixed offset (minutes east of UTC) and astropy's sunrise and sunset",
        "// of its daylight, Unix seconds (0 where there is none to compare).",
        "struct RiseSetRow {",
        "  double latitude, longitude;",
        "  int year;",
        "  unsigned month, day;",
        "  int offset_minutes;",
        "  double sunrise, sunset;",
        "};",
        "",
        "inline constexpr RiseSetRow kRiseSets[] = {",
    ]
    for sample, rise, set_ in zip(place_days, crossings[0], crossings[1]):
        latitude, longitude, year, day, offset_minutes = sample
        y, m, d = civil_date(year, day)
        lines.append("    {%.4f, %.10f, %d, %d, %d, %d, %.6f, %.6f}," % (
            latitude, longitude, y, m, d, offset_minutes, rise or 0, set_ or 0))
    lines += ["};", "", "}  // namespace meridane::precise::astropy", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


# The Sky's shape: one instant, a field of places all over the Earth at one height, within the
# IERS series so that the engine's defaults are astropy's.
SKY_INSTANTS = (("1972-06-21T12:00:00", 0.0),
                ("2016-12-31T23:59:59.500000", 1500.0),
                ("2021-09-22T19:21:00", 8848.0))
SKY_LATITUDES = (-89.9, -66.56, -45.0, -23.44, 0.0, 12.3, 43.6, 66.56, 89.9)
SKY_LONGITUDES = (-179.9, -79.3, 0.0, 10.0, 151.2)


def write_astropy_sky(path):
    astropy = astropy_modules()[0]
    epoch = datetime.datetime(1970, 1, 1)
    lines = [
        "// astropy %s's sun from a field of places at each of a few instants (the IERS EOP 14"
        % astropy.__version__,
        "// C04 series, as it ships, nothing downloaded): get_sun's apparent place, to AltAz at",
        "// pressure 0. For sky_test.cpp. Generated by",
        "//   /usr/bin/python3 bench/accuracy/accuracy.py",
        "//     --astropy-sky tests/precise/astropy_sky_reference.h  (one line)",
        "#pragma once",
        "",
        "namespace meridane::precise::astropy_sky {",
        "",
        "// Degrees and metres; the instant in Unix seconds (UTC), the height the same for every",
        "// place of an instant.",
        "struct SkyRow {",
        "  double unix_seconds, height;",
        "  double latitude, longitude;",
        "  double elevation, bearing;",
        "};",
        "",
        "inline constexpr SkyRow kSkyRows[] = {",
    ]
    for text, height in SKY_INSTANTS:
        moment = datetime.datetime.fromisoformat(text)
        unix_seconds = (moment - epoch).total_seconds()
        places = [(latitude, longitude, height) for latitude in SKY_LATITUDES
                  for longitude in SKY_LONGITUDES]
        seen = astropy_elevations(places, [unix_seconds] * len(places))
        for (latitude, longitude, _), (elevation, azimuth) in zip(places, seen):
            lines.append("    {%.6f, %.1f, %.2f, %.1f, %.10f, %.10f}," % (
                unix_seconds, height, latitude, longitude, elevation, azimuth % 360))
    lines += ["};", "", "}  // namespace meridane::precise::astropy_sky", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", help="the engines' probe program (build/accuracy_probe)")
    parser.add_argument("--reference", help="write the unit tests' reference table here instead")
    parser.add_argument("--astropy-reference",
                        help="write the unit tests' table of astropy's values here instead")
    parser.add_argument("--astropy-sky",
                        help="write the Sky test's table of astropy's values here instead")
    parser.add_argument("--astropy-directions", type=int, default=6000,
                        help="directions against astropy in each period")
    parser.add_argument("--astropy-rise-sets", type=int, default=1500,
                        help="place-days against astropy in each period")
    parser.add_argument("--directions", type=int, default=20000)
    parser.add_argument("--day-step", type=int, default=1, help="days between solar-day samples")
    parser.add_argument("--latitude-step", type=int, default=2)
    parser.add_argument("--day-step-rise-set", type=int, default=4)
    parser.add_argument("--show", type=int, default=20, help="disagreements listed")
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    if args.reference:
        write_reference(args.reference, rng)
        return
    if args.astropy_sky:
        write_astropy_sky(args.astropy_sky)
        return
    if not args.probe:
        parser.error("--probe is needed for the comparison")
    if args.astropy_reference:
        write_astropy_reference(args.astropy_reference, args.probe, rng)
        return
    # astropy's samples from a generator of their own, so that PyEphem's stay as they were.
    astropy_report(args.probe, random.Random(args.seed + 1), args)
    print("Meridane against PyEphem %s (pressure 0, the sun's centre; the precise engine at"
          " dut1 = 0)" % ephem.__version__)
    report(args.probe, ENGINES, rng, args)


if __name__ == "__main__":
    main()
