#include "chart/svg_chart.h"

#include <gtest/gtest.h>

#include "chart/chart_places.h"
#include "chart/svg_checkers.h"
#include "support/png_image.h"
#include "support/scoped_places.h"

namespace meridane::chart {
namespace {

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

TEST(SvgChart, RendersWithTheJuneNoonOnTheJunePathAndEmptySkyElsewhere) {
  const Rgba june = colour_from_hex(svg_path_style(DayRole::june_solstice).colour);
  const Rgba background = colour_from_hex(kSvgBackground);
  for (const ChartPlace& p : chart_places()) {
    const TemporaryDirectory folder;
    const Rendered chart = render(sun_paths(chart_request(p), library_sun(p)), folder);
    ASSERT_EQ(chart.png.width(), kSvgWidth);
    ASSERT_EQ(chart.png.height(), kSvgHeight);
    const Rgba noon = pixel_at(chart.png, svg_point(p.place, june_noon(p)));
    EXPECT_TRUE(close_colour(noon, june, kColourTolerance)) << p.name << ": " << describe(noon);
    const Rgba empty = pixel_at(chart.png, svg_point(p.place, p.empty_sky));
    EXPECT_TRUE(close_colour(empty, background, 0)) << p.name << ": " << describe(empty);
    EXPECT_NE(chart.svg.find("<title>Sun paths at "), std::string::npos) << p.name;
  }
}

TEST(SvgChart, TheTargetIsMarkedAndAPolarNightIsSaidInTheLegend) {
  const ChartPlace& polar = chart_places().back();
  ChartRequest request = chart_request(polar);
  request.target = Direction{30, 200};
  const TemporaryDirectory folder;
  const Rendered chart = render(sun_paths(request, library_sun(polar)), folder);
  // The target's cross is drawn through its centre.
  const Rgba centre = pixel_at(chart.png, svg_point(polar.place, *request.target));
  EXPECT_TRUE(close_colour(centre, {0, 0, 0, 255}, 60)) << describe(centre);
  EXPECT_NE(chart.svg.find("21 Dec: below the horizon all day"), std::string::npos);
  // ... and is not drawn: no path of its colour, only the legend's sample.
  const std::string december_stroke =
      std::string("stroke=\"") + svg_path_style(DayRole::december_solstice).colour + "\"";
  for (std::size_t at = chart.svg.find("<polyline"); at != std::string::npos;
       at = chart.svg.find("<polyline", at + 1)) {
    const std::string element = chart.svg.substr(at, chart.svg.find("/>", at) - at);
    EXPECT_EQ(element.find(december_stroke), std::string::npos) << element.substr(0, 120);
  }
  EXPECT_NE(chart.svg.find("21 Jun: up all day"), std::string::npos);
  EXPECT_NE(chart.svg.find("target: elevation 30, bearing 200"), std::string::npos);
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

}  // namespace
}  // namespace meridane::chart
