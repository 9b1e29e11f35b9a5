// A reader of the PNG files the tests' renderer writes: 8 bits per channel, RGB or RGBA, not
// interlaced, inflated with zlib. Enough to look at single pixels of a rendered picture.
//
//   const PngImage image = read_png(folder.file("chart.png"));
//   const Rgba pixel = image.at(120, 40);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace meridane {

struct Rgba {
  std::uint8_t red, green, blue, alpha;
};

// Within `tolerance` in each of red, green and blue.
bool close_colour(Rgba a, Rgba b, int tolerance);

// "#rrggbb" as a colour, opaque.
Rgba colour_from_hex(const std::string& hex);

class PngImage {
 public:
  PngImage(int width, int height, std::vector<Rgba> pixels);
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel in column x and row y from the top left; throws std::out_of_range outside.
  Rgba at(int x, int y) const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// Throws std::runtime_error naming what is wrong for a file it cannot read or a form it does not
// take (palette, 16 bits, interlacing).
PngImage read_png(const std::string& path);

}  // namespace meridane
