// Sun trackers and heliostat fields in double precision: the aim of a single-axis tracker, with
// backtracking on sloping ground, at one sun or a span of them; the axis of a tracker laid on a
// slope; the drive angles of an equatorial (polar-axis) mount; the direction from each heliostat
// of a field to its receiver and the mirror's cosine efficiency, one heliostat or a field at a
// time. Pure functions of their arguments, safe to call from several threads.
//
// Angles are in degrees, bearings and azimuths clockwise from true north, [0, 360) in results;
// lengths are in metres. Nothing here prints or ends the process: every function throws
// std::invalid_argument, naming the argument ("mount.gcr", "sun.elevation"), for NaN, an infinity
// or a value outside its documented range.
#pragma once

#include <optional>
#include <span>

#include "meridane/types.hpp"

namespace meridane::tracking {

// The ranges the arguments below are checked against, and the command line's options with them
// (degrees; the ratio has no unit).
inline constexpr Range kAxisTilts{-90, 90};                       // axis_tilt
inline constexpr Range kRotationLimits{-180, 180};                // min_angle, max_angle
inline constexpr Range kGroundCoverageRatios{0, 1, true, false};  // gcr, (0, 1]
inline constexpr Range kCrossAxisTilts{-90, 90, true, true};      // cross_axis_tilt, (-90, 90)
inline constexpr Range kSlopeTilts{0, 90, false, true};           // Ground::tilt, [0, 90)

// A row of panels that turns about one straight axis, in a field of equal rows. The names, signs
// and defaults are pvlib's (pvlib.tracking.singleaxis), so that a mount described for pvlib
// means the same shaft here:
//   axis_tilt:       the axis's tilt from the horizontal, [-90, 90], positive DOWNWARD toward
//                    axis_azimuth: for axis_azimuth 180 and axis_tilt 20 (the usual tilted tracker
//                    of the northern hemisphere) the north end is the higher. At rotation 0 the
//                    panel faces axis_azimuth, tilted by axis_tilt. A negative tilt rises toward
//                    axis_azimuth (an axis heading uphill, as axis_tilt_on_slope gives it); 90
//                    points the axis straight down, -90 straight up.
//   axis_azimuth:    the bearing along which the axis points; any finite value (default 0: north).
//   min_angle, max_angle: the rotation's limits, [-180, 180], min_angle <= max_angle (pvlib's
//                    max_angle, or its pair (min_angle, max_angle)).
//   backtrack:       turn back from the sun when the rows would shade each other.
//   gcr:             the ground coverage ratio, (0, 1]: the collector's width across the row over
//                    the row pitch, the distance between neighbouring axes measured along x
//                    (below), horizontally; on sloping ground the distance along the ground is the
//                    pitch over cos(cross_axis_tilt).
//   cross_axis_tilt: the ground's slope across the rows, (-90, 90): the angle about the axis from x
//                    to the line in which the ground meets a plane square to the axis, right-handed
//                    like the rotation: positive when the ground falls toward +x (for an axis
//                    heading south: negative when it slopes down to the east, positive down to the
//                    west). It is also the rotation that lays a panel parallel to the ground.
//
// The tracker's frame: y along the axis (bearing axis_azimuth, falling by axis_tilt); x horizontal,
// 90 degrees clockwise from the axis azimuth (west for an axis heading south, east for one heading
// north); z = x cross y, the panel's perpendicular at rotation 0 (straight up on a level axis,
// leaning toward axis_azimuth by axis_tilt). A rotation is right-handed about y: a positive one
// tilts the panel's face toward +x (toward the west for an axis heading south). The same shaft
// named the other way (axis_azimuth + 180, axis_tilt negated) has its rotations, limits and
// cross-axis tilt negated.
struct SingleAxis {
  double axis_tilt = 0;
  double axis_azimuth = 0;
  double min_angle = -90;
  double max_angle = 90;
  bool backtrack = true;
  double gcr = 2.0 / 7.0;
  double cross_axis_tilt = 0;

  friend bool operator==(const SingleAxis&, const SingleAxis&) = default;
};

// The rotation at which a tracker waits while the sun is down: the panel level across its axis
// (a controller's feed gives it for night). An equatorial mount's stow is kPolarStow, below.
inline constexpr double kStowRotation = 0;

// Where a single-axis tracker turns, and how its panel then lies (pvlib's tracker_theta,
// surface_tilt, surface_azimuth and aoi).
//   rotation:        about the axis, within [min_angle, max_angle] (see SingleAxis): 0 with the
//                    panel level across the axis, positive with its face turned toward +x.
//   surface_tilt:    the panel's angle from the horizontal, [0, 180] (beyond 90 facing down).
//   surface_azimuth: the bearing toward which the panel's face looks, [0, 360).
//   incidence:       the angle between the sun's direction and the panel's perpendicular,
//                    [0, 180]; beyond 90 the sun lights its back (only ever at a limit).
struct SingleAxisAim {
  double rotation = 0;
  double surface_tilt = 0;
  double surface_azimuth = 0;
  double incidence = 0;

