// The outside programs the chart tests check the picture with: a real XML parser and a real SVG
// renderer (Debian's libxml2-utils and librsvg2-bin, which make test installs when missing).
#pragma once

#include <string>

#include "support/files.h"
#include "support/process.h"

namespace meridane::chart {

inline constexpr const char* kXmlLint = "/usr/bin/xmllint";
inline constexpr const char* kSvgRenderer = "/usr/bin/rsvg-convert";

// xmllint's complaints about the file; empty when it is well-formed.
inline std::string xml_complaints(const std::string& path) {
  const ProcessResult result = run_process(kXmlLint, {"--noout", path}, "");
  return result.status == 0 ? "" : "status " + std::to_string(result.status) + ": " + result.errors;
}

// Renders the SVG file to a PNG file at its own size; returns the renderer's complaints, empty
// when it succeeded.
inline std::string render_png(const std::string& svg, const std::string& png) {
  const ProcessResult result =
      run_process(kSvgRenderer, {"--format", "png", "--output", png, svg}, "");
  return result.status == 0 ? "" : "status " + std::to_string(result.status) + ": " + result.errors;
}

}  // namespace meridane::chart
