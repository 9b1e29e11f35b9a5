"""Single-axis trackers as pvlib's ``pvlib.tracking`` reads them: its names, signs, defaults and
outputs, over the library's tracker (backtracking by the slope-aware rule of Anderson and
Mikofski, NREL/TP-5K00-76626, 2020)."""

import numpy as np

from meridane import _meridane
from meridane._arguments import (DEFAULT_THREADS, broadcast, check_finite, check_range,
                                 check_threads, column_out, columns_out, numbers,
                                 pandas_index_of, scalar)

SINGLEAXIS_COLUMNS = ("tracker_theta", "aoi", "surface_tilt", "surface_azimuth")


def _rotation_limits(max_angle):
    """pvlib's max_angle: one number m for the limits (-m, m), or the pair (min, max)."""
    if np.ndim(max_angle) == 0:
        largest = scalar("max_angle", max_angle)
        limits = (-largest, largest)
    else:
        pair = numbers("max_angle", max_angle)
        if pair.shape != (2,):
            raise ValueError("max_angle: one number or a pair (min_angle, max_angle), not %r"
                             % (max_angle,))
        limits = (float(pair[0]), float(pair[1]))
    for limit in limits:
        if np.isnan(limit):
            raise ValueError("max_angle: NaN is no limit")
        check_range("max_angle", np.float64(limit), "rotation_limit", "degrees")
    if limits[0] > limits[1]:
        raise ValueError("max_angle: the limits (%g, %g) run backwards: min_angle above max_angle"
                         % limits)
    return limits


def _checked_mount_value(name, value, range_name, unit="degrees"):
    """One number of the mount, within the library's range (or any finite one without a range)."""
    number = scalar(name, value)
    if np.isnan(number):
        raise ValueError("%s: NaN is no value for the mount" % name)
    if range_name is None:
        check_finite(name, np.float64(number))
    else:
        check_range(name, np.float64(number), range_name, unit)
    return number


def singleaxis(apparent_zenith, apparent_azimuth, axis_tilt=0, axis_azimuth=0, max_angle=90,
               backtrack=True, gcr=2.0 / 7.0, cross_axis_tilt=0, *, numthreads=DEFAULT_THREADS):
    """The rotation of a single-axis tracker and the orientation of its panel, as pvlib's
    ``pvlib.tracking.singleaxis`` gives them: the same arguments, signs, defaults and outputs.

    True tracking turns the panel to the least angle of incidence within the limits;
    backtracking turns it back at low sun just so far that no row shades the next, on level
    ground or on ground that slopes across the rows.

    Parameters
    ----------
    apparent_zenith : float, array-like or pandas.Series
        [degrees] The sun's apparent (refracted) zenith angle, as ``solar_position`` gives it.
    apparent_azimuth : float, array-like or pandas.Series
        [degrees] The sun's azimuth, clockwise from north.
    axis_tilt : float, default 0
        [degrees] The axis's tilt from the horizontal, -90 to 90, positive DOWNWARD toward
        ``axis_azimuth``: with ``axis_azimuth=180`` and ``axis_tilt=20`` the north end is raised.
    axis_azimuth : float, default 0
        [degrees] The bearing along which the axis points, clockwise from north.
    max_angle : float or tuple, default 90
        [degrees] The rotation's limits: m for (-m, m), or a pair (min_angle, max_angle), each
        -180 to 180.
    backtrack : bool, default True
        Turn back from the sun so that the rows do not shade each other.
    gcr : float, default 2/7
        [unitless] Ground coverage ratio, (0, 1]: the panel's width across the row over the row
        pitch.
    cross_axis_tilt : float, default 0
        [degrees] The ground's slope across the rows, (-90, 90), right-handed about the axis
        (for an axis heading south, negative when the ground falls to the east); see
        ``calc_cross_axis_tilt``.
    numthreads : int, default 4
        Threads for the C++ loop over large inputs.

    Returns
    -------
    pandas.DataFrame or dict of numpy.ndarray
        A DataFrame on the index of ``apparent_zenith`` (or ``apparent_azimuth``) when either is
        a Series, else a dict, with:

        - ``tracker_theta`` [degrees]: the rotation about the axis, positive turning the panel's
          face toward the west for an axis heading south (right-handed about the axis).
        - ``aoi`` [degrees]: the sun's angle of incidence on the panel.
        - ``surface_tilt`` [degrees]: the panel's tilt from the horizontal, [0, 180].
        - ``surface_azimuth`` [degrees]: the bearing the panel faces, [0, 360).

        NaN while the sun is down (``apparent_zenith > 90``) and where an input is NaN.

    Raises
    ------
    ValueError
        Naming the argument, for a mount value outside its range (NaN included), limits that
        run backwards or an infinite sun.

    See also
    --------
    meridane.calc_axis_tilt, meridane.calc_cross_axis_tilt, meridane.solar_position
    """
    threads = check_threads(numthreads)
    index = pandas_index_of(apparent_zenith, apparent_azimuth)
    zenith = numbers("apparent_zenith", apparent_zenith)
    azimuth = numbers("apparent_azimuth", apparent_azimuth)
    check_finite("apparent_zenith", zenith)
    check_finite("apparent_azimuth", azimuth)
    min_angle, max_angle_value = _rotation_limits(max_angle)
    mount = _meridane.SingleAxis(
        axis_tilt=_checked_mount_value("axis_tilt", axis_tilt, "axis_tilt"),
        axis_azimuth=_checked_mount_value("axis_azimuth", axis_azimuth, None),
        min_angle=min_angle,
        max_angle=max_angle_value,
        backtrack=bool(backtrack),
        gcr=_checked_mount_value("gcr", gcr, "gcr", unit=""),
        cross_axis_tilt=_checked_mount_value("cross_axis_tilt", cross_axis_tilt,
                                             "cross_axis_tilt"))
    shape, flat = broadcast(("apparent_zenith", "apparent_azimuth"), (zenith, azimuth))
    results = _meridane.single_axis(*flat, mount, threads)
    return columns_out(dict(zip(SINGLEAXIS_COLUMNS, results)), shape, index)