  friend bool operator==(const SingleAxisAim&, const SingleAxisAim&) = default;
};

// The aim of a single-axis tracker at one position of the sun.
//   Given:   sun: the direction toward the sun, degrees (any finite angles);
//            mount: the tracker (see SingleAxis).
//   Returns: the rotation and the panel's tilt, azimuth and angle of incidence (see
//            SingleAxisAim); empty when the sun's direction points below the horizon, elevation
//            < 0 (an elevation beyond 90 is read as a direction, so that 100 is 80 on the
//            opposite bearing). The sun at elevation 0 is still tracked.
//   Notes:   The night rule is pvlib's (apparent_zenith > 90), the centre of a bare direction on
//            the horizon. The sunrise rule that sunrise_sunset and every face follow counts the
//            sun up from the moment its upper limb clears the refracted horizon, when its
//            centre still stands some 0.2 degrees below it (a minute or so of time, many at high
//            latitudes): the form below that takes a SunPosition aims exactly from sunrise to
//            sunset.
//            True tracking turns the panel's perpendicular into the plane of the axis and the sun,
//            rotation atan2(s.x, s.z) for the sun's unit vector s: the least angle of incidence
//            of any rotation. A rotation beyond the limits is brought to the limit nearer round the
//            circle (the upper one on a tie), the one of smaller incidence; so a sun behind the
//            axis (s.z < 0, a tilted axis with the sun low beyond its raised end) turns the panel
//            past 90 where the limits allow it, and to the nearer limit where they do not.
//            Backtracking (with backtrack) applies the slope-aware rule of K. Anderson and
//            M. Mikofski, "Slope-Aware Backtracking for Single-Axis Trackers", NREL/TP-5K00-76626
//            (2020), for long rows on ground of constant cross-axis slope: when one row's shadow
//            across the axis would reach the next, the panel turns back toward the ground's slope
//            until the shadow ends at the next row's edge; then the limits apply. With the sun
//            square to the ground across the rows no row shades another.
//            Degenerate cases: the sun along the axis (to within about 1e-10 degrees) meets every
//            rotation edge-on, incidence 90: the rotation is then 0, or the limit nearer to it.
//            A vertical axis (axis_tilt 90, pointing down) holds the panel upright: axis_azimuth
//            only names the rotation's zero, at which the panel faces axis_azimuth, and a
//            positive rotation turns it clockwise seen from above; true tracking faces the sun's
//            bearing, incidence equal to the sun's elevation. A level panel (only on a level axis,
//            at rotation 0 or 180) has no azimuth of its own: it is given axis_azimuth - 90, as
//            pvlib gives it.
//   Throws:  std::invalid_argument naming the field: "sun.elevation", "sun.bearing" for NaN or an
//            infinity; "mount.axis_azimuth" for NaN or an infinity; "mount.axis_tilt" beyond
//            [-90, 90]; "mount.min_angle", "mount.max_angle" beyond [-180, 180], or min_angle
//            above max_angle ("mount.min_angle"); "mount.gcr" beyond (0, 1];
//            "mount.cross_axis_tilt" beyond (-90, 90). Every field is checked, backtracking or not.
[[nodiscard]] std::optional<SingleAxisAim> single_axis(const Direction& sun,
                                                       const SingleAxis& mount);

// The aim of a single-axis tracker at the sun as an engine gave it (Sun::position,
// precise::sun_position), by the sunrise rule.
//   Given:   sun: the sun's direction and whether it is up; mount: the tracker (see SingleAxis).
//   Returns: the aim at sun.direction (as the form above gives it) whenever sun.is_up, even with
//            the centre a little below the horizon after sunrise; empty when it is not up. A
//            controller that starts at sunrise_sunset's sunrise instant gets an aim there.
//   Throws:  as the form above, whether the sun is up or not.
[[nodiscard]] std::optional<SingleAxisAim> single_axis(const SunPosition& sun,
                                                       const SingleAxis& mount);

// Many positions of the sun in one call, as a day or a year of a tracker's aims asks for them.
//   Given:   suns, in any order: bare directions, or positions with whether the sun is up, as the
//            forms above take them; mount, as they take it; out, one aim for each sun.
//   Returns: in out[i], single_axis(suns[i], mount): the very numbers of one call at a time.
//   Throws:  before anything is written to out: std::invalid_argument naming "out" when its size
//            is not that of suns, the mount's field as the forms above do, or the first sun with
//            NaN or an infinity by its index ("suns[3].elevation").
void single_axis(std::span<const Direction> suns, const SingleAxis& mount,
                 std::span<std::optional<SingleAxisAim>> out);
void single_axis(std::span<const SunPosition> suns, const SingleAxis& mount,
                 std::span<std::optional<SingleAxisAim>> out);

// Sloping ground under a field of trackers, as pvlib's slope helpers take it.
//   tilt:    the ground's angle from the horizontal, [0, 90) (pvlib's slope_tilt).
//   azimuth: the bearing the ground faces, its way downhill (pvlib's slope_azimuth); any finite
//            value.
struct Ground {
  double tilt = 0;
  double azimuth = 0;

