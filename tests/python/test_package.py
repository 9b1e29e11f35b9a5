"""The package as a user meets it: its version, installed by `cmake --install` (make install)
where python3 finds it with the prefix's folder on PYTHONPATH, its help in pvlib's words, and its
loops run with Python's lock released."""

import os
import pathlib
import pydoc
import subprocess
import sys
import threading
import time

import numpy as np
import pandas as pd

import meridane

SECONDS = 120


def test_the_version_is_the_librarys():
    completed = subprocess.run([os.environ["MERIDANE_BINARY"], "--version"], capture_output=True,
                               text=True, timeout=SECONDS, check=True)
    assert completed.stdout.strip() == "meridane " + meridane.__version__
    header = pathlib.Path(os.environ["MERIDANE_BUILD_DIR"], "include/meridane/version.hpp")
    assert 'version[] = "%s"' % meridane.__version__ in header.read_text()


def test_installs_where_python_finds_it_with_the_prefix_on_pythonpath(tmp_path):
    prefix = tmp_path / "prefix"
    subprocess.run([os.environ["MERIDANE_CMAKE"], "--install", os.environ["MERIDANE_BUILD_DIR"],
                    "--prefix", str(prefix)], capture_output=True, timeout=SECONDS, check=True)
    site = prefix / "lib" / ("python%d.%d" % sys.version_info[:2]) / "dist-packages"
    assert (site / "meridane" / "__init__.py").is_file()
    script = ("import meridane, numpy; "
              "print(meridane.__version__, meridane.__file__); "
              "print(round(meridane.solar_position(numpy.datetime64('2026-06-21T16:00'), 43.65, "
              "-79.38)['apparent_elevation'], 2))")
    environment = {key: value for key, value in os.environ.items() if key != "PYTHONPATH"}
    environment["PYTHONPATH"] = str(site)
    completed = subprocess.run([os.environ["MERIDANE_PYTHON"], "-c", script], cwd=tmp_path,
                               env=environment, capture_output=True, text=True, timeout=SECONDS,
                               check=False)
    assert completed.returncode == 0, completed.stderr
    version, location, elevation = completed.stdout.split()
    assert version == meridane.__version__
    assert location == str(site / "meridane" / "__init__.py")
    here = meridane.solar_position(np.datetime64("2026-06-21T16:00"), 43.65, -79.38)
    assert elevation == str(round(here["apparent_elevation"], 2))


def _readme_examples():
    """Each ```python block of the README with the output it shows under it ("prints", then
    indented lines)."""
    text = pathlib.Path(os.environ["MERIDANE_SOURCE_DIR"], "README.md").read_text()
    examples = []
    for block in text.split("```python\n")[1:]:
        source, _, rest = block.partition("```\n")
        if not rest.startswith("\nprints\n\n"):
            continue
        lines = []
        for line in rest[len("\nprints\n\n"):].splitlines():
            if not line.startswith("    "):
                break
            lines.append(line[4:])
        examples.append((source, "\n".join(lines) + "\n"))
    return examples


def test_the_readme_example_prints_what_the_readme_shows(tmp_path):
    examples = _readme_examples()
    assert len(examples) == 1
    for source, output in examples:
        script = tmp_path / "example.py"
        script.write_text(source)
        completed = subprocess.run([os.environ["MERIDANE_PYTHON"], str(script)], cwd=tmp_path,
                                   capture_output=True, text=True, timeout=SECONDS, check=False)
        assert completed.returncode == 0, completed.stderr
        assert completed.stdout == output


def test_help_tells_a_pvlib_user_what_they_need():
    text = pydoc.render_doc(meridane.singleaxis, renderer=pydoc.plaintext)
    for words in ("apparent_zenith", "axis_tilt=0", "max_angle=90", "backtrack=True",
                  "gcr=0.2857", "cross_axis_tilt=0", "[degrees]", "tracker_theta", "aoi",
                  "surface_tilt", "surface_azimuth", "positive DOWNWARD", "NaN while the sun is down",
                  "See also", "calc_cross_axis_tilt"):
        assert words in text, words
    for function in (meridane.solar_position, meridane.sun_rise_set_transit,
                     meridane.heliostat_aims, meridane.solar_day, meridane.calc_axis_tilt):
        text = pydoc.render_doc(function, renderer=pydoc.plaintext)
        for section in ("Parameters", "Returns", "See also"):
            assert section in text, (function.__name__, section)
    assert "pressure=101325" in pydoc.render_doc(meridane.solar_position)


def test_the_loops_run_with_pythons_lock_released():
    # A Python thread counts while the C++ loop runs on the main thread: with the lock held it
    # could not count at all until the loop was done.
    times = pd.date_range("2026-01-01", periods=400_000, freq="1min", tz="UTC")
    counted = []
    running = threading.Event()
    done = threading.Event()

    def count():
        total = 0
        running.set()
        while not done.is_set():
            total += 1
        counted.append(total)

    counter = threading.Thread(target=count)
    counter.start()
    try:
        running.wait(SECONDS)
        before = time.perf_counter()
        meridane.solar_position(times, 43.65, -79.38, numthreads=1)
        spent = time.perf_counter() - before
    finally:
        done.set()
        counter.join(SECONDS)
    assert spent > 0.05
    # Millions of steps a second when it runs; under a hundred thousand a second means a lock.
    assert counted[0] > 100_000 * spent
