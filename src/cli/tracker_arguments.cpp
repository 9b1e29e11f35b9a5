#include "cli/tracker_arguments.h"

#include <array>
#include <stdexcept>

#include "cli/number_arguments.h"
#include "cli/number_text.h"
#include "cli/refusal.h"
#include "cli/row_format.h"

namespace meridane::cli {
namespace {

// A field laid out in metres from a point of its own, in a flat frame: 100 km each way is far
// beyond any field, and still a frame whose vertical leans less than a degree at its edge.
constexpr Range kFieldMetres{-100000, 100000};

const OptionEntry kMountOptions[] = {
    {"--mount", "MOUNT",
     "single-axis (default: a row of panels turning about one axis, as the options below "
     "describe it) or polar (an equatorial mount: an hour-angle axis parallel to the Earth's and "
     "a declination axis across it; its rows give the two angles, and the options below do not "
     "apply)"},
    {"--axis-tilt", "A",
     "the axis's tilt from the horizontal, degrees, -90 to 90, positive downward toward "
     "--axis-azimuth, as pvlib's axis_tilt: with --axis-azimuth 180 and 20 the north end is "
     "raised (default 0: level)"},
    {"--axis-azimuth", "Z",
     "the bearing along which the axis points, degrees clockwise from true north (default 0, "
     "as pvlib's); a positive rotation turns the panel toward the right of it (east for 0, west "
     "for 180)"},
    {"--min-angle", "M", "the least rotation, degrees, -180 to 180 (default -90)"},
    {"--max-angle", "M", "the greatest rotation, degrees, -180 to 180 (default 90)"},
    {"--gcr", "G",
     "ground coverage ratio: the panel's width across the row over the row pitch, above 0 up "
     "to 1 (default 0.2857, 2/7)"},
    {"--slope", "T,Z",
     "the ground's tilt (0 to 90) and the bearing it faces, downhill: gives --axis-tilt and "
     "--cross-axis-tilt for an axis laid on it, as pvlib's calc_axis_tilt and "
     "calc_cross_axis_tilt do, and says them on standard error"},
    {"--cross-axis-tilt", "C",
     "the ground's slope across the rows, degrees between -90 and 90, right-handed about the "
     "axis as pvlib's cross_axis_tilt: positive falling toward the right of the axis (default 0)"},
    {"--no-backtrack", "",
     "true tracking only: never turn back at low sun to spare the next row the panel's shadow"},
};

const OptionEntry kFieldOptions[] = {
    {"--heliostat", "E,N,U",
     "east,north,up of the heliostat's mirror in the field, metres; with --receiver in place of "
     "--target"},
    {"--receiver", "E,N,U", "east,north,up of the tower's receiver in the field, metres"},
};

// The numbers of "A,B" or "A,B,C": as many as the array holds, each plain and decimal.
template <std::size_t N>
std::array<double, N> numbers_of(std::string_view argument, std::string_view text,
                                 std::string_view form) {
  std::array<double, N> numbers{};
  for (std::size_t index = 0; index < N; ++index) {
    const std::size_t comma = index + 1 < N ? text.find(',') : text.size();
    if (comma == std::string_view::npos) throw Refusal(argument, form);
    if (index + 1 == N && text.find(',') != std::string_view::npos) throw Refusal(argument, form);
    const std::optional<double> number = decimal_number(trimmed(text.substr(0, comma)));
    if (!number) throw Refusal(argument, form);
    numbers[index] = *number + 0.0;
    text = index + 1 < N ? text.substr(comma + 1) : std::string_view();
  }
  return numbers;
}

tracking::Enu point_argument(const char* argument, std::string_view text) {
  const auto [east, north, up] = numbers_of<3>(argument, text, "give east,north,up in metres");
  require_part(argument, "east", east, kFieldMetres);
  require_part(argument, "north", north, kFieldMetres);
  require_part(argument, "up", up, kFieldMetres);
  return {east, north, up};
}

}  // namespace

std::span<const OptionEntry> mount_options() { return kMountOptions; }

bool any_tracker_option(const CLI::App& command) {
  for (const OptionEntry& option : kMountOptions) {
    if (given(command, option.name)) return true;
  }
  return false;
}

TrackerReading read_tracker(const CLI::App& command, const OptionTexts& texts) {
  tracking::SingleAxis mount;
  mount.backtrack = !texts.flag("--no-backtrack");
  if (given(command, "--min-angle")) {
    mount.min_angle =
        number_argument("--min-angle", texts["--min-angle"], tracking::kRotationLimits);
  }
  if (given(command, "--max-angle")) {
    mount.max_angle =
        number_argument("--max-angle", texts["--max-angle"], tracking::kRotationLimits);
  }
  if (mount.min_angle > mount.max_angle) {
    throw Refusal("--min-angle", shown_number(mount.min_angle) + " is above --max-angle " +
                                     shown_number(mount.max_angle));
  }
  if (given(command, "--gcr")) {
    mount.gcr = number_argument("--gcr", texts["--gcr"], tracking::kGroundCoverageRatios);
  }
  if (given(command, "--axis-azimuth")) {
    mount.axis_azimuth = number_argument("--axis-azimuth", texts["--axis-azimuth"], kBearings);
    if (mount.axis_azimuth == 360) mount.axis_azimuth = 0;
  }
  if (given(command, "--slope")) {
    for (const char* alone : {"--axis-tilt", "--cross-axis-tilt"}) {
      if (given(command, alone)) throw Refusal(alone, "not with --slope, which gives it");
    }
    const auto [tilt, faces] =
        numbers_of<2>("--slope", texts["--slope"], "give tilt,bearing in degrees");
    require_part("--slope", "tilt", tilt, tracking::kSlopeTilts);
    require_part("--slope", "bearing", faces, kBearings);
    const tracking::Ground ground{tilt, faces};
    mount.axis_tilt = tracking::axis_tilt_on_slope(ground, mount.axis_azimuth);
    // An axis laid along a slope as steep as 90 degrees stands square to the rows' ground: no
    // such ground is taken (the slope's tilt stays below 90), so the cross-axis tilt is in range.
    mount.cross_axis_tilt = tracking::cross_axis_tilt(ground, mount.axis_azimuth, mount.axis_tilt);
    return {mount, "--slope " + shown_number(tilt) + "," + shown_number(faces) +
                       " with --axis-azimuth " + shown_number(mount.axis_azimuth) +
                       " gives --axis-tilt " + data_degrees(mount.axis_tilt) +
                       " and --cross-axis-tilt " + data_degrees(mount.cross_axis_tilt)};
  }
  if (given(command, "--axis-tilt")) {
    mount.axis_tilt = number_argument("--axis-tilt", texts["--axis-tilt"], tracking::kAxisTilts);
  }
  if (given(command, "--cross-axis-tilt")) {
    mount.cross_axis_tilt =
        number_argument("--cross-axis-tilt", texts["--cross-axis-tilt"], tracking::kCrossAxisTilts);
  }
  return {mount, ""};
}

std::span<const OptionEntry> field_options() { return kFieldOptions; }

std::optional<Direction> read_field(const CLI::App& command, const OptionTexts& texts) {
  const bool heliostat = given(command, "--heliostat");
  const bool receiver = given(command, "--receiver");
  if (!heliostat && !receiver) return std::nullopt;
  if (!heliostat) throw Refusal("--receiver", "needs --heliostat");
  if (!receiver) throw Refusal("--heliostat", "needs --receiver");
  if (given(command, "--target")) throw Refusal("--target", "not with --heliostat and --receiver");
  const tracking::Enu from = point_argument("--heliostat", texts["--heliostat"]);
  const tracking::Enu to = point_argument("--receiver", texts["--receiver"]);
  if (from == to) throw Refusal("--receiver", "is the heliostat's own point");
  return tracking::target_direction(from, to);
}

}  // namespace meridane::cli
