#include "support/png_image.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace meridane {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kColourRgb = 2;
constexpr int kColourRgba = 6;

std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

int paeth(int left, int up, int up_left) {
  const int estimate = left + up - up_left;
  const int to_left = std::abs(estimate - left);
  const int to_up = std::abs(estimate - up);
  const int to_up_left = std::abs(estimate - up_left);
  if (to_left <= to_up && to_left <= to_up_left) return left;
  return to_up <= to_up_left ? up : up_left;
}

// Undoes each row's filter in place; `rows` holds each row's filter byte and then its bytes.
std::vector<unsigned char> unfiltered(const std::vector<unsigned char>& rows, std::size_t stride,
                                      std::size_t height, std::size_t pixel_bytes) {
  std::vector<unsigned char> out(stride * height);
  for (std::size_t y = 0; y < height; ++y) {
    const unsigned filter = rows[y * (stride + 1)];
    const unsigned char* in = &rows[y * (stride + 1) + 1];
    unsigned char* row = &out[y * stride];
    const unsigned char* previous = y > 0 ? &out[(y - 1) * stride] : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      const int left = i >= pixel_bytes ? row[i - pixel_bytes] : 0;
      const int up = previous ? previous[i] : 0;
      const int up_left = previous && i >= pixel_bytes ? previous[i - pixel_bytes] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = left; break;
        case 2: predicted = up; break;
        case 3: predicted = (left + up) / 2; break;
        case 4: predicted = paeth(left, up, up_left); break;
        default: throw std::runtime_error("PNG: unknown row filter " + std::to_string(filter));
      }
      row[i] = static_cast<unsigned char>((in[i] + predicted) & 0xff);
    }
  }
  return out;
}

}  // namespace

bool close_colour(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
         std::abs(a.blue - b.blue) <= tolerance;
}

Rgba colour_from_hex(const std::string& hex) {
  const unsigned long value = std::stoul(hex.substr(1), nullptr, 16);
  return {static_cast<std::uint8_t>(value >> 16 & 0xff),
          static_cast<std::uint8_t>(value >> 8 & 0xff), static_cast<std::uint8_t>(value & 0xff),
          0xff};
}

PngImage::PngImage(int width, int height, std::vector<Rgba> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Rgba PngImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("pixel outside the image");
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

PngImage read_png(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), bytes.begin(),
                  [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
    throw std::runtime_error("PNG: no signature in " + path);
  }
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int colour_type = 0;
  std::string compressed;
  for (std::size_t at = kSignature.size(); at + 8 <= bytes.size();) {
    const std::uint32_t length = big_endian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    const std::string data = bytes.substr(at + 8, length);
    if (type == "IHDR") {
      width = big_endian(data, 0);
      height = big_endian(data, 4);
      const int depth = static_cast<unsigned char>(data.at(8));
      colour_type = static_cast<unsigned char>(data.at(9));
      const int interlace = static_cast<unsigned char>(data.at(12));
      if (depth != 8 || (colour_type != kColourRgb && colour_type != kColourRgba) ||
          interlace != 0) {
        throw std::runtime_error("PNG: only 8-bit RGB or RGBA without interlacing");
      }
    } else if (type == "IDAT") {
      compressed += data;
    } else if (type == "IEND") {
      break;
    }
    at += 12 + length;  // length, type, data, CRC
  }
  const std::size_t pixel_bytes = colour_type == kColourRgba ? 4 : 3;
  const std::size_t stride = width * pixel_bytes;
  std::vector<unsigned char> rows((stride + 1) * height);
  uLongf size = static_cast<uLongf>(rows.size());
  if (::uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
      size != rows.size()) {
    throw std::runtime_error("PNG: the image data does not inflate to its size");
  }
  const std::vector<unsigned char> flat = unfiltered(rows, stride, height, pixel_bytes);
  std::vector<Rgba> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < flat.size(); i += pixel_bytes) {
    pixels.push_back({flat[i], flat[i + 1], flat[i + 2],
                      pixel_bytes == 4 ? flat[i + 3] : static_cast<unsigned char>(0xff)});
  }
  return PngImage(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace meridane
