"""Builds the module _meridane for pip with the project's own CMake build (the library, then the
module over its public headers, with the Python that runs pip), and puts it into the package.
Everything else about the package is in pyproject.toml."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = pathlib.Path(__file__).resolve().parent


def project_version():
    """The version the library is built with: CMakeLists.txt's project(... VERSION x.y.z)."""
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(meridane VERSION ([0-9.]+)", text).group(1)


class CMakeModule(build_ext):
    """The module, built by CMake (target meridane_python) in pip's build folder."""

    def build_extension(self, ext):
        folder = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(folder),
                        "-DCMAKE_BUILD_TYPE=Release", "-DMERIDANE_BUILD_PYTHON=ON",
                        "-DMERIDANE_BUILD_TESTS=OFF", "-DMERIDANE_BUILD_BENCHMARKS=OFF",
                        "-DMERIDANE_INSTALL=OFF", "-DPython3_EXECUTABLE=" + sys.executable],
                       check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(os.cpu_count() or 1))
        subprocess.run(["cmake", "--build", str(folder), "--target", "meridane_python",
                        "-j", jobs], check=True)
        (built,) = (folder / "python" / "meridane").glob("_meridane*.so")
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=project_version(),
    ext_modules=[Extension("meridane._meridane", sources=[])],
    cmdclass={"build_ext": CMakeModule},
    # Apart from the CMake build folders (build/) of the Makefile.
    options={"build": {"build_base": "build-pip"}, "egg_info": {"egg_base": "build-pip"}},
)
