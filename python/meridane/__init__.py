"""Meridane: the sun's position and its practical uses, for the people who design and simulate
trackers and heliostat fields.

A face over Meridane's C++ library that reads like pvlib: numpy arrays broadcast together, pandas
in and pandas out, NaN in and NaN out, the loops in C++ with Python's lock released.

- ``solar_position``: the sun's apparent and geometric position (pvlib's ``get_solarposition``).
- ``singleaxis``, ``calc_axis_tilt``, ``calc_cross_axis_tilt``: single-axis trackers with
  backtracking, as ``pvlib.tracking`` reads them.
- ``sun_rise_set_transit``: each local date's sunrise, sunset and solar noon.
- ``heliostat_aims``: a heliostat field's mirror aims and cosine efficiencies.
- ``solar_day``: the declination and the equation of time.

Angles are in degrees, azimuths clockwise from true north, longitudes east positive. Every
function takes ``engine="precise"`` (the IAU's routines through ERFA, to about an arcsecond,
1900 to 2100) or, where it applies, ``engine="classic"`` (the calculator's own method).
"""

from meridane._meridane import OutOfSpan, version as __version__
from meridane.heliostats import heliostat_aims
from meridane.solarposition import solar_day, solar_position
from meridane.sunrise import sun_rise_set_transit
from meridane.tracking import calc_axis_tilt, calc_cross_axis_tilt, singleaxis

__all__ = [
    "OutOfSpan",
    "__version__",
    "calc_axis_tilt",
    "calc_cross_axis_tilt",
    "heliostat_aims",
    "singleaxis",
    "solar_day",
    "solar_position",
    "sun_rise_set_transit",
]
