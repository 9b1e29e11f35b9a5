"""What the Python package's tests share: the command line of the same build, to set the
package's answers beside the library's own face, and its CSV read with the csv module."""

import csv
import io
import os
import subprocess

import pytest

COMMAND_SECONDS = 60


def meridane_command(*arguments):
    """The rows `meridane ARGUMENTS --format csv` prints, as dicts of text."""
    completed = subprocess.run([os.environ["MERIDANE_BINARY"], *arguments, "--format", "csv"],
                               capture_output=True, text=True, timeout=COMMAND_SECONDS,
                               check=False)
    assert completed.returncode == 0, completed.stderr
    return list(csv.DictReader(io.StringIO(completed.stdout)))


@pytest.fixture(name="command")
def command_fixture():
    return meridane_command