def _slope_arguments(slope_azimuth, slope_tilt, axis_azimuth, axis_tilt=None):
    named = [("slope_azimuth", slope_azimuth), ("slope_tilt", slope_tilt),
             ("axis_azimuth", axis_azimuth)]
    if axis_tilt is not None:
        named.append(("axis_tilt", axis_tilt))
    arrays = [numbers(name, value) for name, value in named]
    for (name, _), array in zip(named, arrays):
        check_finite(name, array)
    check_range("slope_tilt", arrays[1], "slope_tilt", "degrees")
    if axis_tilt is not None:
        check_range("axis_tilt", arrays[3], "axis_tilt", "degrees")
    index = pandas_index_of(*(value for _, value in named))
    shape, flat = broadcast(tuple(name for name, _ in named), arrays)
    return shape, flat, index


def calc_axis_tilt(slope_azimuth, slope_tilt, axis_azimuth):
    """The tilt of a tracker's axis laid on sloping ground, as pvlib's
    ``pvlib.tracking.calc_axis_tilt`` gives it.

    Parameters
    ----------
    slope_azimuth : float or array-like
        [degrees] The bearing the ground faces, its way downhill.
    slope_tilt : float or array-like
        [degrees] The ground's angle from the horizontal, [0, 90).
    axis_azimuth : float or array-like
        [degrees] The bearing along which the axis points.

    Returns
    -------
    float, numpy.ndarray or pandas.Series
        ``axis_tilt`` [degrees], positive downward toward ``axis_azimuth`` (an axis heading
        downhill), as ``singleaxis`` takes it: atan(tan(slope_tilt) cos(axis_azimuth -
        slope_azimuth)). NaN where an input is NaN.

    See also
    --------
    meridane.calc_cross_axis_tilt, meridane.singleaxis
    """
    shape, flat, index = _slope_arguments(slope_azimuth, slope_tilt, axis_azimuth)
    return column_out(_meridane.axis_tilt_on_slope(*flat), shape, index)


def calc_cross_axis_tilt(slope_azimuth, slope_tilt, axis_azimuth, axis_tilt):
    """The cross-axis tilt of a tracker's axis on sloping ground, as pvlib's
    ``pvlib.tracking.calc_cross_axis_tilt`` gives it.

    Parameters
    ----------
    slope_azimuth : float or array-like
        [degrees] The bearing the ground faces, its way downhill.
    slope_tilt : float or array-like
        [degrees] The ground's angle from the horizontal, [0, 90).
    axis_azimuth : float or array-like
        [degrees] The bearing along which the axis points.
    axis_tilt : float or array-like
        [degrees] The axis's tilt, [-90, 90], positive downward toward ``axis_azimuth``, as
        ``calc_axis_tilt`` gives it for an axis laid on the ground.

    Returns
    -------
    float, numpy.ndarray or pandas.Series
        ``cross_axis_tilt`` [degrees], [-90, 90], right-handed about the axis, as ``singleaxis``
        takes it. NaN where an input is NaN.

    See also
    --------
    meridane.calc_axis_tilt, meridane.singleaxis
    """
    shape, flat, index = _slope_arguments(slope_azimuth, slope_tilt, axis_azimuth, axis_tilt)
    return column_out(_meridane.cross_axis_tilt(*flat), shape, index)
