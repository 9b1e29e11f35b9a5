#!/usr/bin/python3
"""Meridane's engines against PyEphem, an independent solar theory.

Three comparisons, each printed as max / p95 / median per latitude band:
  direction    random instants of 1950-2049 at random places (heights 0-2000 m): the angle
               between the two directions of the sun's centre, unrefracted;
  solar day    every day of 1950-2049 at 12:00 UTC: the declination and the equation of time;
  rise / set   a grid of latitudes and the days of 2026 (the local civil day at the zone of the
               longitude): the times the sun's centre crosses -0.8333 degrees, and the days on
               which the two disagree whether the sun rises (or sets) at all.

The engines' numbers come from the probe program (bench/accuracy/probe.cpp), one process driven
through its standard input. PyEphem is set to no refraction (pressure 0) and the sun's centre.

  /usr/bin/python3 bench/accuracy/accuracy.py --probe build/accuracy_probe
  /usr/bin/python3 bench/accuracy/accuracy.py --reference tests/precise/pyephem_reference.h
The second form writes the small table of PyEphem values that the unit tests sweep, so that
`make test` needs no Python.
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
# PyEphem counts days from 1899-12-31 12:00 UT; the Unix epoch is this many of them later.
UNIX_EPOCH_IN_EPHEM_DAYS = 25567.5
DAY_SECONDS = 86400.0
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


def ephem_crossing(site, start, rising):
    site.date = start
    try:
        if rising:
            found = site.next_rising(ephem.Sun(), use_center=True)
        else:
            found = site.next_setting(ephem.Sun(), use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    return unix_seconds_of(found) if found < start + 1 else None


def ephem_rise_set(sample):
    latitude, longitude, year, day, offset_minutes = sample
    y, m, d = civil_date(year, day)
    midnight = ephem.Date("%d/%d/%d" % (y, m, d)) - offset_minutes * ephem.minute
    site = observer(latitude, longitude, 0, 0)
    site.horizon = math.radians(RISE_SET_ELEVATION)
    return ephem_crossing(site, midnight, True), ephem_crossing(site, midnight, False)


def ephem_sampled_crossings(sample):
    """Whether PyEphem's own altitudes of the sun's centre, at one-minute steps over the local
    day, cross the elevation upward and downward: the check on its rise and set search, which
    can step over a graze."""
    latitude, longitude, year, day, offset_minutes = sample
    y, m, d = civil_date(year, day)
    midnight = ephem.Date("%d/%d/%d" % (y, m, d)) - offset_minutes * ephem.minute
    site = observer(latitude, longitude, 0, 0)
    above = []
    for minute in range(1441):
        site.date = midnight + minute * ephem.minute
        above.append(math.degrees(ephem.Sun(site).alt) > RISE_SET_ELEVATION)
    pairs = list(zip(above, above[1:]))
    return (False, True) in pairs, (True, False) in pairs


def ephem_search_missed(sample, found):
    """Whether PyEphem's search found no crossing of a kind that its own altitudes show."""
    sampled = ephem_sampled_crossings(sample)
    return any(crossing is None and shown for crossing, shown in zip(found, sampled))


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


def probe_directions(probe, engine, samples):
    requests = ["sun %s %.10f %.10f %.6f %.3f" % ((engine,) + sample) for sample in samples]
    return [tuple(map(float, answer.split())) for answer in probe_answers(probe, requests)]


def probe_solar_days(probe, engine, samples):
    requests = ["day %s %.6f" % (engine, unix_seconds) for unix_seconds in samples]
    return [tuple(map(float, answer.split())) for answer in probe_answers(probe, requests)]


