"""examples/fleet.py: a fleet of sites on Dask's distributed scheduler, each row the very row of
the same computation in one process; on a LocalCluster of its own and on a running scheduler."""

import importlib.util
import os
import pathlib
import signal
import subprocess

import pytest

SECONDS = 240
EXAMPLE = pathlib.Path(os.environ["MERIDANE_SOURCE_DIR"], "examples", "fleet.py")


def _example():
    found = importlib.util.spec_from_file_location("fleet", EXAMPLE)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def _run(*arguments):
    """The example's output, run as a user runs it; it and every process it started are ended."""
    process = subprocess.Popen([os.environ["MERIDANE_PYTHON"], str(EXAMPLE), *arguments],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                               start_new_session=True)
    try:
        output, errors = process.communicate(timeout=SECONDS)
    finally:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()
    assert process.returncode == 0, errors
    return output.splitlines()


def test_twenty_sites_on_two_workers_give_the_rows_of_one_process():
    fleet = _example()
    lines = _run("--sites", "20", "--year", "2026", "--workers", "2")
    assert lines[0] == ",".join(fleet.COLUMNS)
    sites = fleet.land_sites(20)
    # Both hemispheres, the tropics to beyond the polar circle.
    assert min(site[1] for site in sites) < -40 and max(site[1] for site in sites) > 66
    assert lines[1:] == [fleet.site_row(site, 2026, numthreads=4) for site in sites]


def test_a_running_scheduler_takes_the_sites_of_a_csv_file(tmp_path):
    distributed = pytest.importorskip("distributed")
    fleet = _example()
    sites = tmp_path / "sites.csv"
    sites.write_text("name,latitude,longitude\nQuito,-0.1807,-78.4678\nTromso,69.6492,18.9553\n",
                     encoding="utf-8")
    # A scheduler and a worker of this process, reached over TCP as a cluster's would be.
    with distributed.LocalCluster(n_workers=1, threads_per_worker=2, processes=False,
                                  protocol="tcp", host="127.0.0.1",
                                  dashboard_address=None) as cluster:
        lines = _run("--sites-csv", str(sites), "--year", "2024", "--scheduler",
                     cluster.scheduler_address)
    assert lines[1:] == [fleet.site_row(site, 2024) for site in fleet.csv_sites(sites)]


def test_refuses_a_year_beyond_the_engines():
    process = subprocess.run([os.environ["MERIDANE_PYTHON"], str(EXAMPLE), "--sites", "1",
                              "--year", "2101"], capture_output=True, text=True, timeout=SECONDS,
                             check=False)
    assert process.returncode == 2 and "--year" in process.stderr
