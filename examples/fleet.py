#!/usr/bin/python3
"""A fleet of solar sites on Dask: for each site a year of one-minute single-axis tracker angles,
and the tracker's and a fixed-tilt panel's cosine of incidence summed over the daylight minutes
(the sun's direct light each would catch, in sun-minutes), one task per site on Dask's
distributed scheduler. Prints one CSV row per site, in the order of the sites.

    examples/fleet.py --sites 20 --year 2026 --workers 4
    examples/fleet.py --sites-csv sites.csv --year 2026 --scheduler tcp://10.0.0.5:8786

The sites are spread over the land (deterministically: the same N sites every run), or read from
a CSV file with the columns name, latitude, longitude (degrees, north and east positive). Without
--scheduler the script starts a LocalCluster of --workers worker processes on this machine (one
thread each: the sites are the parallel work) and stops it at the end; with --scheduler it uses
a running scheduler and its workers, which need the meridane package installed.

The tracker: a level axis heading south (north-south rows), limits of 60 degrees either way,
backtracking at a ground coverage ratio of 0.35. The fixed panel: tilted by the latitude toward
the equator, held still (a tracker whose limits are both 0). The sun: Meridane's precise engine,
apparent, in pvlib's default air; a minute is daylight while the sun's centre is above the
horizon (pvlib's rule).
"""

import argparse
import csv
import sys

import numpy as np

import meridane

# Regions that are land throughout (degrees: south, north, west, east), for sites spread over the
# continents in both hemispheres.
LAND = [
    ("Sahara", 18.0, 30.0, -10.0, 30.0),
    ("Great Plains", 33.0, 47.0, -104.0, -92.0),
    ("Outback", -30.0, -20.0, 120.0, 145.0),
    ("Siberia", 55.0, 68.0, 70.0, 120.0),
    ("Amazonia", -12.0, -2.0, -70.0, -52.0),
    ("Kalahari", -28.0, -18.0, 17.0, 27.0),
    ("Deccan", 14.0, 24.0, 74.0, 82.0),
    ("Gobi", 40.0, 46.0, 95.0, 110.0),
    ("Pampas", -38.0, -30.0, -65.0, -58.0),
    ("Canadian Shield", 50.0, 60.0, -100.0, -75.0),
    ("Central Europe", 45.0, 52.0, 2.0, 25.0),
    ("Arabia", 18.0, 28.0, 42.0, 55.0),
    ("Mexican Plateau", 20.0, 28.0, -106.0, -100.0),
    ("Patagonia", -48.0, -40.0, -71.0, -66.0),
    ("Lapland", 64.0, 69.0, 18.0, 28.0),
    ("Iranian Plateau", 28.0, 36.0, 50.0, 60.0),
]
TRACKER = dict(axis_tilt=0, axis_azimuth=180, max_angle=60, backtrack=True, gcr=0.35)
COLUMNS = ("site", "latitude", "longitude", "daylight_minutes", "tracker_cosine_sum",
           "fixed_cosine_sum")


def halton(index, base):
    """The index-th number of van der Corput's sequence in the base, in [0, 1)."""
    value, fraction = 0.0, 1.0 / base
    while index > 0:
        index, digit = divmod(index, base)
        value += digit * fraction
        fraction /= base
    return value


def land_sites(count):
    """count sites spread over the LAND regions: round the regions in turn, each region's sites
    spread over it by a Halton sequence."""
    sites = []
    for number in range(count):
        name, south, north, west, east = LAND[number % len(LAND)]
        turn = number // len(LAND) + 1
        latitude = south + (north - south) * halton(turn, 2)
        longitude = west + (east - west) * halton(turn, 3)
        sites.append(("%s %d" % (name, turn), round(latitude, 4), round(longitude, 4)))
    return sites


def csv_sites(path):
    with open(path, newline="", encoding="utf-8") as source:
        return [(row["name"], float(row["latitude"]), float(row["longitude"]))
                for row in csv.DictReader(source)]


def year_of_minutes(year):
    start = np.datetime64("%04d-01-01T00:00" % year, "m")
    end = np.datetime64("%04d-01-01T00:00" % (year + 1), "m")
    return np.arange(start, end, np.timedelta64(1, "m"))


def site_row(site, year, numthreads=1):
    """One site's row: its year of minutes, the tracker's and the fixed panel's sums."""
    name, latitude, longitude = site
    sun = meridane.solar_position(year_of_minutes(year), latitude, longitude,
                                  numthreads=numthreads)
    zenith, azimuth = sun["apparent_zenith"], sun["azimuth"]
    daylight = zenith <= 90
    tracker = meridane.singleaxis(zenith, azimuth, **TRACKER, numthreads=numthreads)
    equator = 180 if latitude >= 0 else 0
    fixed = meridane.singleaxis(zenith, azimuth, axis_tilt=abs(latitude), axis_azimuth=equator,
                                max_angle=(0, 0), backtrack=False, numthreads=numthreads)
    # The direct light a panel catches goes with the cosine of incidence, none from behind.
    tracker_sum = np.clip(np.cos(np.radians(tracker["aoi"][daylight])), 0, None).sum()
    fixed_sum = np.clip(np.cos(np.radians(fixed["aoi"][daylight])), 0, None).sum()
    return "%s,%.4f,%.4f,%d,%.3f,%.3f" % (name, latitude, longitude, int(daylight.sum()),
                                         tracker_sum, fixed_sum)


def fleet_rows(sites, year, client):
    """The rows of all sites, one task each on the client's cluster, in the order of the sites."""
    futures = client.map(site_row, sites, year=year, pure=False)
    return client.gather(futures)


def arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sites", type=int, help="the number of sites spread over the land "
                        "(with --sites-csv: at most that many of the file's)")
    parser.add_argument("--sites-csv", help="a CSV file of sites: name, latitude, longitude")
    parser.add_argument("--year", type=int, required=True, help="the year, 1900 to 2100")
    parser.add_argument("--workers", type=int, default=2,
                        help="the LocalCluster's worker processes (default 2)")
    parser.add_argument("--scheduler", help="the address of a running Dask scheduler "
                        "(tcp://host:8786) in place of a LocalCluster")
    options = parser.parse_args(argv)
    if options.sites is None and options.sites_csv is None:
        parser.error("give --sites N or --sites-csv FILE")
    if options.sites is not None and options.sites < 1:
        parser.error("--sites: at least 1")
    if options.workers < 1:
        parser.error("--workers: at least 1")
    if not 1900 <= options.year <= 2100:
        parser.error("--year: the precise engine's years are 1900 to 2100")
    return options


def main(argv=None):
    options = arguments(sys.argv[1:] if argv is None else argv)
    sites = csv_sites(options.sites_csv) if options.sites_csv else land_sites(options.sites)
    if options.sites_csv and options.sites is not None:
        sites = sites[:options.sites]
    from dask.distributed import Client, LocalCluster  # only where the fleet runs

    if options.scheduler:
        with Client(options.scheduler) as client:
            rows = fleet_rows(sites, options.year, client)
    else:
        with LocalCluster(n_workers=options.workers, threads_per_worker=1, processes=True,
                          dashboard_address=None) as cluster, Client(cluster) as client:
            rows = fleet_rows(sites, options.year, client)
    print(",".join(COLUMNS))
    for row in rows:
        print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main())
