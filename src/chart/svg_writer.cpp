#include "chart/svg_writer.h"

#include <cmath>
#include <cstdio>

namespace meridane::chart {

SvgWriter::SvgWriter(int width, int height) {
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
               {"version", "1.1"},
               {"width", w},
               {"height", h},
               {"viewBox", "0 0 " + w + " " + h}});
}

void SvgWriter::start_tag(std::string_view name, SvgAttributes attributes) {
  out_.append(open_names_.size() * 2, ' ');
  out_ += '<';
  out_ += name;
  for (const auto& [key, value] : attributes) {
    out_ += ' ';
    out_ += key;
    out_ += "=\"";
    out_ += xml_escaped(value);
    out_ += '"';
  }
}

void SvgWriter::element(std::string_view name, SvgAttributes attributes) {
  start_tag(name, attributes);
  out_ += "/>\n";
}

void SvgWriter::text_element(std::string_view name, SvgAttributes attributes,
                             std::string_view text) {
  start_tag(name, attributes);
  out_ += '>';
  out_ += xml_escaped(text);
  out_ += "</";
  out_ += name;
  out_ += ">\n";
}

void SvgWriter::open(std::string_view name, SvgAttributes attributes) {
  start_tag(name, attributes);
  out_ += ">\n";
  open_names_.emplace_back(name);
}

void SvgWriter::close() {
  if (open_names_.empty()) return;
  const std::string name = std::move(open_names_.back());
  open_names_.pop_back();
  out_.append(open_names_.size() * 2, ' ');
  out_ += "</" + name + ">\n";
}

std::string SvgWriter::finish() && {
  while (!open_names_.empty()) close();
  return std::move(out_);
}

std::string xml_escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string svg_number(double value) {
  const double rounded = std::round(value * 100.0) / 100.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", rounded == 0.0 ? 0.0 : rounded);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string svg_points(const std::vector<std::pair<double, double>>& points) {
  std::string s;
  for (const auto& [x, y] : points) {
    if (!s.empty()) s += ' ';
    s += svg_number(x) + "," + svg_number(y);
  }
  return s;
}

}  // namespace meridane::chart