  friend bool operator==(const Ground&, const Ground&) = default;
};

// The tilt of a tracker's axis laid on sloping ground (pvlib's calc_axis_tilt).
//   Given:   ground (see Ground); axis_azimuth: the bearing along which the axis points, any
//            finite value.
//   Returns: the axis's tilt as SingleAxis takes it, positive downward toward axis_azimuth,
//            (-90, 90): atan(tan(ground.tilt) cos(axis_azimuth - ground.azimuth)); positive for an
//            axis heading downhill, negative for one heading uphill. Give it to SingleAxis as it
//            is.
//   Throws:  std::invalid_argument naming the argument: "ground.tilt" beyond [0, 90);
//            "ground.azimuth", "axis_azimuth" for NaN or an infinity.
[[nodiscard]] double axis_tilt_on_slope(const Ground& ground, double axis_azimuth);

// The cross-axis tilt (see SingleAxis) of a tracker's axis on sloping ground (pvlib's
// calc_cross_axis_tilt).
//   Given:   ground (see Ground); axis_azimuth, axis_tilt: the axis as SingleAxis takes it (the
//            tilt [-90, 90], positive downward toward the azimuth), as axis_tilt_on_slope gives it
//            for an axis laid on the ground.
//   Returns: the angle about the axis from x to the ground's line square to the axis, [-90, 90]:
//            asin(N.x / |(N.x, N.z)|) for the ground's upward perpendicular N in the tracker's
//            frame, pvlib's value for the same arguments; for an axis that lies on the ground
//            atan(cos(axis_tilt) tan(ground.tilt) sin(ground.azimuth - axis_azimuth)), within
//            (-90, 90). Give it to SingleAxis as it is. Pointing the axis the other way
//            (azimuth + 180, tilt negated) changes its sign.
//   Notes:   the angle is measured in the plane square to the axis, where the backtracking
//            geometry lies, not from the horizontal: on a tilted axis the ground's line across
//            the rows falls from the horizontal by only asin(sin(cross_axis_tilt) cos(axis_tilt)).
//            An axis square to the ground (to within about 1e-10 degrees) has no such line: 0.
//   Throws:  std::invalid_argument naming the argument: "ground.tilt" beyond [0, 90);
//            "axis_tilt" beyond [-90, 90]; "ground.azimuth", "axis_azimuth" for NaN or an infinity.
[[nodiscard]] double cross_axis_tilt(const Ground& ground, double axis_azimuth, double axis_tilt);

// The two drive angles of an equatorial mount.
//   hour_angle:  the turn about the polar axis from the upper meridian, west positive,
//                (-180, 180]: 0 with the sun at its highest, 180 at its lowest.
//   declination: the angle from the celestial equator, north positive, [-90, 90].
struct PolarAim {
  double hour_angle = 0;
  double declination = 0;

