#!/usr/bin/python3
"""examples/fleet.py's fleet on Dask: sites per second with 1, 2 and 4 workers of a LocalCluster
(one thread each), each site a year of one-minute tracker angles; the cluster's start-up is timed
apart from the sites' work.

    PYTHONPATH=build/python /usr/bin/python3 bench/fleet_bench.py   (make bench runs it)
"""

import importlib.util
import os
import time

SITES = 16
YEAR = 2026
WORKERS = (1, 2, 4)


def main():
    from dask.distributed import Client, LocalCluster

    found = importlib.util.spec_from_file_location(
        "fleet", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples",
                              "fleet.py"))
    fleet = importlib.util.module_from_spec(found)
    found.loader.exec_module(fleet)
    sites = fleet.land_sites(SITES)
    print("fleet_bench: %d sites, a year of one-minute steps each (%d positions a site), on %d "
          "cores" % (SITES, len(fleet.year_of_minutes(YEAR)), os.cpu_count()))
    start = time.perf_counter()
    fleet.site_row(sites[0], YEAR)
    print("  one site in one process, one thread:  %6.2f s" % (time.perf_counter() - start))
    for workers in WORKERS:
        start = time.perf_counter()
        with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                          dashboard_address=None) as cluster, Client(cluster) as client:
            client.wait_for_workers(workers)
            started = time.perf_counter()
            fleet.fleet_rows(sites, YEAR, client)
            spent = time.perf_counter() - started
        print("  %d worker%s: %6.2f sites a second (%.2f s for the sites, %.2f s the cluster's "
              "start and stop)" % (workers, "" if workers == 1 else "s", SITES / spent, spent,
                                   time.perf_counter() - start - spent))


if __name__ == "__main__":
    main()