def probe_rise_sets(probe, engine, samples):
    requests = []
    for latitude, longitude, year, day, offset_minutes in samples:
        y, m, d = civil_date(year, day)
        requests.append("riseset %s %.10f %.10f %d %d %d %d %.4f" % (
            engine, latitude, longitude, y, m, d, offset_minutes, RISE_SET_ELEVATION))
    answers = []
    for answer in probe_answers(probe, requests):
        rise, set_, _ = answer.split()
        answers.append((None if rise == "none" else float(rise),
                        None if set_ == "none" else float(set_)))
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
    reference = [ephem_rise_set(sample) for sample in place_days]
    disagreements = []
    for engine in engines:
        mine = probe_rise_sets(probe, engine, place_days)
        for kind, index in (("sunrise", 0), ("sunset", 1)):
            errors = by_band((sample[0], abs(ours[index] - theirs[index]))
                             for sample, ours, theirs in zip(place_days, mine, reference)
                             if ours[index] is not None and theirs[index] is not None)
            for band in BANDS:
                row(kind, band_name(band), engine, errors[band], "seconds", 2)
            for sample, ours, theirs in zip(place_days, mine, reference):
                if (ours[index] is None) != (theirs[index] is None):
                    disagreements.append((engine, kind, sample, ours[index], theirs[index]))

    print()
    print("rise / no-rise disagreements over %d place-days (sunrise and sunset apart):" %
          len(place_days))
    verdicts = []
    for engine, kind, sample, ours, theirs in disagreements:
        shown = ephem_sampled_crossings(sample)[0 if kind == "sunrise" else 1]
        verdicts.append(theirs is None and shown)
    for engine in engines:
        mine = [verdict for (name, _, _, _, _), verdict in zip(disagreements, verdicts)
                if name == engine]
        print("  %-8s %d, of which %d where PyEphem's own altitudes (one-minute steps) show the"
              " crossing its search stepped over" % (engine, len(mine), sum(mine)))
    for (engine, kind, sample, ours, theirs), missed in list(zip(disagreements,
                                                                  verdicts))[:args.show]:
        latitude, longitude, year, day, offset_minutes = sample
        y, m, d = civil_date(year, day)
        verdict = "; PyEphem's search stepped over it" if missed else ""
        print("  %-8s %-8s lat %6.2f lon %8.3f %04d-%02d-%02d UTC%+05.1f h: %s %s, PyEphem %s%s" % (
            engine, kind, latitude, longitude, y, m, d, offset_minutes / 60, engine,
            "none" if ours is None else "at %.0f" % ours,
            "none" if theirs is None else "at %.0f" % theirs, verdict))
    if len(disagreements) > args.show:
        print("  ... and %d more" % (len(disagreements) - args.show))


# ---- the reference table for the unit tests ----

def write_reference(path, rng):
    directions = direction_samples(48, rng)
    days = solar_day_samples(1523)
    place_days = rise_set_samples(15, 46, rng)
    lines = [
        "// PyEphem %s's sun (pressure 0, the sun's centre), for the sweep of" % ephem.__version__,
        "// reference_sweep_test.cpp. Generated by",
        "//   /usr/bin/python3 bench/accuracy/accuracy.py --reference tests/precise/pyephem_reference.h",
        "#pragma once",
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
        "// The crossings of %.4f degrees within the local day, Unix seconds; rises and sets say" %
        RISE_SET_ELEVATION,
        "// whether there is one.",
        "struct RiseSetRow {",
        "  double latitude, longitude;",
        "  int year;",
        "  unsigned month, day;",
        "  int offset_minutes;",
        "  bool rises;",
        "  double sunrise;",
        "  bool sets;",
        "  double sunset;",
        "};",
        "",
        "inline constexpr RiseSetRow kRiseSets[] = {",
    ]
    for sample in place_days:
        latitude, longitude, year, day, offset_minutes = sample
        y, m, d = civil_date(year, day)
        rise, set_ = ephem_rise_set(sample)
        if (rise is None or set_ is None) and ephem_search_missed(sample, (rise, set_)):
            continue  # a graze PyEphem's search stepped over: no reference for it
        lines.append("    {%.4f, %.10f, %d, %d, %d, %d, %s, %.6f, %s, %.6f}," % (
            latitude, longitude, y, m, d, offset_minutes, "true" if rise is not None else "false",
            rise or 0, "true" if set_ is not None else "false", set_ or 0))
    lines += ["};", "", "}  // namespace meridane::precise::reference", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", help="the engines' probe program (build/accuracy_probe)")
    parser.add_argument("--reference", help="write the unit tests' reference table here instead")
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
    if not args.probe:
        parser.error("--probe is needed for the comparison")
    print("Meridane against PyEphem %s (pressure 0, the sun's centre)" % ephem.__version__)
    report(args.probe, ENGINES, rng, args)


if __name__ == "__main__":
    main()
