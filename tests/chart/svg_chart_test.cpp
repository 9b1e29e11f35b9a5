#include "chart/svg_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "chart/chart_frame.h"
#include "chart/chart_labels.h"
#include "chart/chart_places.h"
#include "chart/svg_checkers.h"
#include "chart/svg_numbers.h"
#include "support/png_image.h"
#include "support/scoped_places.h"

namespace meridane::chart {
namespace {

using std::chrono::minutes;

// Anti-aliasing blends the edge of a line; its middle keeps its colour within this much.
constexpr int kColourTolerance = 12;

struct Rendered {
  std::string svg;
  PngImage png;
};

Rendered render(const SunPaths& paths, const TemporaryDirectory& folder) {
  const std::string svg = svg_chart(paths);
  write_file(folder.file("chart.svg"), svg);
  EXPECT_EQ(xml_complaints(folder.file("chart.svg")), "");
  EXPECT_EQ(render_png(folder.file("chart.svg"), folder.file("chart.png")), "");
  return {svg, read_png(folder.file("chart.png"))};
}

Rgba pixel_at(const PngImage& image, SvgPoint point) {
  return image.at(static_cast<int>(point.x), static_cast<int>(point.y));
}

std::string describe(Rgba c) {
  return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

// The polylines (the paths and the hour lines; the legend's samples are lines) drawn in the
// colour.
std::size_t polylines_in(const std::string& svg, const char* colour) {
  std::size_t found = 0;
  for (std::size_t at = svg.find("<polyline"); at != std::string::npos;
       at = svg.find("<polyline", at + 1)) {
    const std::string element = svg.substr(at, svg.find("/>", at) - at);
    if (element.find(std::string("stroke=\"") + colour + "\"") != std::string::npos) ++found;
  }
  return found;
}

// The first text element holding exactly these words: its x and y.
SvgPoint text_position(const std::string& svg, const std::string& words) {
  const std::size_t end = svg.find(">" + words + "</text>");
  const std::size_t start = svg.rfind("<text ", end);
  const std::string element = svg.substr(start, end - start);
  const auto number = [&element](const char* name) {
    const std::size_t at = element.find(std::string(" ") + name + "=\"") + 4;
    return std::stod(element.substr(at));
  };
  return {number("x"), number("y")};
}

// The colours in the box that are not the background's.
std::size_t marked_pixels(const PngImage& image, SvgBox box) {
  const Rgba background = colour_from_hex(kSvgBackground);
  std::size_t marked = 0;
  for (int y = static_cast<int>(box.top); y <= static_cast<int>(box.bottom); ++y) {
    for (int x = static_cast<int>(box.left); x <= static_cast<int>(box.right); ++x) {
      if (!close_colour(image.at(x, y), background, 8)) ++marked;
    }
  }
  return marked;
}

TEST(SvgChart, RendersWithTheJuneNoonOnTheJunePathAndEmptySkyElsewhere) {
  const Rgba june = colour_from_hex(svg_path_style(DayRole::june_solstice).colour);
  const Rgba background = colour_from_hex(kSvgBackground);
  for (const ChartPlace& p : chart_places()) {
    const TemporaryDirectory folder;
    const SunPaths paths = sun_paths(chart_request(p), library_sun(p));
    const Rendered chart = render(paths, folder);
    ASSERT_EQ(chart.png.width(), kSvgWidth);
    ASSERT_EQ(chart.png.height(), kSvgHeight);
    const Rgba noon = pixel_at(chart.png, svg_point(paths, june_noon(p)));
    EXPECT_TRUE(close_colour(noon, june, kColourTolerance)) << p.name << ": " << describe(noon);
    const Rgba empty = pixel_at(chart.png, svg_point(paths, p.empty_sky));
    EXPECT_TRUE(close_colour(empty, background, 0)) << p.name << ": " << describe(empty);
    EXPECT_NE(chart.svg.find("<title>Sun paths at "), std::string::npos) << p.name;
  }
}

TEST(SvgChart, TheTargetIsMarkedAndAPolarNightIsSaidInTheLegend) {
  const ChartPlace& polar = chart_places().back();
  ChartRequest request = chart_request(polar);
  request.target = Direction{30, 200};
  const TemporaryDirectory folder;
  const SunPaths paths = sun_paths(request, library_sun(polar));
  const Rendered chart = render(paths, folder);
  // The target's cross is drawn through its centre.
  const Rgba centre = pixel_at(chart.png, svg_point(paths, *request.target));
  EXPECT_TRUE(close_colour(centre, {0, 0, 0, 255}, 60)) << describe(centre);
  EXPECT_NE(chart.svg.find("21 Dec: below the horizon all day"), std::string::npos);
  // ... and is not drawn: no path of its colour, only the legend's sample.
  EXPECT_EQ(polylines_in(chart.svg, svg_path_style(DayRole::december_solstice).colour), 0u);
  EXPECT_NE(chart.svg.find("21 Jun: up all day"), std::string::npos);
  EXPECT_NE(chart.svg.find("target: elevation 30, bearing 200"), std::string::npos);
}

TEST(SvgChart, ATargetBelowTheHorizonIsListedButNotDrawnInEitherProjection) {
  const ChartPlace& toronto = chart_places().front();
  for (const Projection projection : {Projection::rectangular, Projection::polar}) {
    for (const double elevation : {-12.5, 12.5}) {
      ChartRequest request = chart_request(toronto);
      request.projection = projection;
      request.target = Direction{elevation, 200.5};
      const std::string svg = svg_chart(sun_paths(request, library_sun(toronto)));
      // The target's mark is a circle of radius 6: the legend's, and the sky's when it is up.
      EXPECT_EQ(count(svg, "r=\"6\""), elevation < 0 ? 1u : 2u) << elevation;
      EXPECT_EQ(svg.find("(below the horizon)") != std::string::npos, elevation < 0) << elevation;
    }
  }
}

// What an XPath expression gives in the file, as xmllint reads the document (its line's end
// left out).
std::string xpath_value(const std::string& path, const std::string& expression) {
  ProcessResult result = run_process(kXmlLint, {"--xpath", expression, path}, "");
  EXPECT_EQ(result.status, 0) << expression << ": " << result.errors;
  if (result.output.ends_with('\n')) result.output.pop_back();
  return result.output;
}

// The words of the picture's texts one after another, a blank between texts: a legend entry's
// words read whole however its lines were broken.
std::string text_words(const std::string& svg) {
  std::string words;
  for (std::size_t end = svg.find("</text>"); end != std::string::npos;
       end = svg.find("</text>", end + 1)) {
    const std::size_t start = svg.rfind('>', end) + 1;
    words += svg.substr(start, end - start) + " ";
  }
  return words;
}

TEST(SvgChart, TheMarkedSunIsWhereItIsWithItsTimeOrListedBelowTheHorizon) {
  const ChartPlace& toronto = chart_places().front();
  const std::chrono::year_month_day june{std::chrono::year{kChartYear} / std::chrono::June / 21};
  for (const Projection projection : {Projection::rectangular, Projection::polar}) {
    SCOPED_TRACE(projection == Projection::polar ? "polar" : "rectangular");
    ChartRequest request = chart_request(toronto);
    request.projection = projection;
    // 21 June at 15:00: on the June path.
    request.marked = local_instant(june, toronto.utc_offset, std::chrono::hours{15});
    const SunPaths paths = sun_paths(request, library_sun(toronto));
    const TemporaryDirectory folder;
    const Rendered chart = render(paths, folder);
    const Direction sun = library_sun(toronto)(*request.marked);
    // The mark's disc, parsed out of the document, stands at the sun's point.
    const std::string file = folder.file("chart.svg");
    const SvgPoint expected = svg_point(paths, sun);
    const std::string disc = "//*[@id='mark']/*[local-name()='circle']";
    EXPECT_NEAR(std::stod(xpath_value(file, "string(" + disc + "/@cx)")), expected.x, 0.01);
    EXPECT_NEAR(std::stod(xpath_value(file, "string(" + disc + "/@cy)")), expected.y, 0.01);
    EXPECT_EQ(xpath_value(file, "string(" + disc + "/@fill)"), kMarkColour);
    // Its time beside it, halo and words.
    EXPECT_EQ(xpath_value(file, "count(//*[@id='mark']//*[local-name()='text'][.='15:00'])"), "2");
    const Rgba centre = pixel_at(chart.png, expected);
    EXPECT_TRUE(close_colour(centre, colour_from_hex(kMarkColour), kColourTolerance))
        << describe(centre);
    EXPECT_NE(text_words(chart.svg).find("sun 21 Jun 15:00: " + direction_label(sun)),
              std::string::npos)
        << text_words(chart.svg);
  }
  // At 02:00 the sun is down: said in the legend, no mark in the sky.
  ChartRequest night = chart_request(toronto);
  night.marked = local_instant(june, toronto.utc_offset, std::chrono::hours{2});
  const TemporaryDirectory folder;
  const Rendered chart = render(sun_paths(night, library_sun(toronto)), folder);
  EXPECT_EQ(xpath_value(folder.file("chart.svg"), "count(//*[@id='mark'])"), "0");
  EXPECT_NE(chart.svg.find("sun 21 Jun 02:00: below the horizon"), std::string::npos);
}

TEST(SvgChart, TheAxesCarryTheirTicksAndTheCompassLetters) {
  const ChartPlace& south = chart_places()[1];
  const std::string svg = svg_chart(sun_paths(chart_request(south), library_sun(south)));
  for (const char* label : {">0\u00b0<", ">90\u00b0<", ">180\u00b0<", ">330\u00b0<", ">10\u00b0<",
                            ">80\u00b0<", ">N<", ">E<", ">S<", ">W<"}) {
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(svg.find(">360\u00b0<"), std::string::npos);  // the southern axis runs 180 to 180
}

TEST(SvgChart, ThePolarChartIsThePlanOfTheSkyNorthUpEastRight) {
  const ChartPlace& quito = *std::find_if(chart_places().begin(), chart_places().end(),
                                          [](const ChartPlace& p) { return p.name == "quito"; });
  const SunPaths paths = sun_paths(chart_request(quito), library_sun(quito));
  const std::string svg = svg_chart(paths);
  const SvgPoint north = text_position(svg, "N");
  const SvgPoint east = text_position(svg, "E");
  const SvgPoint south = text_position(svg, "S");
  const SvgPoint west = text_position(svg, "W");
  EXPECT_LT(north.y, south.y);
  EXPECT_GT(east.x, west.x);
  EXPECT_NEAR(north.x, south.x, 0.01);
  EXPECT_NEAR(east.y, west.y, 0.01);
  // The zenith between them all, the horizon's points beside the letters.
  const SvgPoint zenith = svg_point(paths, {90, 0});
  EXPECT_NEAR(zenith.x, north.x, 0.01);
  EXPECT_LT(svg_point(paths, {0, 0}).y, zenith.y);
  EXPECT_GT(svg_point(paths, {0, 90}).x, zenith.x);
  EXPECT_LT(svg_point(paths, {0, 90}).x, east.x);
  // A ring every 10 degrees of elevation, a spoke every 30 of bearing, each labelled.
  for (const char* label :
       {">10\u00b0<", ">50\u00b0<", ">80\u00b0<", ">30\u00b0<", ">150\u00b0<", ">330\u00b0<"}) {
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(count(svg, "<circle cx=\"" + svg_number(zenith.x) + "\""), 9u);  // 8 rings, horizon
  EXPECT_EQ(svg.find(">0\u00b0<"), std::string::npos);                       // N in its place
}

TEST(SvgChart, NoDaysPathIsCutInTheTropicsInEitherProjection) {
  for (const ChartPlace& p : chart_places()) {
    if (std::fabs(p.place.latitude) >= kTropicLatitude) continue;
    for (const std::optional<Projection> projection :
         {std::optional<Projection>{}, std::optional{Projection::rectangular}}) {
      ChartRequest request = chart_request(p);
      request.projection = projection;
      const std::string svg = svg_chart(sun_paths(request, library_sun(p)));
      for (const DayRole role : {DayRole::june_solstice, DayRole::march_equinox,
                                 DayRole::september_equinox, DayRole::december_solstice}) {
        EXPECT_EQ(polylines_in(svg, svg_path_style(role).colour), 1u)
            << p.name << (projection ? " rectangular" : " polar") << " " << static_cast<int>(role);
      }
    }
  }
}

TEST(SvgChart, EachDayHasItsOwnColourDarknessAndDashesInThePictureAndTheLegend) {
  const DayRole kRoles[] = {DayRole::june_solstice, DayRole::march_equinox,
                            DayRole::september_equinox, DayRole::december_solstice,
                            DayRole::chosen};
  // Grey as a printer makes it: the luminance of the colour.
  const auto grey = [](const PathStyle& style) {
    const Rgba c = colour_from_hex(style.colour);
    return 0.30 * c.red + 0.59 * c.green + 0.11 * c.blue;
  };
  for (const DayRole a : kRoles) {
    for (const DayRole b : kRoles) {
      if (a == b) continue;
      const PathStyle sa = svg_path_style(a);
      const PathStyle sb = svg_path_style(b);
      EXPECT_NE(std::string(sa.colour), sb.colour);
      EXPECT_NE(std::string(sa.dashes), sb.dashes);
      EXPECT_GT(std::fabs(grey(sa) - grey(sb)), 20.0) << sa.colour << " " << sb.colour;
    }
  }
  const ChartPlace& toronto = chart_places().front();
  ChartRequest request = chart_request(toronto);
  request.chosen_day = std::chrono::year{kChartYear} / std::chrono::November / 10;
  const std::string svg = svg_chart(sun_paths(request, library_sun(toronto)));
  for (const DayRole role : kRoles) {
    const PathStyle style = svg_path_style(role);
    const std::string dashes = *style.dashes ? style.dashes : "none";
    EXPECT_NE(svg.find(std::string("stroke=\"") + style.colour + "\" stroke-width=\"" +
                       svg_number(style.width) + "\" stroke-dasharray=\"" + dashes + "\"/>"),
              std::string::npos)
        << style.colour;  // the legend's sample
  }
  EXPECT_NE(svg.find(">21 Mar: rise "), std::string::npos);
  EXPECT_NE(svg.find(">23 Sep: rise "), std::string::npos);
}

TEST(SvgChart, LabelsStayWithinTheFrameAndThePicture) {
  // McMurdo on New Zealand's standard time: the 1 o'clock figure-eight stands at the axis's edge,
  // a long legend (a chosen day, a target below the horizon) fills both columns.
  const ChartPlace mcmurdo{"mcmurdo", {-77.85, 166.67}, minutes{720}, {0, 0}};
  for (const Projection projection : {Projection::rectangular, Projection::polar}) {
    ChartRequest request = chart_request(mcmurdo);
    request.projection = projection;
    request.chosen_day = std::chrono::year{kChartYear} / std::chrono::November / 10;
    request.target = Direction{-12.5, 200.5};
    const TemporaryDirectory folder;
    const Rendered chart = render(sun_paths(request, library_sun(mcmurdo)), folder);
    // The picture's edges stay blank all round.
    EXPECT_EQ(marked_pixels(chart.png, {kSvgWidth - 4.0, 0, kSvgWidth - 1.0, kSvgHeight - 1.0}),
              0u);
    EXPECT_EQ(marked_pixels(chart.png, {0, kSvgHeight - 4.0, kSvgWidth - 1.0, kSvgHeight - 1.0}),
              0u);
    if (projection == Projection::rectangular) {
      // Right of the plot's frame, beside the sky: nothing (the hour labels stay inside).
      EXPECT_EQ(marked_pixels(chart.png, {783, 62, kSvgWidth - 1.0, 373}), 0u);
      EXPECT_NE(chart.svg.find(">1</text>"), std::string::npos);
    }
  }
  // In the polar plot the frame is the horizon: every hour's label within it, at every place.
  for (ChartPlace p : chart_places()) {
    ChartRequest request = chart_request(p);
    request.projection = Projection::polar;
    const SunPaths paths = sun_paths(request, library_sun(p));
    const std::string svg = svg_chart(paths);
    const SvgPoint zenith = svg_point(paths, {90, 0});
    const double horizon = zenith.y - svg_point(paths, {0, 0}).y;
    for (const HourLine& hour : paths.hours) {
      const std::string label = std::to_string(hour.hour);
      const SvgPoint at = text_position(svg, label);
      // The label's farthest corner: half its width across, its height above the baseline.
      const double half = svg_text_width(label, 11) / 2.0;
      const double across = std::fabs(at.x - zenith.x) + half;
      const double up = std::max(std::fabs(at.y - zenith.y), std::fabs(at.y - 11 - zenith.y));
      EXPECT_LE(std::hypot(across, up), horizon) << p.name << " " << label;
    }
  }
}

}  // namespace
}  // namespace meridane::chart

namespace meridane::chart {
namespace {

std::string committed_example() {
  std::ifstream file(std::string(MERIDANE_SOURCE_DIR) + "/docs/sun-path-toronto.svg");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The README's example picture drawn here with the sun moved by `offset` degrees in elevation
// and in bearing.
std::string example_with_sun_moved(double offset) {
  const ChartPlace& toronto = chart_places().front();
  ChartRequest request = chart_request(toronto);
  request.chosen_day = std::chrono::year{kChartYear} / std::chrono::November / 10;
  request.target = Direction{30, 200};
  const SunDirection sun = library_sun(toronto);
  const SunDirection moved = [&sun, offset](Instant instant) {
    const Direction d = sun(instant);
    return Direction{d.elevation + offset, d.bearing + offset};
  };
  return svg_chart(sun_paths(request, moved),
                   "Made by: meridane chart --place 43.65N,79.38W --tz America/Toronto --year "
                   "2026 --date 2026-11-10 --target 30,200 --output docs/sun-path-toronto.svg");
}

TEST(SvgNumbers, TheExamplePictureHoldsAgainstChangesBelowItsPrecisionOnly) {
  constexpr double kHundredthOfAnArcsecond = 0.01 / 3600.0;
  const std::string committed = committed_example();
  EXPECT_EQ(svg_difference(example_with_sun_moved(kHundredthOfAnArcsecond), committed), "");
  EXPECT_EQ(svg_difference(example_with_sun_moved(-kHundredthOfAnArcsecond), committed), "");
  // A hundredth of a degree moves the lines by some hundredths of a pixel: seen.
  EXPECT_NE(svg_difference(example_with_sun_moved(0.01), committed), "");
  // The words count as they stand.
  EXPECT_NE(svg_difference("<text>rise 56</text>", "<text>rise 57</text>"), "");
  EXPECT_NE(svg_difference("<text>Mar</text>", "<text>Sep</text>"), "");
  EXPECT_EQ(svg_difference("x=\"12.34\"", "x=\"12.35\""), "");
  EXPECT_NE(svg_difference("x=\"12.34\"", "x=\"12.36\""), "");
  EXPECT_NE(svg_difference("x=\"12\"/>", "x=\"12\"/>\n<a/>"), "");
}

}  // namespace
}  // namespace meridane::chart