  friend bool operator==(const PolarAim&, const PolarAim&) = default;
};

// Where an equatorial mount waits while the sun is down (a controller's feed gives it for night):
// both axes at the middle of their travel, hour angle 0 and declination 0, the face toward the
// celestial equator on the meridian, tilted toward the equator by the latitude as a fixed panel
// stands: a position that every such mount reaches, whatever the limits of its declination axis.
inline constexpr PolarAim kPolarStow{0, 0};

// The drive angles of an equatorial (polar-axis) mount that points at the sun.
//   Given:   sun: the direction toward the sun, degrees (any finite angles);
//            latitude: the place's, north positive, [-90, 90].
//   Returns: the sun's local hour angle and declination for that direction (see PolarAim).
//   Notes:   the polar axis is parallel to the Earth's: it rises toward the north at the
//            latitude's elevation (toward the south in the southern hemisphere, where the angles
//            keep their sense). A refracted elevation gives the angles at which the sun is seen.
//            The sun at a celestial pole (to within about 1e-10 degrees) has no hour angle: 0.
//            The sun below the horizon is geometry like any other. At a pole the meridian is the
//            line of bearings 0 and 180 of the directions as given.
//   Throws:  std::invalid_argument naming the argument: "sun.elevation", "sun.bearing" for NaN or
//            an infinity; "latitude" beyond [-90, 90].
[[nodiscard]] PolarAim polar_mount(const Direction& sun, double latitude);

// A point of a heliostat field, in metres, in a flat frame at the place: east, north and up (the
// local vertical) from a point of the field.
struct Enu {
  double east = 0;
  double north = 0;
  double up = 0;

  friend bool operator==(const Enu&, const Enu&) = default;
};

// The direction from a heliostat to the tower's receiver: the target of mirror_aim (see
// geometry.hpp), so that each heliostat of a field is aimed from the field's layout.
//   Given:   heliostat, receiver: the heliostat's mirror and the receiver's aim point, metres.
//   Returns: the direction of the receiver seen from the heliostat: elevation [-90, 90], bearing
//            [0, 360); a receiver straight above (or below) has bearing 0.
//   Notes:   the frame is flat: its up is the vertical at its origin, from which the vertical
//            1 km away leans by 0.009 degrees (the Earth's radius being 6371 km). Aim a field of
//            several kilometres from frames of its own parts.
//   Throws:  std::invalid_argument naming the field ("receiver.up") for NaN or an infinity, and
//            "receiver" when it is the heliostat's very point.
[[nodiscard]] Direction target_direction(const Enu& heliostat, const Enu& receiver);

// The cosine efficiency of a mirror that reflects the sun onto a target.
//   Given:   sun, target: the directions toward the sun and the target, degrees (any finite
//            angles).
//   Returns: the cosine of the sun's angle of incidence on the mirror that mirror_aim aims,
//            cos(g / 2) for the angle g between the two directions, [0, 1]: 1 with the target in
//            the sun, 0 with it opposite (where mirror_aim has no aim). The sunlight a mirror
//            sends on is this fraction of what it would catch facing the sun.
//   Throws:  std::invalid_argument naming the argument ("target.bearing") for NaN or an
//            infinity.
[[nodiscard]] double cosine_efficiency(const Direction& sun, const Direction& target);

// A heliostat's aim at one position of the sun: the mirror's perpendicular and its cosine
// efficiency, (0, 1], the two parts of geometry::mirror_aim's MirrorAim held apart.
struct HeliostatAim {
  Direction mirror{};
  double cosine_efficiency = 0;

  friend bool operator==(const HeliostatAim&, const HeliostatAim&) = default;
};

// The aim of a heliostat's mirror that reflects the sun onto a target, with its cosine efficiency.
//   Given:   sun, target: the directions toward the sun and the target, degrees (any finite
//            angles); for a field, target = target_direction(heliostat, receiver).
//   Returns: geometry::mirror_aim's aim and efficiency; empty where it is (the target opposite
//            the sun).
//   Throws:  std::invalid_argument naming the argument, as mirror_aim does.
[[nodiscard]] std::optional<HeliostatAim> heliostat_aim(const Direction& sun,
                                                        const Direction& target);

// A field of heliostats aimed at one receiver, at one position of the sun.
//   Given:   sun, the direction toward the sun (any finite angles); receiver, the receiver's aim
//            point; heliostats, each heliostat's mirror, in any order, in the field's frame (see
//            Enu and target_direction); out, one aim for each heliostat.
//   Returns: in out[i], heliostat_aim(sun, target_direction(heliostats[i], receiver)), the aim
//            and its cosine efficiency: the very numbers of one call at a time, empty where the
//            receiver lies opposite the sun.
//   Throws:  before anything is written to out: std::invalid_argument naming "out" when its size
//            is not that of heliostats; "sun.elevation", "sun.bearing", "receiver.up" and the like
//            for NaN or an infinity; the first bad heliostat by its index ("heliostats[3].east"),
//            or "heliostats[3]" when it is the receiver's very point.
void heliostat_aims(const Direction& sun, const Enu& receiver, std::span<const Enu> heliostats,
                    std::span<std::optional<HeliostatAim>> out);

}  // namespace meridane::tracking
