#include "support/png_pixels.h"

#include <zlib.h>

#include <cstdint>

namespace jk::test {

namespace {

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return v;
}

}  // namespace

GreyImage decodeGreyPng(const std::string& png) {
  GreyImage image;
  std::string packed;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = bigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (type == "IHDR" && length >= 8) {
      image.width = static_cast<int>(bigEndian(png, at + 8));
      image.height = static_cast<int>(bigEndian(png, at + 12));
    }
    if (type == "IDAT") packed += png.substr(at + 8, length);
    at += 12 + length;
  }
  const std::size_t stride = static_cast<std::size_t>(image.width) + 1;
  std::string raw(stride * static_cast<std::size_t>(image.height), '\0');
  uLongf size = static_cast<uLongf>(raw.size());
  if (image.width <= 0 ||
      uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      size != raw.size()) {
    return {};
  }
  const auto width = static_cast<std::size_t>(image.width);
  for (int y = 0; y < image.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * stride;
    const char filter = raw[row];
    if (filter != 0 && !(filter == 2 && y > 0)) return {};  // none, or "up"
    for (std::size_t x = 0; x < width; ++x) {
      auto value = static_cast<std::uint8_t>(raw[row + 1 + x]);
      if (filter == 2)
        value = static_cast<std::uint8_t>(value + image.pixels[image.pixels.size() - width]);
      image.pixels.push_back(value);
    }
  }
  return image;
}

std::string pixelDifference(const std::string& shownPng, const std::string& expectedPng) {
  const GreyImage shown = decodeGreyPng(shownPng);
  const GreyImage expected = decodeGreyPng(expectedPng);
  if (shown.pixels.empty() || expected.pixels.empty()) return "not a PNG of the program's";
  if (shown.width != expected.width || shown.height != expected.height) {
    return std::to_string(shown.width) + " x " + std::to_string(shown.height) + " against " +
           std::to_string(expected.width) + " x " + std::to_string(expected.height);
  }
  std::size_t differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    if (shown.pixels[i] != expected.pixels[i] && differing++ == 0) first = i;
  }
  if (differing == 0) return "";
  const std::size_t w = static_cast<std::size_t>(shown.width);
  return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(first % w) +
         ", " + std::to_string(first / w) + ")";
}

}  // namespace jk::test
