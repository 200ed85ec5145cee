/*
 * Decodes a narrow kind of PNG to grey pixels and compares two such pictures. The decoder gathers
 * the compressed data from the chunks, inflates it in one go and undoes the row filters from top
 * to bottom. What it cannot decode gives an image without pixels, which the comparison reports as
 * its own kind of difference before it looks at sizes or pixels.
 */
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
  int bitDepth = 8;
  // The chunks follow the 8 signature bytes. Each takes 12 bytes besides its data: length, type
  // and checksum, 4 bytes apiece. The data therefore starts at at + 8.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = bigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (type == "IHDR" && length >= 9) {
      image.width = static_cast<int>(bigEndian(png, at + 8));
      image.height = static_cast<int>(bigEndian(png, at + 12));
      bitDepth = static_cast<std::uint8_t>(png[at + 16]);
    }
    if (type == "IDAT") packed += png.substr(at + 8, length);
    at += 12 + length;
  }
  if (bitDepth != 8 && bitDepth != 1) return {};
  const auto width = static_cast<std::size_t>(image.width);
  // One-bit rows are padded to whole bytes: a width of 10 takes (10 + 7) / 8 = 2 bytes. The stride
  // adds the filter byte that leads each row.
  const std::size_t rowBytes = bitDepth == 8 ? width : (width + 7) / 8;
  const std::size_t stride = rowBytes + 1;
  std::string raw(stride * static_cast<std::size_t>(image.height), '\0');
  uLongf size = static_cast<uLongf>(raw.size());
  if (image.width <= 0 ||
      uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      size != raw.size()) {
    return {};
  }
  std::string previous(rowBytes, '\0');
  for (int y = 0; y < image.height; ++y) {
    std::string row = raw.substr(static_cast<std::size_t>(y) * stride + 1, rowBytes);
    const char filter = raw[static_cast<std::size_t>(y) * stride];
    if (filter != 0 && !(filter == 2 && y > 0)) return {};  // none, or "up"
    if (filter == 2) {
      // "Up" stores the difference from the row above, modulo 256: a stored 100 over 200 gives 44.
      // The previous row must already be unfiltered, hence the copy at the end of each round.
      for (std::size_t i = 0; i < rowBytes; ++i) row[i] = static_cast<char>(row[i] + previous[i]);
    }
    for (std::size_t x = 0; x < width; ++x) {
      const auto byte = static_cast<std::uint8_t>(bitDepth == 8 ? row[x] : row[x / 8]);
      // The leftmost pixel is the highest bit: x = 10 is bit 5 of the row's second byte.
      const bool lit = bitDepth == 8 ? byte : (byte >> (7 - x % 8)) & 1;
      image.pixels.push_back(bitDepth == 8 ? byte : (lit ? 255 : 0));
    }
    previous = row;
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
    // The count goes up only at a differing pixel, so the index is kept just for the first one.
    if (shown.pixels[i] != expected.pixels[i] && differing++ == 0) first = i;
  }
  if (differing == 0) return "";
  const std::size_t w = static_cast<std::size_t>(shown.width);
  // The index runs along the rows: 25 in a picture 10 wide is (5, 2).
  return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(first % w) +
         ", " + std::to_string(first / w) + ")";
}

}  // namespace jk::test
