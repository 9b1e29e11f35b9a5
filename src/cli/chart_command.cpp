// meridane chart: the sun-path chart of a place drawn by src/chart, as SVG or as text, to standard
// output or to the --output file.
#include <string>

#include "chart/chart_sun.h"
#include "chart/sun_paths.h"
#include "chart/svg_chart.h"
#include "chart/text_chart.h"
#include "cli/commands.h"
#include "cli/sun_rows.h"
#include "cli/whole_file.h"

namespace meridane::cli {
namespace {

std::string chart_document(const Request& request) {
  chart::ChartRequest chart_request{request.place, request.year, request.chart_offset,
                                    request.chart_day, request.target};
  chart_request.marked = request.chart_mark;
  if (request.chart_projection == ChartProjection::polar) {
    chart_request.projection = chart::Projection::polar;
  } else if (request.chart_projection == ChartProjection::rectangular) {
    chart_request.projection = chart::Projection::rectangular;
  }
  const chart::SunPaths paths = chart::sun_paths(
      chart_request, chart::engine_sun(request.engine, request.place, request.chart_offset));
  if (request.chart_format == ChartFormat::svg) {
    return chart::svg_chart(paths, "Made by: " + request.chart_command);
  }
  std::string text;
  for (const std::string& line : chart::text_chart(paths)) text += line + "\n";
  return text;
}

}  // namespace

void run_chart(const Request& request, Output& output) {
  if (request.chart_mark) {
    // Within the engine's span, or refused before anything is written.
    Sun sun(request.engine, request.place, {}, request.clock);
    check_sun_at(sun, request, *request.chart_mark, "--at");
  }
  const std::string document = chart_document(request);
  if (request.output_path.empty()) {
    output.buffer() += document;
    return;
  }
  write_whole_file("--output", request.output_path, document);
}

}  // namespace meridane::cli
